// The circuit simulator off the page's thread: ngspice compiled to
// WebAssembly (eecircuit-engine.mjs, served beside the page). The engine is
// downloaded once, at the first F8 or run, with its progress told to the page;
// each run gets an engine instance of its own, so nothing of an earlier
// netlist remains. The page (kanalsim-simulator.js) bounds a run's time and
// ends this worker when it takes too long.
//
// page -> worker: {kind: 'load'}                     (F8 was pressed: the download starts)
//                 {kind: 'run', id, netlist}
// worker -> page: {kind: 'progress', loaded, total}  (total 0: unknown)
//                 {kind: 'downloaded'}
//                 {kind: 'started'}                  (the engine runs)
//                 {kind: 'ready', id}                (the engine starts the run: its time begins)
//                 {kind: 'said', reason}             (what ngspice said went wrong, so far)
//                 {kind: 'result', id, result}       (result as simulationResult makes it)
//                 {kind: 'unavailable', failure: {kind, detail}}  (no engine: nothing runs here)
const engineFile = 'eecircuit-engine.mjs';
// The engine tells every line ngspice writes to stderr, warnings and notes
// too, as a console error; the learner's message says what went wrong.
// The page hears what ngspice said as it says it: a run that stops
// answering (ngspice ends itself on some errors, which here leaves the
// worker spinning) then still has its reason told.
let said = null;  // the run's lines so far
console.error = (...args) => {
  console.debug(...args);
  if (!said) return;
  const before = ngspiceReason(said);
  said.push(...args.map(String));
  const reason = ngspiceReason(said);
  if (reason !== before) postMessage({ kind: 'said', reason });
};
// Its size, written by scripts/build-web.sh.
const engineBytes = 0;

class LoadFailure extends Error {
  constructor(kind, detail) {
    super(detail);
    this.kind = kind;  // 'missing' (not on the server), 'network', 'damaged'
    this.detail = detail;
  }
}

function messageOf(error) {
  return error instanceof Error ? error.message : String(error);
}

// The engine's text, with its progress told as it arrives. A compressed
// answer's length is not the text's.
async function downloadEngine() {
  let response;
  try {
    response = await fetch(engineFile, { credentials: 'same-origin' });
  } catch (e) {
    throw new LoadFailure('network', messageOf(e));
  }
  if (!response.ok) throw new LoadFailure(response.status === 404 ? 'missing' : 'network', 'HTTP ' + response.status);
  const encoded = response.headers.get('Content-Encoding');
  const length = encoded && encoded !== 'identity' ? 0 : Number(response.headers.get('Content-Length'));
  const total = length || engineBytes;
  const chunks = [];
  let loaded = 0;
  let told = -1;
  try {
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      loaded += value.length;
      // About a hundred messages in all, not one per chunk.
      const step = total ? Math.floor(loaded * 100 / total) : loaded >> 18;
      if (step !== told) {
        told = step;
        postMessage({ kind: 'progress', loaded, total });
      }
    }
  } catch (e) {
    throw new LoadFailure('network', messageOf(e));
  }
  return new Blob(chunks, { type: 'text/javascript' });
}

// The engine's module, run from the downloaded text (a module imported by
// its address would be fetched a second time, without progress).
async function importEngine(text) {
  const address = URL.createObjectURL(text);
  try {
    return await import(address);
  } catch (e) {
    throw new LoadFailure('damaged', messageOf(e));
  } finally {
    URL.revokeObjectURL(address);
  }
}

// A started engine instance; its start text names ngspice's version.
async function startInstance(engine) {
  const instance = new engine.Simulation();
  await instance.start();
  return instance;
}

function simulatorName(instance) {
  const m = /ngspice-(\d+(?:\.\d+)*)/.exec(instance.getInitInfo());
  return m ? 'ngspice ' + m[1] : 'ngspice';
}

// The engine writes the last analysis of a run only, so the operating
// point and the sweep are two runs, each of the netlist with the other's
// analysis line made a comment (the line numbers of errors stay). ngspice
// computes the sweep's own operating point either way: the values are
// those of the whole netlist.
const analysisLine = { op: /^[ \t]*\.op\b.*$/gim, ac: /^[ \t]*\.ac\b.*$/gim };

function hasAnalysis(netlist, kind) {
  analysisLine[kind].lastIndex = 0;
  return analysisLine[kind].test(netlist);
}

function withoutAnalysis(netlist, kind) {
  return netlist.replace(analysisLine[kind], (line) => '*' + line);
}

// What ngspice said went wrong, for the learner's message: after "Error on
// line N" it repeats the line, then gives the reason.
function ngspiceReason(stderr) {
  const lines = stderr.map((line) => line.trim()).filter((line) => line !== '');
  const at = lines.findIndex((line) => /^error on line\b/i.test(line));
  if (at >= 0 && at + 2 < lines.length) return lines[at + 2];
  // Else the first error, warning or other line that is not a heading ("Netlist line no. 2:").
  const said = (pattern) => lines.find((line) => pattern.test(line) && !line.endsWith(':'));
  return said(/^error\b/i) || said(/^warning\b/i) || said(/./) || '';
}

class RunFailure extends Error {}

// The engine runs a netlist to its end without letting a timer run: a run
// that has not answered when the next timer fires never will (ngspice
// wrote no results, or ended itself on an error).
const nextTimer = () => new Promise((resolve) => setTimeout(() => resolve(null), 0));

// One analysis; its plot, or RunFailure when ngspice made none (it then
// writes only its constants, or nothing).
async function analyse(instance, netlist, plotName) {
  instance.setNetList(netlist);
  const plot = await Promise.race([instance.runSim(), nextTimer()]);
  if (!plot || !plot.header || !plot.header.includes('Plotname: ' + plotName)) {
    const reason = ngspiceReason(instance.getError());
    throw new RunFailure('Die Simulation in ngspice ist fehlgeschlagen' + (reason ? ':\n' + reason : '.'));
  }
  return plot;
}

// ngspice's names as its own listing gives them: "out", "vid#branch".
function nodeName(name) {
  const m = /^([vi])\((.*)\)$/i.exec(name);
  if (!m) return name.toLowerCase();
  return m[1].toLowerCase() === 'v' ? m[2].toLowerCase() : m[2].toLowerCase() + '#branch';
}

function operatingPointOf(plot) {
  return plot.data.map((vector) => [nodeName(vector.name), vector.values[0]]);
}

function sweepOf(plot) {
  const frequency = plot.data.find((vector) => vector.type === 'frequency');
  const out = plot.data.find((vector) => nodeName(vector.name) === 'out');
  if (!frequency || !out) throw new RunFailure('ngspice hat keinen Frequenzgang am Ausgang out berechnet.');
  return frequency.values.map((hz, k) => [hz.real, out.values[k].real, out.values[k].img]);
}

function simulationResult(status, fields = {}) {
  return { status, message: '', simulator: '', operatingPoint: [], sweep: [], seconds: 0, ...fields };
}

async function simulate(instance, netlist) {
  const started = performance.now();
  const simulator = simulatorName(instance);
  try {
    if (!hasAnalysis(netlist, 'op')) {
      throw new RunFailure('ngspice hat keinen Arbeitspunkt berechnet:\ndie Netzliste hat kein .op.');
    }
    const operatingPoint = operatingPointOf(await analyse(instance, withoutAnalysis(netlist, 'ac'), 'Operating Point'));
    let sweep = [];
    if (hasAnalysis(netlist, 'ac')) sweep = sweepOf(await analyse(instance, withoutAnalysis(netlist, 'op'), 'AC Analysis'));
    const seconds = (performance.now() - started) / 1000;
    return simulationResult('done', { simulator, operatingPoint, sweep, seconds });
  } catch (e) {
    const message = e instanceof RunFailure ? e.message : 'Der Simulator ist abgebrochen: ' + messageOf(e);
    return simulationResult('failed', { simulator, message, seconds: (performance.now() - started) / 1000 });
  }
}

let engine = null;   // the module's promise, from the first 'load' or 'run'
let spare = null;    // an instance started for the next run
let queued = null;   // the run to do next: only the latest counts
let running = false;

function loadEngine() {
  if (!engine) {
    engine = (async () => {
      const text = await downloadEngine();
      postMessage({ kind: 'downloaded' });
      const loaded = await importEngine(text);
      // The engine runs once its first instance has started.
      spare = startInstance(loaded);
      await spare;
      postMessage({ kind: 'started' });
      return loaded;
    })();
  }
  return engine;
}

function reportUnavailable(e) {
  const failure = e instanceof LoadFailure ? e : new LoadFailure('damaged', messageOf(e));
  postMessage({ kind: 'unavailable', failure: { kind: failure.kind, detail: failure.detail } });
  close();
}

async function runQueued() {
  if (running) return;
  running = true;
  try {
    while (queued) {
      const loadedEngine = await loadEngine();
      const instance = await (spare || startInstance(loadedEngine));
      spare = null;
      const { id, netlist } = queued;
      queued = null;
      postMessage({ kind: 'ready', id });
      said = [];
      const result = await simulate(instance, netlist);
      said = null;
      postMessage({ kind: 'result', id, result });
      // The next run's instance starts now, while the learner reads this one.
      spare = startInstance(loadedEngine);
      spare.catch(() => {});  // a failed start is told by the run that waits for it
    }
  } catch (e) {
    reportUnavailable(e);
  } finally {
    running = false;
  }
}

self.addEventListener('message', (e) => {
  const m = e.data || {};
  if (m.kind === 'load') {
    loadEngine().catch(reportUnavailable);
  } else if (m.kind === 'run') {
    queued = { id: m.id, netlist: String(m.netlist) };
    runQueued();
  }
});

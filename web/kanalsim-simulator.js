// The page's side of the circuit simulator: starts its worker
// (kanalsim-simulator-worker.js) at the first use, an F8 or the first run,
// hands it the program's netlists and keeps the answer for the program to
// fetch (src/platform/web/web_simulator.cpp). A run's time counts from when
// the engine is ready to run it; a worker that overruns is ended, and the
// next run gets a fresh one. The one-file page carries no simulator.
'use strict';

const kanalsimSimulator = (() => {
  const state = document.getElementById('simulator-state');
  let worker = null;
  let phase = 'idle';  // then 'loading', 'starting' once downloaded, 'ready'
  let loaded = 0;
  let total = 0;
  let run = null;      // the program's run: {id, netlist, limitSeconds}
  let busy = null;     // what the worker runs now: {id, timer, reason}
  let finished = null; // the program's run's result, until the next start
  let nextId = 1;
  let lastLimitSeconds = 10;  // for a run that was abandoned while the engine ran it
  const wakes = [];

  const failureTexts = {
    missing: () => 'Der Simulator (eecircuit-engine.mjs) fehlt auf dem Server. ' +
                   'Alle Dateien der Seite auf den Server kopieren.',
    network: (detail) => 'Der Simulator ließ sich nicht laden (' + detail + '). ' +
                         'Die Verbindung zum Netz prüfen und die Simulation erneut starten.',
    damaged: (detail) => 'Der Simulator ließ sich nicht starten (' + detail + '). ' +
                         'Die Seite neu laden; bleibt der Fehler, die Dateien der Seite neu kopieren.',
  };
  const failureStatus = { missing: 'notinstalled', network: 'failed', damaged: 'failed' };

  function wakeAll() {
    for (const wake of wakes.splice(0)) wake();
  }

  function progressText() {
    if (phase === 'loading') {
      if (loaded === 0) return 'Simulator wird geladen …';
      if (total > 0) return 'Simulator wird geladen … ' + Math.min(100, Math.floor(loaded * 100 / total)) + ' %';
      return 'Simulator wird geladen … ' + (loaded / 1e6).toFixed(1).replace('.', ',') + ' MB';
    }
    if (phase === 'starting') return 'Simulator wird gestartet …';
    if (run) return 'Simulation läuft …';
    return '';
  }

  // The page tells the loading too, also after an F8 that runs nothing.
  function showState() {
    const loading = phase === 'loading' || phase === 'starting';
    state.textContent = loading ? progressText() : '';
    state.hidden = !loading;
  }

  function finish(id, result) {
    if (!run || run.id !== id) return;
    run = null;
    finished = result;
    wakeAll();
  }

  function endWorker() {
    if (busy) clearTimeout(busy.timer);
    busy = null;
    if (worker) worker.terminate();
    worker = null;
    phase = 'idle';
    showState();
  }

  function unavailable(failure) {
    endWorker();
    const text = (failureTexts[failure.kind] || failureTexts.damaged)(failure.detail || '');
    if (run) finish(run.id, { status: failureStatus[failure.kind] || 'failed', message: text });
    else showNote(text);
  }

  // Whatever the worker runs is bounded, an abandoned run too: one that
  // hangs would hold up the runs after it.
  function overran(id) {
    const limit = run ? run.limitSeconds : 0;
    const reason = busy ? busy.reason : '';
    const waiting = run && run.id !== id ? run : null;
    endWorker();
    if (waiting) {
      send(waiting);
    } else if (run) {
      const said = reason ? '\nngspice meldete zuletzt: ' + reason : '';
      const seconds = String(limit).replace('.', ',');
      finish(id, { status: 'timedout',
                   message: 'Die Simulation dauerte länger als ' + seconds + ' s\nund wurde abgebrochen.' + said });
    }
  }

  function onMessage(e) {
    const m = e.data;
    if (m.kind === 'progress') {
      loaded = m.loaded;
      total = m.total;
    } else if (m.kind === 'downloaded') {
      phase = 'starting';
    } else if (m.kind === 'started') {
      phase = 'ready';
    } else if (m.kind === 'ready') {
      phase = 'ready';
      const limit = run && run.id === m.id ? run.limitSeconds : lastLimitSeconds;
      busy = { id: m.id, timer: setTimeout(() => overran(m.id), limit * 1000), reason: '' };
    } else if (m.kind === 'said') {
      if (busy) busy.reason = m.reason;
    } else if (m.kind === 'result') {
      if (busy && busy.id === m.id) clearTimeout(busy.timer);
      busy = null;
      finish(m.id, m.result);
    } else if (m.kind === 'unavailable') {
      unavailable(m.failure);
    }
    showState();
    wakeAll();
  }

  function ensureWorker() {
    if (worker) return;
    worker = new Worker('kanalsim-simulator-worker.js', { type: 'module' });
    api.workersStarted++;
    phase = 'loading';
    loaded = 0;
    total = 0;
    worker.addEventListener('message', onMessage);
    // The worker's own script did not load or run. The event does not tell
    // a script that never arrived (the network is down) from one that
    // failed, so the server is asked.
    const started = worker;
    worker.addEventListener('error', (e) => {
      e.preventDefault();
      const script = 'kanalsim-simulator-worker.js';
      const detail = e.message || script;
      const fail = (failure) => { if (worker === started) unavailable(failure); };
      fetch(script, { method: 'HEAD', cache: 'no-store' })
        .then((r) => fail({ kind: 'damaged', detail: r.ok ? detail : script + ': HTTP ' + r.status }))
        .catch(() => fail({ kind: 'network', detail: script }));
    });
    showState();
  }

  function send(r) {
    ensureWorker();
    worker.postMessage({ kind: 'run', id: r.id, netlist: r.netlist });
  }

  const api = {
    workersStarted: 0,  // for the page's tests

    // 0: there is a simulator; 1: the one-file page, which has none;
    // 2: a browser without workers.
    availability() {
      if (document.getElementById('kanalsim-wasm')) return 1;
      return typeof Worker === 'function' ? 0 : 2;
    },

    // F8 was pressed: the engine starts loading, whatever the program does with it.
    prepare() {
      if (this.availability() !== 0 || worker) return;
      ensureWorker();
      worker.postMessage({ kind: 'load' });
    },

    // A new run; one still going is abandoned.
    start(netlist, limitSeconds) {
      this.cancel();
      finished = null;
      run = { id: nextId++, netlist: String(netlist), limitSeconds };
      lastLimitSeconds = limitSeconds;
      send(run);
    },

    // The result once the run has ended, else null.
    result() { return finished; },
    progress() { return progressText(); },

    // Resolves after `ms` or at the worker's next word, whichever comes first.
    wait(ms) {
      return new Promise((resolve) => {
        const done = () => {
          clearTimeout(timer);
          const i = wakes.indexOf(done);
          if (i >= 0) wakes.splice(i, 1);
          resolve();
        };
        const timer = setTimeout(done, ms);
        wakes.push(done);
      });
    },

    // A run the engine works on, or is about to, stops with its worker;
    // one still waiting for the download is only forgotten, the download
    // goes on.
    cancel() {
      if (run && phase === 'ready') endWorker();
      run = null;
      finished = null;
    },
  };
  return api;
})();

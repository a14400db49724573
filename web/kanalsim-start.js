// Starts the program: loads its WebAssembly (embedded in the one-file page,
// else fetched beside the page) and, when it cannot start, says on the
// canvas area what failed and what to do instead of leaving a black box.
// Loaded after kanalsim-page.js and before kanalsim.js, which runs the
// program through the Module defined here.
'use strict';

const oneFilePage = () => document.getElementById('kanalsim-wasm') !== null;

// What the learner or teacher reads for each way a start can fail.
function startFailureText(failure) {
  const detail = failure.detail ? ' (' + failure.detail + ')' : '';
  const again = oneFilePage() ? 'Die Datei kanalsim.html neu herunterladen.' : 'Die Dateien der Seite neu kopieren.';
  switch (failure.kind) {
    case 'file':
      return 'Der Browser lädt das Programm (kanalsim.wasm) nicht aus einer Datei auf diesem Rechner. ' +
             'Stattdessen kanalsim.html öffnen, das ganze Programm in einer Datei, ' +
             'oder diesen Ordner über einen Webserver bereitstellen.';
    case 'fetch':
      return 'Das Programm (kanalsim.wasm) ließ sich nicht laden' + detail + '. Die Seite neu laden; ' +
             'bleibt der Fehler, prüfen, ob kanalsim.wasm neben index.html auf dem Server liegt.';
    case 'script':
      return 'Ein Teil der Seite (' + failure.detail + ') fehlt. Alle Dateien der Seite in denselben ' +
             'Ordner kopieren oder kanalsim.html öffnen, das ganze Programm in einer Datei.';
    case 'blocked':
      return 'Die Website verbietet dieser Seite, WebAssembly auszuführen (ihre Sicherheitsregeln, CSP). ' +
             'kanalsim.html herunterladen und von der Festplatte öffnen, oder die Betreuer der Website ' +
             "bitten, für diese Seite 'wasm-unsafe-eval' zu erlauben.";
    case 'damaged':
      return 'Das Programm ist beschädigt oder unvollständig und lässt sich nicht übersetzen' + detail +
             '. ' + again;
    case 'no-webassembly':
      return 'Dieser Browser führt kein WebAssembly aus: es ist abgeschaltet oder der Browser ist zu alt. ' +
             'WebAssembly einschalten oder einen aktuellen Browser nehmen (Firefox, Chrome, Edge, Safari).';
    default:
      return 'Das Programm ist beim Start mit einem Fehler abgebrochen' + detail + '. Die Seite neu laden; ' +
             'bleibt der Fehler, einen aktuellen Browser nehmen.';
  }
}

// Shows the first failure only: later ones follow from it.
function failStart(failure) {
  if (kanalsimHost.startFailure || kanalsimHost.frames > 0) return;
  kanalsimHost.startFailure = failure;
  document.getElementById('failed-text').textContent = startFailureText(failure);
  document.getElementById('failed').hidden = false;
}

function messageOf(error) {
  if (error instanceof Error) return error.message;
  return String(error);
}

function decodeBase64(text) {
  const binary = atob(text.replace(/\s+/g, ''));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

class StartFailure extends Error {
  constructor(kind, detail) {
    super(detail);
    this.kind = kind;
    this.detail = detail;
  }
}

async function programBytes() {
  const embedded = document.getElementById('kanalsim-wasm');
  if (embedded) {
    try {
      return decodeBase64(embedded.textContent);
    } catch (e) {
      throw new StartFailure('damaged', messageOf(e));
    }
  }
  // Browsers fetch nothing beside a page opened from disk: the served site needs a server.
  const fromDisk = location.protocol === 'file:';
  let response;
  try {
    response = await fetch('kanalsim.wasm', { credentials: 'same-origin' });
  } catch (e) {
    throw new StartFailure(fromDisk ? 'file' : 'fetch', messageOf(e));
  }
  if (!response.ok) throw new StartFailure(fromDisk ? 'file' : 'fetch', 'HTTP ' + response.status);
  return response.arrayBuffer();
}

async function instantiateProgram(imports) {
  const bytes = await programBytes();
  try {
    return await WebAssembly.instantiate(bytes, imports);
  } catch (e) {
    const blocked = /Content Security Policy|\bCSP\b/i.test(messageOf(e));
    throw new StartFailure(blocked ? 'blocked' : 'damaged', messageOf(e));
  }
}

function startFailureOf(error) {
  if (error instanceof StartFailure) return error;
  return new StartFailure('exception', messageOf(error));
}

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  instantiateWasm(imports, receive) {
    instantiateProgram(imports).then((result) => receive(result.instance, result.module),
                                      (error) => failStart(startFailureOf(error)));
    return {};
  },
  onAbort(what) {
    if (kanalsimHost.frames === 0) failStart(startFailureOf(what));
    else kanalsimHost.ended(messageOf(what));
  },
};

// The scripts run: the note for a page whose scripts never do goes.
document.getElementById('no-scripts').remove();
if (typeof WebAssembly !== 'object') failStart(new StartFailure('no-webassembly', ''));

// A script that does not load, and anything thrown before the first frame.
window.addEventListener('error', (e) => {
  if (e.target instanceof HTMLScriptElement) {
    failStart(new StartFailure('script', e.target.src.split('/').pop()));
  } else if (e.error !== undefined || e.message) {
    failStart(startFailureOf(e.error !== undefined ? e.error : e.message));
  }
}, true);
window.addEventListener('unhandledrejection', (e) => failStart(startFailureOf(e.reason)));

// The served site keeps itself for use without a network: its service
// worker (kanalsim-sw.js) holds every file once the page has been opened.
// The one file and a page opened from disk have nothing to fetch and
// register nothing.
'use strict';

function registerOfflineCopy() {
  const served = location.protocol === 'https:' || location.protocol === 'http:';
  if (!served || !('serviceWorker' in navigator) || document.getElementById('kanalsim-wasm')) return;
  // A worker that replaced an older version's files says so.
  navigator.serviceWorker.addEventListener('message', (e) => {
    if (e.data && e.data.kind === 'updated') {
      showNote('kanalsim wurde auf eine neue Version aktualisiert; sie startet jetzt auch ohne Netz.');
    }
  });
  navigator.serviceWorker.register('kanalsim-sw.js').catch((e) => console.warn('kein Offline-Betrieb:', e));
}
// After the program's own files: the worker fetches them again.
window.addEventListener('load', registerOfflineCopy);

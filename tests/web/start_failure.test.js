// When the program cannot start, the page says on the canvas area what
// failed and what to do, in the served site and in the one file.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const {
  site, oneFile, oneFileUrl, tmp, waitInPage, useSiteAndChromium,
} = require('./support');

const shared = useSiteAndChromium();

// The one file with its program cut in half, as an interrupted download leaves it.
function damagedOneFile() {
  const html = fs.readFileSync(oneFile, 'utf8');
  const m = html.match(/(<script id="kanalsim-wasm"[^>]*>)([^<]*)(<\/script>)/);
  assert.ok(m, 'no embedded program in kanalsim.html');
  const half = m[2].slice(0, Math.floor(m[2].length / 8) * 4);
  const file = path.join(tmp, 'damaged', 'kanalsim.html');
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, html.replace(m[0], m[1] + half + m[3]));
  return pathToFileURL(file).href;
}

const wasm = () => fs.readFileSync(path.join(site, 'kanalsim.wasm'));
// A website whose security rules allow its own scripts only: no inline
// script, no WebAssembly.
const ownScriptsOnly = async (route, body) => {
  const response = await route.fetch();
  const headers = { ...response.headers(), 'content-type': 'text/html; charset=utf-8',
                    'content-security-policy': "script-src 'self'" };
  return { status: 200, headers, body: body || await response.body() };
};
const noWebAssembly = () => { delete window.WebAssembly; };
const drawingThrows = () => {
  CanvasRenderingContext2D.prototype.putImageData = () => { throw new Error('putImageData verweigert'); };
};

// What goes wrong, where, how it is made to go wrong, and what the page
// must say (the cause and what to do).
const failures = [
  { what: 'the served site opened from disk', url: () => pathToFileURL(path.join(site, 'index.html')).href,
    says: [/nicht aus einer Datei/, /kanalsim\.html öffnen/, /Webserver/] },
  { what: 'kanalsim.wasm damaged', url: () => shared.base,
    route: ['**/kanalsim.wasm', () => ({ status: 200, contentType: 'application/wasm', body: wasm().subarray(0, 5000) })],
    says: [/beschädigt oder unvollständig/, /Dateien der Seite neu kopieren/] },
  { what: 'kanalsim.wasm not on the server', url: () => shared.base,
    route: ['**/kanalsim.wasm', () => ({ status: 404, body: '' })],
    says: [/kanalsim\.wasm\) ließ sich nicht laden \(HTTP 404\)/, /neben index\.html/] },
  { what: 'kanalsim.js not on the server', url: () => shared.base,
    route: ['**/kanalsim.js', () => ({ status: 404, body: '' })],
    says: [/\(kanalsim\.js\) fehlt/, /kanalsim\.html öffnen/] },
  { what: 'a website that forbids WebAssembly', url: () => shared.base, route: [(u) => u.pathname === '/', ownScriptsOnly],
    says: [/Website verbietet dieser Seite, WebAssembly auszuführen/, /kanalsim\.html herunterladen/, /wasm-unsafe-eval/] },
  { what: 'WebAssembly switched off, served', url: () => shared.base, init: noWebAssembly,
    says: [/kein WebAssembly/, /einschalten/] },
  { what: 'WebAssembly switched off, one file', url: () => oneFileUrl, init: noWebAssembly,
    says: [/kein WebAssembly/, /einschalten/] },
  { what: 'kanalsim.html damaged', url: damagedOneFile,
    says: [/beschädigt oder unvollständig/, /kanalsim\.html neu herunterladen/] },
  { what: 'an exception before the first frame', url: () => oneFileUrl, init: drawingThrows,
    says: [/beim Start mit einem Fehler abgebrochen \(.*putImageData verweigert\)/, /neu laden/] },
];

for (const failure of failures) {
  test(`the page says why the program cannot start: ${failure.what}`, async () => {
    const context = await shared.browser.newContext();
    try {
      const page = await context.newPage();
      if (failure.init) await page.addInitScript(failure.init);
      if (failure.route) {
        const [pattern, respond] = failure.route;
        await page.route(pattern, async (route) => route.fulfill(await respond(route)));
      }
      await page.goto(failure.url());
      await waitInPage(page, () => !document.getElementById('failed').hidden, null, { what: 'the message' });
      const shown = await page.evaluate(() => {
        const inside = (a, b) => a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
        const panel = document.querySelector('#failed .panel').getBoundingClientRect();
        return { text: document.getElementById('failed').innerText.replace(/\s+/g, ' '), frames: kanalsimHost.frames,
                 onCanvasArea: inside(panel, stage.getBoundingClientRect()) && panel.width > 100 };
      });
      assert.match(shown.text, /^kanalsim kann nicht starten /);
      for (const pattern of failure.says) assert.match(shown.text, pattern);
      assert.ok(shown.onCanvasArea, 'the message is not on the canvas area');
      assert.strictEqual(shown.frames, 0);
      assert.ok(await page.isVisible('#failed'));
    } finally {
      await context.close();
    }
  });
}

test('a running program shows no start message, and an error after its start ends it as before', async () => {
  const context = await shared.browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(oneFileUrl);
    await waitInPage(page, () => kanalsimHost.frames > 0, null, { what: 'the first frame' });
    // The program's abort after the first frame: the end panel, not the start message.
    await page.evaluate(() => Module.onAbort('kaputt'));
    assert.deepStrictEqual(await page.evaluate(() => ({
      failed: document.getElementById('failed').hidden, ended: document.getElementById('ended').hidden,
      text: document.getElementById('ended-text').textContent,
    })), { failed: true, ended: false, text: 'Das Programm ist mit einem Fehler beendet: kaputt' });
  } finally {
    await context.close();
  }
});

test('where no script runs, both pages say why: JavaScript off, or a website that forbids inline scripts', async () => {
  const noScripts = /^kanalsim kann nicht starten Der Browser führt die Skripte dieser Seite nicht aus\. JavaScript für diese Seite einschalten; verbietet es die Website \(etwa eine Lernplattform\), kanalsim\.html herunterladen und von der Festplatte öffnen\.$/;
  const off = await shared.browser.newContext({ javaScriptEnabled: false });
  const on = await shared.browser.newContext();
  try {
    const cases = [
      ['JavaScript off, served', off, () => shared.base],
      ['JavaScript off, one file', off, () => oneFileUrl],
      ['inline scripts forbidden, one file', on, async (page) => {
        const body = fs.readFileSync(oneFile);
        await page.route('**/kanalsim.html', async (route) => route.fulfill(await ownScriptsOnly(route, body)));
        return shared.base + 'kanalsim.html';
      }],
    ];
    for (const [what, context, url] of cases) {
      const page = await context.newPage();
      await page.goto(await url(page));
      await page.waitForSelector('#no-scripts', { state: 'visible', timeout: 20000 });
      assert.match((await page.innerText('#no-scripts')).replace(/\s+/g, ' ').trim(), noScripts, what);
      await page.close();
    }
    // Where the scripts run, the note is gone at once.
    const page = await on.newPage();
    await page.goto(oneFileUrl);
    assert.strictEqual(await page.$('#no-scripts'), null);
  } finally {
    await off.close();
    await on.close();
  }
});

// The served site installs and runs without a network after its first
// visit; a newer build on the server is what the next visit gets, and the
// page says so. The one file registers nothing.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { PNG } = require('pngjs');
const {
  root, site, oneFile, oneFileUrl, tmp, headlessPicture, launchChromium, serveSite, waitForFirstFrame, waitInPage,
  prompt, pressAfter, canvasMatches, assertMatch,
} = require('./support');

let browser;

before(async () => {
  browser = await launchChromium();
});

after(async () => {
  if (browser) await browser.close();
});

// The site as a rebuild with other contents leaves it: another version
// of the worker, and a page that can be told apart.
function newerSite() {
  const folder = path.join(tmp, 'site-newer');
  fs.cpSync(site, folder, { recursive: true });
  const worker = path.join(folder, 'kanalsim-sw.js');
  const text = fs.readFileSync(worker, 'utf8');
  const stamped = text.replace(/^const version = '([^']*)';$/m, "const version = '$1-newer';");
  assert.notStrictEqual(stamped, text, 'kanalsim-sw.js has no version line');
  fs.writeFileSync(worker, stamped);
  const index = path.join(folder, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</title>', ' (neuer)</title>'));
  return folder;
}

const workerActive = (page) => waitInPage(page, async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration && registration.active && registration.active.state === 'activated';
}, null, { what: 'the service worker' });

// The program starts and takes a key: f opens the colour menu.
async function assertRuns(page, what) {
  await waitForFirstFrame(page);
  await page.focus('#screen');
  await pressAfter(page, headlessPicture(''), prompt.menu, 'f', `${what}: main menu`);
  assertMatch(await canvasMatches(page, headlessPicture('f'), { ignore: [prompt.colours] }), `${what}: colour menu`);
}

test('after one visit the site reloads and runs with the network cut, and a newer build replaces it on the next visit', async (t) => {
  const { server, base, state } = await serveSite();
  const context = await browser.newContext();
  try {
    let page = await context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    await page.goto(base);
    await waitForFirstFrame(page);
    await workerActive(page);
    const title = await page.title();

    // No network, no server: every file comes from the copy.
    await context.setOffline(true);
    state.down = true;
    const answered = state.answered.length;
    const started = Date.now();
    await page.reload();
    await assertRuns(page, 'offline');
    t.diagnostic(`offline reload to the colour menu: ${Date.now() - started} ms`);
    assert.strictEqual(state.answered.length, answered, 'the server answered while down');
    assert.strictEqual(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    assert.strictEqual(await page.title(), title);
    await page.close();

    // A rebuild on the server: the next visit is the new version and says so.
    state.folder = newerSite();
    state.down = false;
    await context.setOffline(false);
    page = await context.newPage();
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    await page.goto(base);
    assert.strictEqual(await page.title(), title + ' (neuer)', 'the next visit got the old version');
    assert.strictEqual(await waitInPage(page, () => document.getElementById('note').textContent, null,
                                        { what: 'the note on the new version' }),
                       'kanalsim wurde auf eine neue Version aktualisiert; sie startet jetzt auch ohne Netz.');
    // Only the new version's copy is kept.
    const version = fs.readFileSync(path.join(state.folder, 'kanalsim-sw.js'), 'utf8').match(/^const version = '([^']*)';$/m)[1];
    assert.deepStrictEqual(await page.evaluate(() => caches.keys()), ['kanalsim-' + version]);
    // And the copy is now the new one.
    await context.setOffline(true);
    state.down = true;
    await page.reload();
    await assertRuns(page, 'the new version offline');
    assert.strictEqual(await page.title(), title + ' (neuer)');
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
    server.close();
  }
});

// The icons the native build draws with tools/icon, at the manifest's sizes.
function drawnIcons(sizes) {
  const tool = ['debug', 'release', 'sanitize'].map((p) => path.join(root, 'build', p, 'kanalsim_make_icon'))
    .find((f) => fs.existsSync(f));
  assert.ok(tool, 'no kanalsim_make_icon: build a preset first (cmake --build --preset debug --target kanalsim_make_icon)');
  const folder = fs.mkdtempSync(path.join(tmp, 'icons-'));
  execFileSync(tool, [folder, ...sizes.map(String)]);
  return folder;
}

const pixels = (file) => {
  const png = PNG.sync.read(fs.readFileSync(file));
  return { width: png.width, height: png.height, data: png.data };
};

test('the site is installable: its manifest names it in German, with the icons tools/icon draws', async () => {
  const { server, base } = await serveSite();
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(base);
    await waitForFirstFrame(page);
    await workerActive(page);
    const cdp = await context.newCDPSession(page);
    const { url, data, errors } = await cdp.send('Page.getAppManifest');
    assert.deepStrictEqual(errors, []);
    assert.strictEqual(url, base + 'kanalsim.webmanifest');
    const manifest = JSON.parse(data);
    assert.strictEqual(manifest.lang, 'de');
    assert.match(manifest.name, /^kanalsim/);
    assert.match(manifest.description, /Feldeffekttransistoren.*Grundschaltungen/);
    assert.ok(['fullscreen', 'standalone'].includes(manifest.display), manifest.display);
    assert.ok(!/portrait/.test(manifest.orientation || ''), `locked to ${manifest.orientation}`);
    // A test browser's context is private, which alone keeps it from installing.
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepStrictEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);

    const sizes = manifest.icons.map((icon) => Number(icon.sizes.split('x')[0]));
    assert.ok(sizes.includes(192) && sizes.includes(512), JSON.stringify(manifest.icons));
    const drawn = drawnIcons(sizes);
    for (const icon of manifest.icons) {
      const size = Number(icon.sizes.split('x')[0]);
      assert.strictEqual(icon.type, 'image/png');
      const served = await page.evaluate(async (src) => [...new Uint8Array(await (await fetch(src)).arrayBuffer())], icon.src);
      const got = PNG.sync.read(Buffer.from(served));
      const want = pixels(path.join(drawn, String(size), 'kanalsim.png'));
      assert.deepStrictEqual([got.width, got.height], [size, size], icon.src);
      assert.ok(Buffer.from(got.data).equals(want.data),
                `${icon.src} is not what tools/icon draws: build/debug/kanalsim_make_icon DIR ${size} and copy DIR/${size}/kanalsim.png`);
    }
  } finally {
    await context.close();
    server.close();
  }
});

test('the one file registers no service worker and names no manifest, from disk or served', async () => {
  const html = fs.readFileSync(oneFile, 'utf8');
  assert.ok(!/rel="manifest"/.test(html), 'a manifest link in kanalsim.html');
  const folder = path.join(tmp, 'one-file-served');
  fs.mkdirSync(folder);
  fs.copyFileSync(oneFile, path.join(folder, 'index.html'));
  const { server, base, state } = await serveSite(folder);
  try {
    for (const url of [oneFileUrl, base]) {
      const context = await browser.newContext();
      const page = await context.newPage();
      const messages = [];
      page.on('console', (m) => messages.push(`${m.type()}: ${m.text()}`));
      page.on('pageerror', (e) => messages.push(`page error: ${e.message}`));
      await page.goto(url);
      await waitForFirstFrame(page);
      await page.waitForLoadState('load');
      await page.waitForTimeout(500);
      // From disk a registration could only fail, which the page would report.
      if (url === base) {
        assert.strictEqual(await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0);
      }
      assert.deepStrictEqual(messages, [], url);
      await context.close();
    }
    assert.deepStrictEqual(state.answered, ['index.html'], 'the served one file asked for other files');
  } finally {
    server.close();
  }
});

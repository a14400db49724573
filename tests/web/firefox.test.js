// kanalsim.html opened from disk in Firefox (Debian's firefox-esr, driven
// over WebDriver BiDi), compared with the headless program given the same
// keys, and its buttons there; and the served site's simulator.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { PNG } = require('pngjs');
const {
  site, oneFileUrl, tmp, headlessPicture, headlessNetlist, findOnPath, waitInPage, waitForFirstFrame, prompt,
  canvasMatches, assertMatch, pressAfter, typeScript, workedExample1, displayed, assertLargest4by3, assertSharp,
  serveSite, simulateInPage, debianNgspice, assertLikeNgspice,
} = require('./support');

const downloads = path.join(tmp, 'firefox-downloads');
let browser;

before(async () => {
  const puppeteer = require('puppeteer-core');
  const executablePath = process.env.FIREFOX || findOnPath(['firefox-esr', 'firefox']);
  assert.ok(executablePath, 'no firefox-esr on PATH (apt-get install firefox-esr) and no FIREFOX set');
  fs.mkdirSync(downloads);
  browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath,
    headless: true,
    extraPrefsFirefox: {
      // Downloads land in a folder of the test's own, without asking.
      'browser.download.dir': downloads,
      'browser.download.folderList': 2,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.download.alwaysOpenPanel': false,  // the panel would refuse the full screen
      // Files from disk as a user's Firefox has them: each its own origin.
      'security.fileuri.strict_origin_policy': true,
      // A click sent over BiDi is no user gesture for the full screen.
      'full-screen-api.allow-trusted-requests-only': false,
    },
  });
});

after(async () => {
  if (browser) await browser.close();
});

async function openOneFile() {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  await page.setViewport({ width: 1280, height: 1000 });
  await page.goto(oneFileUrl);
  await waitForFirstFrame(page);
  await page.focus('#screen');
  return { page, problems };
}

// The next file Firefox saves into the downloads folder, once complete.
async function nextDownload(seen, what) {
  const end = Date.now() + 30000;
  for (;;) {
    const done = fs.readdirSync(downloads).filter((n) => !seen.has(n) && !n.endsWith('.part'));
    const file = done.length === 1 && path.join(downloads, done[0]);
    if (file && !fs.existsSync(file + '.part') && fs.statSync(file).size > 0) {
      seen.add(done[0]);
      return { name: done[0], bytes: fs.readFileSync(file) };
    }
    assert.ok(Date.now() < end, `${what}: no download`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

test('kanalsim.html from disk in Firefox: the main menu, keys, and the picture of the headless program', async () => {
  const { page, problems } = await openOneFile();
  try {
    assertMatch(await canvasMatches(page, headlessPicture(''), { samples: 1, first: true }), 'first frame');
    await pressAfter(page, headlessPicture(''), prompt.menu, 'f', 'main menu');
    await pressAfter(page, headlessPicture('f'), prompt.colours, 'w', 'colour menu');
    assertMatch(await canvasMatches(page, headlessPicture('fw'), { ignore: [prompt.menu] }), 'after choosing w');
    await typeScript(page, 'sn1');
    assertMatch(await canvasMatches(page, headlessPicture('fwsn1')), 'circuit screen');
    // At a whole-number scale the canvas is the picture, each pixel a square.
    const bar = await page.evaluate(() => document.getElementById('bar').getBoundingClientRect().height);
    await page.setViewport({ width: 1280, height: Math.round(960 + bar) });
    let d = await displayed(page);
    for (let tries = 0; tries < 50 && d.pixels.width !== 1280; tries++) d = await displayed(page);
    assertLargest4by3(d, 'Firefox at 1280 x 960');
    assert.deepStrictEqual(d.pixels, { width: 1280, height: 960 });
    assert.strictEqual(d.exactDiffer, 0, 'not the picture scaled exactly');
    await page.setViewport({ width: 1000, height: 700 });
    d = await displayed(page);
    for (let tries = 0; tries < 50 && d.pixels.width === 1280; tries++) d = await displayed(page);
    assertLargest4by3(d, 'Firefox at 1000 x 700');
    assertSharp(d, 'Firefox at 1000 x 700');
    assert.deepStrictEqual(problems, []);
  } finally {
    await page.close();
  }
});

test('kanalsim.html from disk in Firefox: picture and netlist saved, full screen, the mute switch', async () => {
  const { page, problems } = await openOneFile();
  const seen = new Set(fs.readdirSync(downloads));
  try {
    const menu = headlessPicture('');
    await page.click('#save');
    const picture = await nextDownload(seen, 'Bild speichern');
    assert.match(picture.name, /^kanalsim-\d{8}-\d{6}\.png$/);
    const png = PNG.sync.read(picture.bytes);
    assert.deepStrictEqual([png.width, png.height], [640, 480]);
    let differ = 0;
    for (let i = 0; i < menu.length; i += 4) {
      const x = (i / 4) % 640;
      const y = Math.floor(i / 4 / 640);
      const [bx, by, bw, bh] = prompt.menu;
      if (x >= bx && x < bx + bw && y >= by && y < by + bh) continue;  // the blinking "?"
      if (png.data[i] !== menu[i] || png.data[i + 1] !== menu[i + 1] || png.data[i + 2] !== menu[i + 2]) differ++;
    }
    assert.strictEqual(differ, 0, 'the saved picture is not the main menu');

    await page.click('#netlist');
    await waitInPage(page, () => kanalsimHost.netlistAnswers === 1, null, { what: 'the netlist answer' });
    assert.strictEqual(await page.evaluate(() => document.getElementById('note').textContent),
                       'Noch keine Netzliste: zuerst eine Schaltung berechnen.');
    await page.focus('#screen');
    await typeScript(page, workedExample1);
    assertMatch(await canvasMatches(page, headlessPicture(workedExample1), { ignore: [prompt.result] }), 'worked solution');
    await page.keyboard.press('F9');
    const netlist = await nextDownload(seen, 'F9');
    assert.match(netlist.name, /^kanalsim-\d{8}-\d{6}\.cir$/);
    assert.strictEqual(netlist.bytes.toString('utf8'), headlessNetlist(workedExample1).text);

    await page.click('#mute');
    assert.deepStrictEqual(await page.evaluate(() => [kanalsimHost.muted, document.getElementById('mute').textContent]),
                           [true, 'Ton: aus']);
    await page.click('#fullscreen');
    await waitInPage(page, () => document.fullscreenElement === stage, null, { what: 'the full screen' });
    await waitInPage(page, () => {
      const r = stage.getBoundingClientRect();
      return r.width === innerWidth && r.height === innerHeight && canvas.width === Math.round(r.height * 4 / 3);
    }, null, { what: 'the stage to fill the screen' });
    assertLargest4by3(await displayed(page), 'Firefox in full screen');
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'screen', 'the canvas lost the keyboard');
    assert.deepStrictEqual(problems, []);
  } finally {
    await page.close();
  }
});

test('the served index.html opened from disk in Firefox says to use kanalsim.html or a web server', async () => {
  const page = await browser.newPage();
  try {
    await page.goto(pathToFileURL(path.join(site, 'index.html')).href);
    await waitInPage(page, () => !document.getElementById('failed').hidden, null, { what: 'the message' });
    const text = await page.evaluate(() => document.getElementById('failed').innerText.replace(/\s+/g, ' '));
    assert.match(text, /nicht aus einer Datei.*kanalsim\.html öffnen.*Webserver/);
  } finally {
    await page.close();
  }
});

test('the served site simulates in Firefox too: the worked example as ngspice -b has it', async () => {
  const { server, base } = await serveSite();
  const page = await browser.newPage();
  try {
    await page.goto(base);
    await waitForFirstFrame(page);
    const netlist = headlessNetlist(workedExample1).text;
    assertLikeNgspice(await simulateInPage(page, netlist), debianNgspice(netlist));
  } finally {
    await page.close();
    server.close();
  }
});

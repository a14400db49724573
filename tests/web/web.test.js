// kanalsim's browser build in real Chromium, compared pixel for pixel with
// the headless program given the same keys.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert');
const http = require('node:http');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const crypto = require('node:crypto');
const { execFileSync, spawnSync } = require('node:child_process');
const { PNG } = require('pngjs');
const { chromium } = require('playwright-core');

const root = path.resolve(__dirname, '..', '..');
const site = path.join(root, 'build', 'web-site');
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'kanalsim-web-'));

function findOnPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch (e) { /* next */ }
    }
  }
  return null;
}

function headlessBinary() {
  if (process.env.KANALSIM_BINARY) return process.env.KANALSIM_BINARY;
  // kanalsim-headless starts faster (no SDL); a tree built before it had only kanalsim.
  for (const preset of ['debug', 'release', 'sanitize']) {
    for (const name of ['kanalsim-headless', 'kanalsim']) {
      const file = path.join(root, 'build', preset, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no headless kanalsim: build a preset first (cmake --preset debug) or set KANALSIM_BINARY');
}

// A file name part for a key script, short enough for any script.
const fileKey = (keys) => crypto.createHash('sha256').update(keys).digest('hex').slice(0, 32);

// The headless program's last screen for a key script, as RGBA.
function headlessPicture(keys) {
  const file = path.join(tmp, `shot-${fileKey(keys)}.png`);
  execFileSync(headlessBinary(), ['--headless', '--keys', keys, '--screenshot', file], { stdio: 'inherit' });
  const png = PNG.sync.read(fs.readFileSync(file));
  assert.strictEqual(png.width, 640);
  assert.strictEqual(png.height, 480);
  return png.data;
}

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.png': 'image/png' };
let server;
let base;
let browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), 'run scripts/build-web.sh first');
  server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(site, path.normalize(rel));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}/`;
  const executablePath = process.env.CHROMIUM || findOnPath(['chromium', 'chromium-browser']);
  assert.ok(executablePath, 'no chromium on PATH (apt-get install chromium) and no CHROMIUM set');
  browser = await chromium.launch({
    executablePath,
    headless: true,
    // Sound without a click first, so the mute test can hear the program.
    args: ['--autoplay-policy=no-user-gesture-required', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  fs.rmSync(tmp, { recursive: true, force: true });
});

// A fresh page with the program running; records console errors, page
// errors and any request that would leave the local server.
async function openProgram() {
  const context = await browser.newContext({ acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith(base)) return route.continue();
    problems.push(`request leaving the page: ${url}`);
    return route.abort();
  });
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  const started = Date.now();
  await page.goto(base);
  await page.waitForFunction(() => kanalsimHost.frames > 0, null, { timeout: 20000 });
  const wallMs = Date.now() - started;
  await page.focus('#screen');
  return { context, page, problems, wallMs };
}

// The blinking prompts, as boxes (x, y, width, height) left out of a
// comparison: the program shows them lit or dark at any moment, the
// headless picture dark.
const prompt = {
  menu: [360, 284, 18, 18],
  colours: [554, 386, 22, 18],
  exit: [554, 436, 22, 18],
};

// Samples the canvas up to `samples` times `gapMs` apart (screens take a
// while to draw) and reports whether any sample equals the picture outside
// the `ignore` boxes. With `first`, compares the very first frame instead.
async function canvasMatches(page, rgba, { samples = 400, gapMs = 70, first = false, ignore = [] } = {}) {
  return page.evaluate(async ({ expected, samples, gapMs, first, ignore }) => {
    const want = Uint8Array.from(atob(expected), (c) => c.charCodeAt(0));
    const ctx = document.getElementById('screen').getContext('2d');
    const ignored = (x, y) => ignore.some(([bx, by, bw, bh]) => x >= bx && x < bx + bw && y >= by && y < by + bh);
    let best = null;
    for (let s = 0; s < samples; s++) {
      if (s > 0) await new Promise((r) => setTimeout(r, gapMs));
      const got = first ? kanalsimHost.firstFrame : ctx.getImageData(0, 0, 640, 480).data;
      let differ = 0;
      let firstDiff = -1;
      for (let i = 0; i < want.length; i += 4) {
        if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2] || got[i + 3] !== 255) {
          if (ignored((i / 4) % 640, Math.floor(i / 4 / 640))) continue;
          if (firstDiff < 0) firstDiff = i / 4;
          differ++;
        }
      }
      if (differ === 0) return { match: true, sample: s };
      if (!best || differ < best.differ) best = { differ, x: firstDiff % 640, y: Math.floor(firstDiff / 640) };
    }
    return { match: false, ...(best || { differ: 0, x: 0, y: 0 }) };
  }, { expected: Buffer.from(rgba).toString('base64'), samples, gapMs, first, ignore });
}

// Presses a key once the canvas shows `before` (its prompt lit or dark).
async function pressAfter(page, before, ignore, key, what) {
  assertMatch(await canvasMatches(page, before, { ignore: [ignore] }), what);
  await page.keyboard.press(key);
}

function assertMatch(result, what) {
  assert.ok(result.match, `${what}: canvas differs from the headless picture in ${result.differ} pixels, ` +
                          `the first at (${result.x}, ${result.y})`);
}

test('the page loads without errors and its first frame is the main menu', async (t) => {
  const menu = headlessPicture('');
  const { context, page, problems, wallMs } = await openProgram();
  try {
    const firstFrameMs = await page.evaluate(() => kanalsimHost.firstFrameMs);
    t.diagnostic(`first frame ${firstFrameMs.toFixed(0)} ms after navigation (${wallMs} ms measured by the test)`);
    assertMatch(await canvasMatches(page, menu, { samples: 1, first: true }), 'first frame');
    // The menu stays, its "?" blinking: some later frames equal it too.
    assertMatch(await canvasMatches(page, menu), 'main menu later');
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('typed keys reach the program: f opens the colour menu, w chooses a scheme', async () => {
  const { context, page, problems } = await openProgram();
  try {
    await pressAfter(page, headlessPicture(''), prompt.menu, 'f', 'main menu');
    await pressAfter(page, headlessPicture('f'), prompt.colours, 'w', 'colour menu');
    assertMatch(await canvasMatches(page, headlessPicture('fw'), { ignore: [prompt.menu] }), 'after choosing w');
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('F1 shows the notes on the program, and the browser does not act on it', async () => {
  const { context, page, problems } = await openProgram();
  try {
    await page.evaluate(() => {
      window.prevented = [];
      window.addEventListener('keydown', (e) => window.prevented.push([e.key, e.defaultPrevented]));
    });
    await pressAfter(page, headlessPicture(''), prompt.menu, 'F1', 'main menu');
    // The menu's "?" stays as F1 found it, lit or dark, beside the panel.
    assertMatch(await canvasMatches(page, headlessPicture('<F1>'), { ignore: [prompt.menu] }), 'notes');
    assert.deepStrictEqual(await page.evaluate(() => window.prevented), [['F1', true]]);
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

// The backend itself under node (no page): what each press becomes.
const check = path.join(root, 'build', 'web', 'kanalsim_web_check.js');
function runCheck(args) {
  return execFileSync(process.execPath, ['--no-experimental-fetch', check, ...args], { encoding: 'utf8' });
}

test('keys map as on the desktop', () => {
  const F = (scan) => '00' + scan.toString(16).padStart(2, '0');
  const ch = (code) => code.toString(16).padStart(2, '0');
  const cases = [
    ['Enter', 0, ch(13)], ['Backspace', 0, ch(8)], ['Tab', 0, ch(9)], ['Escape', 0, ch(27)],
    ['F1', 0, F(59)], ['F2', 0, F(60)], ['F5', 0, F(63)], ['F10', 0, F(68)], ['F12', 0, F(134)],
    ['F11', 0, '-'],  // the browser's full screen
    ['ArrowLeft', 0, F(75)], ['ArrowRight', 0, F(77)], ['ArrowUp', 0, F(72)], ['ArrowDown', 0, F(80)],
    ['Home', 0, F(71)], ['End', 0, F(79)], ['PageUp', 0, F(73)], ['PageDown', 0, F(81)],
    ['Insert', 0, F(82)], ['Delete', 0, F(83)],
    ['a', 0, ch(97)], ['Z', 0, ch(90)], ['7', 0, ch(55)], [' ', 0, ch(32)],
    ['ä', 0, '84'], ['ö', 0, '94'], ['ü', 0, '81'], ['ß', 0, 'e1'], ['Ä', 0, '8e'], ['Ö', 0, '99'], ['Ü', 0, '9a'],
    ['a', 1, '-'], ['a', 2, '-'], ['a', 4, '-'],  // Ctrl, Alt, Meta: shortcuts
    ['@', 1 | 2 | 8, ch(64)], ['{', 2 | 8, ch(123)],  // AltGr types text
    ['F1', 1, F(59)],  // named keys ignore modifiers, as on the desktop
    ['€', 0, '-'], ['☺', 0, '-'],  // no CP437 code; a picture of a control code is no key
    ['Shift', 0, '-'], ['Dead', 0, '-'], ['Unidentified', 0, '-'], ['F13', 0, '-'], ['F0', 0, '-'],
  ];
  const args = cases.flatMap(([name, mods]) => {
    const chars = Array.from(name);
    return [name, String(chars.length === 1 ? name.codePointAt(0) : -1), String(mods)];
  });
  const got = runCheck(['keys', ...args]).trim().split('\n');
  const wrong = cases.map(([name, mods, want], i) => [name, mods, want, got[i]])
    .filter(([, , want, g]) => want !== g)
    .map(([name, mods, want, g]) => `${name} (modifiers ${mods}): ${g}, expected ${want}`);
  assert.deepStrictEqual(wrong, []);
});

test('a key trap handler may throw out of a wait that yields to the browser', () => {
  const lines = runCheck(['trap']).trim().split('\n');
  assert.strictEqual(lines.length, 4, lines.join('\n'));
  for (let round = 0; round < 3; round++) {
    const m = lines[round].match(/^round (\d): caught after ([\d.]+) s$/);
    assert.ok(m, lines[round]);
    // Caught when the key arrived, not when the minute's wait ended (with
    // room for a busy machine).
    assert.ok(Number(m[2]) < 20, lines[round]);
  }
  assert.strictEqual(lines[3], 'read after the trap: Enter');
});

test('the browser keeps its shortcuts but not the program keys', async () => {
  const { context, page, problems } = await openProgram();
  try {
    await page.evaluate(() => {
      window.prevented = {};
      window.addEventListener('keydown', (e) => { window.prevented[e.key] = e.defaultPrevented; });
    });
    for (const k of ['ArrowDown', 'Backspace', 'Tab', 'F10', 'F11', 'Control+l']) await page.keyboard.press(k);
    assert.deepStrictEqual(await page.evaluate(() => window.prevented),
                           { ArrowDown: true, Backspace: true, Tab: true, F10: true, F11: false, Control: false, l: false });
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'screen', 'Tab left the canvas');
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('the picture button saves the screen as a 640 x 480 PNG', async () => {
  const { context, page, problems } = await openProgram();
  try {
    const menu = headlessPicture('');
    // The menu's "?" blinks, so a few saves may be needed to catch it off.
    let fewest = Infinity;
    for (let attempt = 0; attempt < 10 && fewest > 0; attempt++) {
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
      assert.match(download.suggestedFilename(), /^kanalsim-\d{8}-\d{6}\.png$/);
      const bytes = fs.readFileSync(await download.path());
      assert.deepStrictEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
      const png = PNG.sync.read(bytes);
      assert.deepStrictEqual([png.width, png.height], [640, 480]);
      // The file holds the screen itself, not a scaled copy.
      let differ = 0;
      for (let i = 0; i < menu.length; i += 4) {
        if (png.data[i] !== menu[i] || png.data[i + 1] !== menu[i + 1] || png.data[i + 2] !== menu[i + 2]) differ++;
      }
      fewest = Math.min(fewest, differ);
      await page.waitForTimeout(90);
    }
    assert.strictEqual(fewest, 0, `every saved picture differs from the main menu, at best in ${fewest} pixels`);
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'screen', 'the canvas lost the keyboard');
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('the canvas is shown at a whole-number scale with crisp pixels', async () => {
  const { context, page } = await openProgram();
  try {
    for (const [w, h] of [[1400, 1100], [900, 700], [2000, 1300]]) {
      await page.setViewportSize({ width: w, height: h });
      await page.waitForTimeout(50);
      const box = await page.evaluate(() => {
        const c = document.getElementById('screen');
        const r = c.getBoundingClientRect();
        return { w: r.width * devicePixelRatio, h: r.height * devicePixelRatio,
                 rendering: getComputedStyle(c).imageRendering, vw: innerWidth, vh: innerHeight };
      });
      const scale = box.w / 640;
      assert.ok(Number.isInteger(scale) && scale >= 1, `scale ${scale} at ${w} x ${h}`);
      assert.strictEqual(box.h, 480 * scale);
      assert.ok(box.w <= box.vw * 1 && box.h <= box.vh, `canvas ${box.w} x ${box.h} does not fit ${w} x ${h}`);
      assert.ok(640 * (scale + 1) > box.vw || 480 * (scale + 1) > box.vh - 60, `scale ${scale} is not the largest`);
      assert.strictEqual(box.rendering, 'pixelated');
    }
  } finally {
    await context.close();
  }
});

test('ending the program shows its note and a restart button on a panel of their own', async () => {
  const { context, page, problems } = await openProgram();
  try {
    await pressAfter(page, headlessPicture(''), prompt.menu, 'Enter', 'main menu');
    await pressAfter(page, headlessPicture('<Enter>'), prompt.exit, 'j', 'exit question');
    await page.waitForFunction(() => kanalsimHost.endedWith !== null, null, { timeout: 30000 });
    assert.strictEqual(await page.evaluate(() => kanalsimHost.endedWith), '');
    assert.ok(await page.isVisible('#restart'));
    const layout = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      const inside = (a, b) => a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
      const panel = box('ended-panel');
      return { background: getComputedStyle(document.getElementById('ended-panel')).backgroundColor,
               text: inside(box('ended-text'), panel), button: inside(box('restart'), panel) };
    });
    // An opaque panel: the note is not read off the dimmed picture.
    assert.match(layout.background, /^rgb\(\d+, \d+, \d+\)$/);
    assert.ok(layout.text && layout.button, JSON.stringify(layout));
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('the help line fits one line at 1400 px and names each key once', async () => {
  const { context, page } = await openProgram();
  try {
    await page.setViewportSize({ width: 1400, height: 900 });
    const help = await page.evaluate(() => {
      const el = document.getElementById('help');
      return { height: el.getBoundingClientRect().height, line: parseFloat(getComputedStyle(el).lineHeight),
               text: el.textContent.replace(/\s+/g, ' ') };
    });
    assert.ok(help.height < 1.5 * help.line, `the help line wraps: ${help.height} px high, lines of ${help.line} px`);
    // Keys of screens still to come are not offered, and Esc only once.
    for (const absent of ['F10', '←', '→', 'Knopf']) assert.ok(!help.text.includes(absent), `${absent} in "${help.text}"`);
    assert.strictEqual(help.text.split('Esc').length - 1, 1, help.text);
  } finally {
    await context.close();
  }
});

test('the mute switch shows its state and silences the program\'s tones', async () => {
  const { context, page, problems } = await openProgram();
  try {
    const state = () => page.evaluate(() => ({
      pressed: document.getElementById('mute').getAttribute('aria-pressed'),
      label: document.getElementById('mute').textContent,
      level: kanalsimHost.outputLevel(),
      tones: kanalsimHost.tonesStarted,
      focus: document.activeElement.id,
    }));
    await page.keyboard.press('Shift');  // starts the sound, as a learner's first key does
    await page.waitForFunction(() => audio && audio.state === 'running', null, { timeout: 30000 });

    await page.click('#mute');
    let s = await state();
    assert.deepStrictEqual([s.pressed, s.label, s.level, s.focus], ['true', 'Ton: aus', 0, 'screen']);
    // The exit question plays three notes: none reaches the speakers.
    await pressAfter(page, headlessPicture(''), prompt.menu, 'Enter', 'main menu');
    assertMatch(await canvasMatches(page, headlessPicture('<Enter>'), { ignore: [prompt.exit] }), 'exit question');
    assert.strictEqual((await state()).tones, 0);

    await page.click('#mute');
    s = await state();
    assert.deepStrictEqual([s.pressed, s.label, s.level, s.focus], ['false', 'Ton: an', 1, 'screen']);
    await page.keyboard.press('n');  // back to the main menu
    await pressAfter(page, headlessPicture(''), prompt.menu, 'Enter', 'main menu again');
    await page.waitForFunction(() => kanalsimHost.tonesStarted === 3, null, { timeout: 30000 });
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

// Key script notation (as --keys takes it) to Playwright's key names.
function scriptKeys(script) {
  const named = { Enter: 'Enter', Backspace: 'Backspace', Left: 'ArrowLeft', Right: 'ArrowRight' };
  const keys = [];
  for (const m of script.matchAll(/<(\w+)>|./gu)) {
    if (!m[1]) keys.push(m[0]);
    else keys.push(named[m[1]] || (/^F\d+$/.test(m[1]) ? m[1] : assert.fail(`no key <${m[1]}>`)));
  }
  return keys;
}

// Types as the headless program takes a script: each key once the program
// has taken the one before and then looked for a key and found none.
async function typeScript(page, script) {
  const idle = async () => {
    await page.waitForFunction(() => kanalsimHost.keys.length === 0, null, { timeout: 60000 });
    const polls = await page.evaluate(() => kanalsimHost.emptyKeyPolls);
    await page.waitForFunction((p) => kanalsimHost.emptyKeyPolls > p, polls, { timeout: 60000 });
  };
  for (const key of scriptKeys(script)) {
    await idle();
    await page.keyboard.press(key);
  }
  await idle();
}

// Every family of screens, reached in the browser and waiting for a key
// there: a sleep inside any of them that ASYNCIFY did not instrument ends
// the program or leaves a picture other than the headless one.
const entry = '20<Enter>3<Enter>2<Enter><Enter>3.5<Enter>20<Enter>20<Enter>100<Enter>';
const families = [
  ['type overview', 'u'],
  ['junction FET page', 'us'],
  ['MOS depletion page', 'umv'],
  ['MOS enhancement page', 'uma'],
  ['circuit overview', 'sn'],
  ['circuit overview, divider variants, P channel', 'sp<Right>'],
  ['circuit screen in the value entry', 'sn120<Enter>3<Enter>'],
  ['worked solution and result menu', `sn1${entry}j`],
  ['oscillograms and frequency response', `sn1${entry}jo`],
  ['F10 from the result menu', `sn1${entry}j<F10>`],
  ['F10 from a type page after a design', `sn1${entry}jo<Enter>1<Enter>us<F10>`],
  // The menu's "?" stays as F1 found it, lit or dark, beside the notes.
  ['notes on the program', '<F1>', [prompt.menu]],
  ['notes on printing, from the notes on the program', '<F1><F2>', [prompt.menu]],
];

test('every screen family runs in the browser through its waits', async (t) => {
  const { context, page, problems } = await openProgram();
  try {
    for (const [what, script, ignore = []] of families) {
      const started = Date.now();
      await page.reload();
      await page.waitForFunction(() => kanalsimHost.frames > 0, null, { timeout: 20000 });
      await page.focus('#screen');
      await typeScript(page, script);
      assertMatch(await canvasMatches(page, headlessPicture(script), { ignore }), what);
      assert.strictEqual(await page.evaluate(() => kanalsimHost.endedWith), null, `${what}: the program ended`);
      t.diagnostic(`${what}: ${Date.now() - started} ms`);
    }
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

// The headless program's netlist for a key script: the file, or the
// reason on stderr and exit 1.
function headlessNetlist(keys) {
  const file = path.join(tmp, `netlist-${fileKey(keys)}.cir`);
  const run = spawnSync(headlessBinary(), ['--headless', '--keys', keys, '--netlist', file], { encoding: 'utf8' });
  if (run.status === 0) return { text: fs.readFileSync(file, 'utf8'), refusal: null };
  const m = run.stderr.match(/not written: (.*)\n/);
  assert.ok(run.status === 1 && m, `headless --netlist: exit ${run.status}: ${run.stderr}`);
  return { text: null, refusal: m[1] };
}

// Presses the keys of a script, "<Enter>" and the like by name.
const fields = (values) => values.map((v) => v + '<Enter>').join('');
const workedExample1 = 'sn1' + fields(['20', '3', '2', '', '3.5', '20', '20', '100']) + 'j';
const meaningless1 = 'sn1' + fields(['20', '3', '2', '', '3.5', '20', '-20', '100']) + 'j';
prompt.result = [68, 452, 24, 28];

test('the netlist button and F9 save the last finished design, and before one the page says why not', async () => {
  const { context, page, problems } = await openProgram();
  try {
    let downloads = 0;
    page.on('download', () => downloads++);
    const answered = (n) => page.waitForFunction((k) => kanalsimHost.netlistAnswers === k, n, { timeout: 30000 });
    const note = () => page.evaluate(() => {
      const n = document.getElementById('note');
      return n.hidden ? null : n.textContent;
    });

    // Before the first design: a note, no file, the picture and the keys
    // as they were.
    await page.click('#netlist');
    await answered(1);
    assert.strictEqual(await note(), 'Noch keine Netzliste: zuerst eine Schaltung berechnen.');
    await page.keyboard.press('F9');
    await answered(2);
    assert.strictEqual(downloads, 0);
    assertMatch(await canvasMatches(page, headlessPicture(''), { ignore: [prompt.menu] }), 'main menu after F9');
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'screen', 'the canvas lost the keyboard');

    // The worked example of circuit 1: the file the headless run writes.
    await typeScript(page, workedExample1);
    assertMatch(await canvasMatches(page, headlessPicture(workedExample1), { ignore: [prompt.result] }),
                'worked solution');
    const expected = headlessNetlist(workedExample1).text;
    assert.ok(expected && expected.startsWith('*'), expected);
    for (const press of [() => page.click('#netlist'), () => page.keyboard.press('F9')]) {
      const [download] = await Promise.all([page.waitForEvent('download'), press()]);
      assert.match(download.suggestedFilename(), /^kanalsim-\d{8}-\d{6}\.cir$/);
      assert.strictEqual(fs.readFileSync(await download.path(), 'utf8'), expected);
    }
    // F9 reached no screen: the result menu still waits for its key.
    assertMatch(await canvasMatches(page, headlessPicture(workedExample1), { ignore: [prompt.result] }),
                'result menu after F9');

    // A design without a meaningful solution: its refusal, and no file.
    const both = workedExample1 + '<Enter>' + meaningless1;
    await typeScript(page, '<Enter>' + meaningless1);
    assertMatch(await canvasMatches(page, headlessPicture(both)), 'meaningless design');
    const refusal = headlessNetlist(both).refusal;
    assert.ok(refusal, 'the headless run wrote a netlist for a meaningless design');
    await page.click('#netlist');
    await answered(5);
    assert.strictEqual(await note(), 'Netzliste nicht gespeichert: ' + refusal);
    assert.strictEqual(downloads, 2);
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('the backend answers each netlist wish once, with what the program offers then', () => {
  const lines = runCheck(['netlist']).trim().split('\n');
  assert.deepStrictEqual(lines.slice(0, 3).map((l) => JSON.parse(l)), [
    { designed: false, text: '', refusal: '' },
    { designed: true, text: '* kanalsim\n.op\n.end\n', refusal: '' },
    { designed: true, text: '', refusal: 'Keine sinnvolle Lösung.' },
  ]);
  assert.strictEqual(lines[3], 'answers: 3');
  assert.strictEqual(lines.length, 4, lines.join('\n'));
});

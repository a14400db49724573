// kanalsim's browser build in real Chromium, served and as the one file
// opened from disk, compared pixel for pixel with the headless program
// given the same keys.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { PNG } = require('pngjs');
const {
  root, oneFileUrl, headlessPicture, waitForFirstFrame, prompt, canvasMatches, assertMatch,
  pressAfter, typeScript, fields, workedExample1, displayed, assertLargest4by3, assertSharp,
  headlessNetlist, useSiteAndChromium,
} = require('./support');

const shared = useSiteAndChromium();

// A fresh page with the program running, the served site unless `url`
// says otherwise; records console errors, page errors and any request for
// something other than the page's own files.
async function openProgram(url = shared.base) {
  const context = await shared.browser.newContext({ acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  const own = (u) => (url === shared.base ? u.startsWith(shared.base) : u === url || u.startsWith('blob:') || u.startsWith('data:'));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('request', (r) => { if (!own(r.url())) problems.push(`request for another file: ${r.url()}`); });
  await context.route('**/*', (route) => {
    if (own(route.request().url())) return route.continue();
    return route.abort();
  });
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  const started = Date.now();
  await page.goto(url);
  await waitForFirstFrame(page);
  const wallMs = Date.now() - started;
  await page.focus('#screen');
  return { context, page, problems, wallMs };
}

// The page's functions are tested where a teacher may open it: served, and
// as the one file opened from disk.
const pages = [['served site', () => shared.base], ['kanalsim.html from disk', () => oneFileUrl]];

for (const [where, url] of pages) test(`the page loads without errors and its first frame is the main menu (${where})`, async (t) => {
  const menu = headlessPicture('');
  const { context, page, problems, wallMs } = await openProgram(url());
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

for (const [where, url] of pages) test(`typed keys reach the program: f opens the colour menu, w chooses a scheme (${where})`, async () => {
  const { context, page, problems } = await openProgram(url());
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

for (const [where, url] of pages) test(`the picture button saves the screen as a 640 x 480 PNG (${where})`, async () => {
  const { context, page, problems } = await openProgram(url());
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

test('the canvas takes the largest 4:3 area of the page, sharp, exact at whole-number scales', async (t) => {
  const { context, page, problems } = await openProgram();
  try {
    const menu = headlessPicture('');
    const bar = await page.evaluate(() => document.getElementById('bar').getBoundingClientRect().height);
    // The page at 1280 x 960 plus the bar below it fits the picture twice.
    for (const [w, h, whole] of [[1000, 700], [1920, 1080], [1280, Math.round(960 + bar), 2], [800, 1000]]) {
      await page.setViewportSize({ width: w, height: h });
      const d = await displayed(page);
      const what = `${w} x ${h}`;
      assertLargest4by3(d, what);
      t.diagnostic(`${what}: canvas ${d.pixels.width} x ${d.pixels.height}, ${(100 * d.blended).toFixed(1)} % ` +
                   `of its pixels blended (${(100 * d.smoothBlended).toFixed(1)} % when scaled smoothly)`);
      if (whole) {
        assert.deepStrictEqual(d.pixels, { width: 640 * whole, height: 480 * whole }, what);
        assert.strictEqual(d.exactDiffer, 0, `${what}: not the picture scaled exactly`);
      }
      assertSharp(d, what);
      assertMatch(await canvasMatches(page, menu, { ignore: [prompt.menu] }), `${what}: the program's picture`);
    }
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

for (const [where, url] of pages) test(`full screen shows the picture on the largest 4:3 area of the screen (${where})`, async () => {
  const { context, page, problems } = await openProgram(url());
  try {
    await page.setViewportSize({ width: 1920, height: 1080 });
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === stage, null, { timeout: 10000 });
    let d = await displayed(page);
    for (let tries = 0; tries < 50 && d.stage.height !== 1080; tries++) d = await displayed(page);
    assertLargest4by3(d, 'full screen');
    assert.deepStrictEqual(d.pixels, { width: 1440, height: 1080 });
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'screen', 'the canvas lost the keyboard');
    assert.deepStrictEqual(problems, []);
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

for (const [where, url] of pages) test(`the mute switch shows its state and silences the program's tones (${where})`, async () => {
  const { context, page, problems } = await openProgram(url());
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

const meaningless1 = 'sn1' + fields(['20', '3', '2', '', '3.5', '20', '-20', '100']) + 'j';

for (const [where, url] of pages) test(`the netlist button and F9 save the last finished design, and before one the page says why not (${where})`, async () => {
  const { context, page, problems } = await openProgram(url());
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

// What the browser tests share: the built pages, the headless program's
// pictures, a local server for the site, and comparing the page's picture
// with the headless one. The page helpers take a Playwright or a Puppeteer
// page: both evaluate a function with one argument and press keys by name.
'use strict';

const assert = require('node:assert');
const http = require('node:http');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const crypto = require('node:crypto');
const { pathToFileURL } = require('node:url');
const { execFileSync, spawnSync } = require('node:child_process');
const { PNG } = require('pngjs');

const root = path.resolve(__dirname, '..', '..');
const site = path.join(root, 'build', 'web-site');
const oneFile = path.join(root, 'build', 'web-single', 'kanalsim.html');
const oneFileUrl = pathToFileURL(oneFile).href;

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

// A folder of this test file's own, removed when it ends.
function temporaryFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kanalsim-web-'));
  process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}
const tmp = temporaryFolder();

// A file name part for a key script, short enough for any script.
const fileKey = (keys) => crypto.createHash('sha256').update(keys).digest('hex').slice(0, 32);

// The headless program's last screen for a key script, as RGBA.
function headlessPicture(keys) {
  const file = path.join(tmp, `shot-${fileKey(keys)}.png`);
  if (!fs.existsSync(file)) {
    execFileSync(headlessBinary(), ['--headless', '--keys', keys, '--screenshot', file], { stdio: 'inherit' });
  }
  const png = PNG.sync.read(fs.readFileSync(file));
  assert.strictEqual(png.width, 640);
  assert.strictEqual(png.height, 480);
  return png.data;
}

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

async function launchChromium() {
  const { chromium } = require('playwright-core');
  const executablePath = process.env.CHROMIUM || findOnPath(['chromium', 'chromium-browser']);
  assert.ok(executablePath, 'no chromium on PATH (apt-get install chromium) and no CHROMIUM set');
  return chromium.launch({
    executablePath,
    headless: true,
    // Sound without a click first, so the mute test can hear the program.
    args: ['--autoplay-policy=no-user-gesture-required', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
  });
}

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// Serves a built site on a free local port; resolves to its address. The
// returned `state` switches the folder served (a newer build) and cuts the
// network (`down`: every connection is dropped unanswered).
async function serveSite(folder = site) {
  assert.ok(fs.existsSync(path.join(folder, 'index.html')), 'run scripts/build-web.sh first');
  const state = { folder, down: false, answered: [] };
  const server = http.createServer((req, res) => {
    if (state.down) {
      req.socket.destroy();
      return;
    }
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(state.folder, path.normalize(rel));
    if (!file.startsWith(state.folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    state.answered.push(rel);
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, base: `http://127.0.0.1:${server.address().port}/`, state };
}

// Polls a function in the page until it returns a true value.
async function waitInPage(page, fn, arg, { timeout = 30000, what = 'the page' } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(fn, arg);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

const waitForFirstFrame = (page) =>
  waitInPage(page, () => kanalsimHost.frames > 0, null, { timeout: 20000, what: 'the first frame' });

// The blinking prompts, as boxes (x, y, width, height) left out of a
// comparison: the program shows them lit or dark at any moment, the
// headless picture dark.
const prompt = {
  menu: [360, 284, 18, 18],
  colours: [554, 386, 22, 18],
  exit: [554, 436, 22, 18],
  result: [68, 452, 24, 28],
};

// Samples the program's picture up to `samples` times `gapMs` apart
// (screens take a while to draw) and reports whether any sample equals the
// picture outside the `ignore` boxes. With `first`, compares the very first
// frame instead.
async function canvasMatches(page, rgba, { samples = 400, gapMs = 70, first = false, ignore = [] } = {}) {
  return page.evaluate(async ({ expected, samples, gapMs, first, ignore }) => {
    const want = Uint8Array.from(atob(expected), (c) => c.charCodeAt(0));
    const ignored = (x, y) => ignore.some(([bx, by, bw, bh]) => x >= bx && x < bx + bw && y >= by && y < by + bh);
    let best = null;
    for (let s = 0; s < samples; s++) {
      if (s > 0) await new Promise((r) => setTimeout(r, gapMs));
      const got = first ? kanalsimHost.firstFrame : kanalsimHost.framePixels();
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

function assertMatch(result, what) {
  assert.ok(result.match, `${what}: canvas differs from the headless picture in ${result.differ} pixels, ` +
                          `the first at (${result.x}, ${result.y})`);
}

// Presses a key once the canvas shows `before` (its prompt lit or dark).
async function pressAfter(page, before, ignore, key, what) {
  assertMatch(await canvasMatches(page, before, { ignore: [ignore] }), what);
  await page.keyboard.press(key);
}

// Where the canvas stands in the stage, and how its pixels relate to the
// program's picture, read in an animation frame after the page painted:
// `exactDiffer` counts the canvas pixels that differ from the picture
// scaled by a whole number (when the canvas is that size); `blended` is the
// share of canvas pixels that are not exactly the colour of the picture's
// pixel under their centre (0 for pure pixel repetition, more the more it
// blurs), `smoothBlended` the same for the picture scaled smoothly in one step.
function displayed(page) {
  return page.evaluate(async () => {
    // A frame for a new size to reach the stage's resize observer first.
    await new Promise((r) => requestAnimationFrame(r));
    for (;;) {
      await new Promise((r) => requestAnimationFrame(r));
      if (paintPending) continue;  // a frame shown since, painted later
      const stageBox = stage.getBoundingClientRect();
      const box = canvas.getBoundingClientRect();
      const w = canvas.width;
      const h = canvas.height;
      const shown = screenContext.getImageData(0, 0, w, h).data;
      const picture = kanalsimHost.framePixels();
      const whole = w / 640;
      let exactDiffer = null;
      if (Number.isInteger(whole) && h === 480 * whole) {
        exactDiffer = 0;
        for (let y = 0; y < h; y++) {
          for (let x = 0; x < w; x++) {
            const i = (y * w + x) * 4;
            const j = (Math.floor(y / whole) * 640 + Math.floor(x / whole)) * 4;
            if (shown[i] !== picture[j] || shown[i + 1] !== picture[j + 1] || shown[i + 2] !== picture[j + 2]) exactDiffer++;
          }
        }
      }
      const blendedShare = (rgba) => {
        let blended = 0;
        for (let y = 0; y < h; y++) {
          const sy = Math.floor((y + 0.5) * 480 / h);
          for (let x = 0; x < w; x++) {
            const i = (y * w + x) * 4;
            const j = (sy * 640 + Math.floor((x + 0.5) * 640 / w)) * 4;
            if (rgba[i] !== picture[j] || rgba[i + 1] !== picture[j + 1] || rgba[i + 2] !== picture[j + 2]) blended++;
          }
        }
        return blended / (w * h);
      };
      const unscaled = document.createElement('canvas');
      unscaled.width = 640;
      unscaled.height = 480;
      unscaled.getContext('2d').putImageData(new ImageData(picture, 640, 480), 0, 0);
      const smooth = document.createElement('canvas');
      smooth.width = w;
      smooth.height = h;
      const smoothContext = smooth.getContext('2d');
      smoothContext.drawImage(unscaled, 0, 0, w, h);
      return {
        stage: { left: stageBox.left, top: stageBox.top, width: stageBox.width, height: stageBox.height },
        canvas: { left: box.left, top: box.top, width: box.width, height: box.height },
        pixels: { width: w, height: h }, ratio: devicePixelRatio,
        exactDiffer, blended: blendedShare(shown), smoothBlended: blendedShare(smoothContext.getImageData(0, 0, w, h).data),
      };
    }
  });
}

// The canvas is the largest 4:3 area of the stage, centred: bars on two
// sides at most, one canvas pixel per device pixel.
// Sharp: at most 70 % of the pixels that a smooth scaling blends (scaling
// by the next whole number first blends about half of them, or less).
function assertSharp(d, what) {
  assert.ok(d.blended <= 0.7 * d.smoothBlended,
            `${what}: blurred, ${d.blended} of the pixels blended, ${d.smoothBlended} when scaled smoothly`);
}

function assertLargest4by3(d, what) {
  const { stage: s, canvas: c } = d;
  const message = `${what}: canvas ${JSON.stringify(c)} in stage ${JSON.stringify(s)}`;
  assert.ok(c.width <= s.width + 0.01 && c.height <= s.height + 0.01, message);
  assert.ok(Math.abs(c.width * 3 - c.height * 4) <= 4, `${message}: not 4:3`);
  const fillsWidth = s.width - c.width < 1;
  const fillsHeight = s.height - c.height < 1;
  assert.ok(fillsWidth || fillsHeight, `${message}: fills neither side`);
  assert.ok(Math.abs((c.left - s.left) - (s.left + s.width - c.left - c.width)) <= 1, `${message}: not centred`);
  assert.ok(Math.abs((c.top - s.top) - (s.top + s.height - c.top - c.height)) <= 1, `${message}: not centred`);
  assert.ok(Math.abs(d.pixels.width - c.width * d.ratio) < 1 && Math.abs(d.pixels.height - c.height * d.ratio) < 1,
            `${what}: ${JSON.stringify(d.pixels)} canvas pixels for ${c.width} x ${c.height} CSS pixels`);
}

// Key script notation (as --keys takes it) to the browsers' key names.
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
// `press` presses one key by its browser name (a keyboard's, unless told).
async function typeScript(page, script, press = (key) => page.keyboard.press(key)) {
  const idle = async () => {
    await waitInPage(page, () => kanalsimHost.keys.length === 0, null, { timeout: 60000, what: 'the key queue' });
    const polls = await page.evaluate(() => kanalsimHost.emptyKeyPolls);
    await waitInPage(page, (p) => kanalsimHost.emptyKeyPolls > p, polls, { timeout: 60000, what: 'a key poll' });
  };
  for (const key of scriptKeys(script)) {
    await idle();
    await press(key);
  }
  await idle();
}

// Presses the keys of a script, "<Enter>" and the like by name.
const fields = (values) => values.map((v) => v + '<Enter>').join('');
const workedExample1 = 'sn1' + fields(['20', '3', '2', '', '3.5', '20', '20', '100']) + 'j';

// The served site and one Chromium, shared by the tests of a file and
// closed after them; the fields are set once the tests run.
function useSiteAndChromium() {
  const { before, after } = require('node:test');
  const shared = { server: null, base: null, browser: null };
  before(async () => {
    ({ server: shared.server, base: shared.base } = await serveSite());
    shared.browser = await launchChromium();
  });
  after(async () => {
    if (shared.browser) await shared.browser.close();
    if (shared.server) shared.server.close();
  });
  return shared;
}

// Runs a netlist through the page's simulator (web/kanalsim-simulator.js)
// and resolves to its result.
function simulateInPage(page, netlist, limitSeconds = 10) {
  return page.evaluate(async ({ netlist, limitSeconds }) => {
    kanalsimSimulator.start(netlist, limitSeconds);
    while (!kanalsimSimulator.result()) await kanalsimSimulator.wait(1000);
    const result = kanalsimSimulator.result();
    kanalsimSimulator.cancel();
    return result;
  }, { netlist, limitSeconds });
}

// Debian's ngspice run as `ngspice -b` on the netlist, its plots read from
// the raw file it writes: {'Operating Point': [{name: value}], 'AC Analysis':
// [{name: [re, im]}]}, by ngspice's vector names.
function debianNgspice(netlist) {
  assert.ok(findOnPath(['ngspice']), 'no ngspice on PATH (apt-get install ngspice)');
  const folder = fs.mkdtempSync(path.join(tmp, 'ngspice-'));
  fs.writeFileSync(path.join(folder, 'circuit.cir'), netlist);
  execFileSync('ngspice', ['-b', '-r', 'circuit.raw', 'circuit.cir'], {
    cwd: folder, stdio: 'ignore', env: { ...process.env, SPICE_ASCIIRAWFILE: '1' },
  });
  const plots = {};
  for (const block of fs.readFileSync(path.join(folder, 'circuit.raw'), 'utf8').split(/^Title:/m).slice(1)) {
    const name = /^Plotname: (.*)$/m.exec(block)[1].trim();
    const complex = /^Flags: complex/m.test(block);
    const [head, values] = block.split(/^Values:\n/m);
    const names = [...head.split(/^Variables:\n/m)[1].matchAll(/^\s*\d+\s+(\S+)/gm)].map((m) => m[1]);
    const numbers = values.trim().split(/\s+/);
    const points = [];
    for (let i = 0; i < numbers.length;) {
      i++;  // the point's index
      const point = {};
      for (const n of names) point[n] = complex ? numbers[i++].split(',').map(Number) : Number(numbers[i++]);
      points.push(point);
    }
    plots[name] = points;
  }
  return plots;
}

// A page's simulation result equals ngspice -b's plots within 0.1 % (a value
// that is zero there must be nearly zero): every operating-point entry by
// ngspice's listing names ("out", "vid#branch"), every sweep point at node
// out. Returns the largest relative difference.
function assertLikeNgspice(result, reference) {
  const near = (got, want) => Math.abs(got - want) <= 1e-3 * Math.abs(want) + 1e-12;
  assert.strictEqual(result.status, 'done', result.message);
  assert.match(result.simulator, /^ngspice \d+(\.\d+)*$/);
  const op = reference['Operating Point'][0];
  const listed = (n) => n.replace(/^v\((.*)\)$/, '$1').replace(/^i\((.*)\)$/, '$1#branch');
  assert.deepStrictEqual(result.operatingPoint.map(([n]) => n).sort(), Object.keys(op).map(listed).sort());
  let worst = 0;
  for (const [name, value] of result.operatingPoint) {
    const want = op[`v(${name})`] ?? op[`i(${name.replace('#branch', '')})`];
    assert.ok(near(value, want), `${name}: ${value} in the browser, ${want} from ngspice -b`);
    if (want !== 0) worst = Math.max(worst, Math.abs(value - want) / Math.abs(want));
  }
  const sweep = reference['AC Analysis'];
  assert.strictEqual(result.sweep.length, sweep.length);
  result.sweep.forEach(([hz, re, im], k) => {
    const [wantHz] = sweep[k].frequency;
    const [wantRe, wantIm] = sweep[k]['v(out)'];
    const off = Math.hypot(re - wantRe, im - wantIm) / Math.hypot(wantRe, wantIm);
    assert.ok(near(hz, wantHz) && off <= 1e-3, `point ${k}: ${hz} Hz ${re}${im}j, ngspice -b ${wantHz} Hz ${wantRe}${wantIm}j`);
    worst = Math.max(worst, off);
  });
  return worst;
}

module.exports = {
  findOnPath, root, site, oneFile, oneFileUrl, tmp, fileKey, headlessBinary, headlessPicture, launchChromium, serveSite,
  useSiteAndChromium,
  waitInPage, waitForFirstFrame, prompt, canvasMatches, assertMatch, pressAfter, scriptKeys, typeScript,
  fields, workedExample1, displayed, assertLargest4by3, assertSharp, headlessNetlist,
  simulateInPage, debianNgspice, assertLikeNgspice,
};

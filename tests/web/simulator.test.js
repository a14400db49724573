// The browser's circuit simulator: ngspice as WebAssembly in a worker,
// loaded only when the learner asks for a simulation, its results against
// Debian's ngspice for the same netlist, its failures and time bound, its
// copy for use without a network; and the backend's side under node.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { PNG } = require('pngjs');
const {
  root, tmp, oneFileUrl, serveSite, launchChromium, useSiteAndChromium, waitForFirstFrame, waitInPage,
  headlessNetlist, workedExample1, simulateInPage, debianNgspice, assertLikeNgspice,
  headlessPicture, typeScript, pressAfter, canvasMatches, assertMatch, prompt,
} = require('./support');

const shared = useSiteAndChromium();
const engineFile = 'eecircuit-engine.mjs';

async function openPage(url = shared.base, browser = shared.browser) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.goto(url);
  await waitForFirstFrame(page);
  await page.focus('#screen');
  return { context, page, problems, requests };
}

const serviceWorkerActive = (page) => waitInPage(page, async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration && registration.active && registration.active.state === 'activated';
}, null, { what: 'the service worker' });

// A result less the time it took, to compare two runs.
const values = ({ seconds, ...rest }) => rest;

test('the worked example simulated in the browser equals ngspice -b: operating point and sweep within 0.1 %', async (t) => {
  const netlist = headlessNetlist(workedExample1).text;
  const { context, page, problems } = await openPage();
  try {
    const result = await simulateInPage(page, netlist);
    const worst = assertLikeNgspice(result, debianNgspice(netlist));
    t.diagnostic(`${result.simulator} in the browser against Debian's ngspice: largest relative difference ${worst.toExponential(1)}`);
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

// A press of F8, from the keyboard or the key bar.
const f8Presses = [
  ['the F8 key', (page) => page.keyboard.press('F8')],
  ['the key bar\'s Simulation button', async (page) => {
    await page.click('#keys-switch');
    await page.click('#keys button.key[data-key="F8"]');
  }],
];

for (const [what, press] of f8Presses) test(`the first load leaves the simulator on the server; ${what} loads it in a worker while the page goes on drawing`, async () => {
  // The server's own list: the service worker's fetches are no page's requests.
  const { server, base, state } = await serveSite();
  const { context, page, problems } = await openPage(base);
  const requests = state.answered;
  try {
    // The service worker has fetched what it keeps: the engine is not among it.
    await serviceWorkerActive(page);
    assert.ok(requests.includes('kanalsim.wasm') && !requests.includes(engineFile), requests.join(' '));
    assert.strictEqual(await page.evaluate(() => kanalsimSimulator.workersStarted), 0);

    // Animation frames keep coming while the worker starts the engine.
    await page.evaluate(() => {
      window.framesWhile = {};
      const count = () => {
        const text = kanalsimSimulator.progress();
        window.framesWhile[text] = (window.framesWhile[text] || 0) + 1;
        requestAnimationFrame(count);
      };
      requestAnimationFrame(count);
    });
    await press(page);
    await waitInPage(page, () => document.getElementById('simulator-state').textContent.startsWith('Simulator wird'),
                     null, { what: 'the loading note' });
    await waitInPage(page, () => kanalsimSimulator.progress() === '' && document.getElementById('simulator-state').hidden,
                     null, { what: 'the engine', timeout: 60000 });
    assert.ok(requests.includes(engineFile), 'the engine was not fetched');
    const frames = await page.evaluate(() => window.framesWhile);
    assert.ok((frames['Simulator wird gestartet …'] || 0) >= 3,
              `the page drew ${JSON.stringify(frames)} frames by what the simulator did: too few while it started`);
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
    server.close();
  }
});

test('a netlist the simulator refuses fails with ngspice\'s reason, and the next run is as good as the first', async () => {
  const good = headlessNetlist(workedExample1).text;
  const cases = [
    ['an unknown model', good.replace(/^J1 (.*) FET$/m, 'J1 $1 NOSUCH'), /^Die Simulation in ngspice ist fehlgeschlagen:\n.*nosuch/i],
    ['no node out', good.replace(/\bout\b/g, 'ausgang'), /keinen Frequenzgang am Ausgang out/],
    ['no operating point asked for', good.replace(/^\.op$/m, ''), /die Netzliste hat kein \.op/],
    // ngspice writes no results at all, or ends itself.
    ['no operating point', '* shorted\nV1 a 0 DC 1\nV2 a 0 DC 2\n.op\n.end\n', /fehlgeschlagen:\nError: .*op/i],

  ];
  const { context, page, problems } = await openPage();
  try {
    const first = await simulateInPage(page, good);
    assert.strictEqual(first.status, 'done', first.message);
    for (const [what, netlist, message] of cases) {
      const failed = await simulateInPage(page, netlist);
      assert.strictEqual(failed.status, 'failed', `${what}: ${JSON.stringify(failed).slice(0, 300)}`);
      assert.match(failed.message, message, what);
      assert.deepStrictEqual(failed.sweep, [], what);
      // Nothing of the refused netlist stays behind.
      assert.deepStrictEqual(values(await simulateInPage(page, good)), values(first), `after ${what}`);
    }
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('a run over its time bound is stopped, counted from when the engine is ready; the next run gets a fresh worker', async () => {
  const good = headlessNetlist(workedExample1).text;
  // ngspice loops without end while it reads the netlist.
  const endless = '* endless\n.control\nlet i = 0\nwhile i >= 0\nlet i = i + 1\nend\n.endc\nV1 a 0 DC 1\nR1 a 0 1k\n.op\n.end\n';
  const { context, page, problems } = await openPage();
  try {
    // A download longer than the bound does not count against it.
    await context.route(`**/${engineFile}`, async (route) => {
      await new Promise((r) => setTimeout(r, 1500));
      await route.continue();
    });
    const loading = Date.now();
    const first = await simulateInPage(page, good, 1);
    assert.ok(Date.now() - loading >= 1500, 'the download was not held back');
    assert.strictEqual(first.status, 'done', JSON.stringify(first).slice(0, 300));

    const started = Date.now();
    const stopped = await simulateInPage(page, endless, 1);
    assert.strictEqual(stopped.status, 'timedout', JSON.stringify(stopped));
    assert.match(stopped.message, /länger als 1 s\nund wurde abgebrochen/);
    assert.ok(Date.now() - started >= 1000, 'stopped before its time');
    assert.strictEqual(await page.evaluate(() => kanalsimSimulator.workersStarted), 1);

    // On some errors ngspice ends itself, which leaves the engine spinning:
    // the bound stops it, and the message has what ngspice said last.
    const unknown = '* unknown\nV1 a 0 DC {nosuch}\nR1 a 0 1k\n.op\n.end\n';
    const spinning = await simulateInPage(page, unknown, 1);
    assert.strictEqual(spinning.status, 'timedout', JSON.stringify(spinning));
    assert.match(spinning.message, /\nngspice meldete zuletzt: Undefined parameter \[nosuch\]/);

    const after = await simulateInPage(page, good);
    assert.strictEqual(after.status, 'done', after.message);
    assert.strictEqual(await page.evaluate(() => kanalsimSimulator.workersStarted), 3);

    // Left while it runs: the worker goes at once, and the next run is not held up.
    await page.evaluate((n) => kanalsimSimulator.start(n, 10), endless);
    await waitInPage(page, () => kanalsimSimulator.progress() === 'Simulation läuft …', null, { what: 'the endless run' });
    await page.evaluate(() => kanalsimSimulator.cancel());
    assert.strictEqual(await page.evaluate(() => kanalsimSimulator.result()), null);
    assert.deepStrictEqual(values(await simulateInPage(page, good)), values(after));
    assert.strictEqual(await page.evaluate(() => kanalsimSimulator.workersStarted), 4);
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('the one file has no simulator: F8 fetches nothing and starts no worker', async () => {
  const { context, page, problems, requests } = await openPage(oneFileUrl);
  try {
    await page.keyboard.press('F8');
    await page.evaluate(() => new Promise((r) => setTimeout(r, 300)));
    assert.strictEqual(await page.evaluate(() => kanalsimSimulator.availability()), 1);
    assert.strictEqual(await page.evaluate(() => kanalsimSimulator.workersStarted), 0);
    assert.deepStrictEqual(requests.filter((u) => u !== oneFileUrl && !u.startsWith('data:')), []);
    assert.strictEqual(await page.evaluate(() => document.getElementById('simulator-state').hidden), true);
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('a simulator missing on the server or out of reach says so and what to do; the next F8 tries again', async () => {
  const { server, base, state } = await serveSite();
  const browser = await launchChromium();
  try {
    const { context, page } = await openPage(base, browser);
    const good = headlessNetlist(workedExample1).text;
    state.folder = fs.mkdtempSync(path.join(tmp, 'site-without-engine-'));
    fs.cpSync(path.join(root, 'build', 'web-site'), state.folder, { recursive: true });
    fs.rmSync(path.join(state.folder, engineFile));
    const missing = await simulateInPage(page, good);
    assert.strictEqual(missing.status, 'notinstalled', JSON.stringify(missing));
    assert.match(missing.message, /fehlt auf dem Server/);

    state.down = true;
    const unreachable = await simulateInPage(page, good);
    assert.strictEqual(unreachable.status, 'failed', JSON.stringify(unreachable));
    assert.match(unreachable.message, /ließ sich nicht laden .*Netz prüfen/);

    state.down = false;
    state.folder = path.join(root, 'build', 'web-site');
    assert.strictEqual((await simulateInPage(page, good)).status, 'done');
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
});

test('once used, the simulator runs without a network too, from the service worker\'s copy', async () => {
  const { server, base, state } = await serveSite();
  const browser = await launchChromium();
  try {
    const { context, page } = await openPage(base, browser);
    await serviceWorkerActive(page);
    // The worker answers the page's fetches from the next load on.
    await page.reload();
    await waitForFirstFrame(page);
    assert.strictEqual(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    const good = headlessNetlist(workedExample1).text;
    const online = await simulateInPage(page, good);
    assert.strictEqual(online.status, 'done', online.message);
    // The copy is stored while the page reads the download: wait for it.
    await waitInPage(page, async () => (await caches.keys()).length > 0 &&
                     (await caches.match('eecircuit-engine.mjs')) !== undefined, null, { what: 'the kept simulator' });

    await context.setOffline(true);
    state.down = true;
    await page.reload();
    await waitForFirstFrame(page);
    const offline = await simulateInPage(page, good);
    assert.deepStrictEqual(values(offline), values(online));
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
});

// The simulation screen names its simulator: the browser's ngspice is
// another version than the desktop's.
const simulatorName = [430, 189, 209, 11];

// F8 at the result menu: pressed while the worked solution is still being
// drawn, it comes before the design is finished and opens nothing.
async function simulateWorkedExample(page) {
  await typeScript(page, workedExample1);
  await pressAfter(page, headlessPicture(workedExample1), prompt.result, 'F8', 'result menu');
}

test('F8 after the worked example shows the simulation screen as the headless program does', async () => {
  const { context, page, problems } = await openPage();
  try {
    await simulateWorkedExample(page);
    const simulated = headlessPicture(workedExample1 + '<F8>');
    assertMatch(await canvasMatches(page, simulated, { ignore: [prompt.result, simulatorName] }), 'simulation screen');
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('the one file says on the simulation screen that the simulation needs the site', async () => {
  // The screen as the desktop draws it without ngspice, worked example 1:
  // the same but for the message below the heading.
  const golden = PNG.sync.read(fs.readFileSync(path.join(root, 'tests', 'golden', 'simulation_not_installed.png'))).data;
  const message = [40, 170, 580, 60];
  const { context, page, problems } = await openPage(oneFileUrl);
  try {
    await simulateWorkedExample(page);
    assertMatch(await canvasMatches(page, golden, { ignore: [prompt.result, message] }), 'the screen around the message');
    const inMessage = await page.evaluate(([x0, y0, w, h]) => {
      const pixels = kanalsimHost.framePixels();
      const rows = [];
      for (let y = y0; y < y0 + h; y++) rows.push(Array.from(pixels.slice((y * 640 + x0) * 4, (y * 640 + x0 + w) * 4)));
      return rows;
    }, message);
    const goldenRows = [];
    for (let y = message[1]; y < message[1] + message[3]; y++) {
      goldenRows.push(Array.from(golden.slice((y * 640 + message[0]) * 4, (y * 640 + message[0] + message[2]) * 4)));
    }
    const inked = inMessage.flat().filter((v, i) => i % 4 === 0 && v !== 255).length;
    assert.ok(inked > 500, `only ${inked} pixels of text where the message goes`);
    assert.notDeepStrictEqual(inMessage, goldenRows, 'the desktop\'s message, not the one file\'s');
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

// The backend's side under node, against a stand-in for the page's simulator.
const check = path.join(root, 'build', 'web', 'kanalsim_web_check.js');
const version = /^project\(kanalsim VERSION ([0-9.]+)/m.exec(fs.readFileSync(path.join(root, 'CMakeLists.txt'), 'utf8'))[1];

test('the backend hands on what the page\'s simulator answers, its progress texts too', () => {
  const long = 'Die Simulation in ngspice ist fehlgeschlagen:\\nUnable to find definition of model nosuch – Größe, Übergang, ein langer Text';
  const done = {
    status: 'done', message: '', simulator: 'ngspice 45.2', seconds: 0.25,
    operatingPoint: [['ub', 20], ['vid#branch', 0.0020000008480859487]],
    sweep: [[10, 0.6560379583054644, -4.349842711636584], [100000, -13.5, 0.00125]],
  };
  const cases = [
    [done, ['Done [] [ngspice 45.2] 0.250', '  ub = 20', '  vid#branch = 0.0020000008480859487',
            '  10 Hz: 0.65603795830546441 -4.3498427116365841 j', '  100000 Hz: -13.5 +0.00125 j']],
    [{ status: 'failed', message: long.replace('\\n', '\n') }, [`Failed [${long}] [] 0.000`]],
    [{ status: 'timedout', message: 'zu lange' }, ['TimedOut [zu lange] [] 0.000']],
    [{ status: 'notinstalled', message: 'fehlt' }, ['NotInstalled [fehlt] [] 0.000']],
    ['one-file', [`NotInstalled [Die Simulation braucht die vollständige Seite:\\nkanalsim-web-${version}.zip über einen ` +
                  'Webserver öffnen.] [] 0.000']],
  ];
  const args = cases.map(([answer]) => (typeof answer === 'string' ? answer : JSON.stringify(answer)));
  const lines = execFileSync(process.execPath, ['--no-experimental-fetch', check, 'simulate', ...args], { encoding: 'utf8' })
    .trim().split('\n');
  // The stand-in prints each start: every run is bounded as the program says.
  const starts = lines.filter((line) => line.startsWith('{')).map((line) => JSON.parse(line));
  assert.deepStrictEqual(starts.map((s) => s.limitSeconds), [10, 10, 10, 10]);
  const progress = ['progress: Simulator wird geladen … 35 %', 'progress: Simulation läuft …'];
  const expected = cases.flatMap(([answer, result]) => (answer === 'one-file' ? result : [...progress, ...result]));
  assert.deepStrictEqual(lines.filter((line) => !line.startsWith('{')), expected);
});

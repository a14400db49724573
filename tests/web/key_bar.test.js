// The key bar on a tablet (Chromium's touch emulation): tapped through the
// worked example it gives the headless program's pictures, it shares the
// screen with the picture in both orientations, and each button is the
// keyboard's key, once.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const {
  headlessPicture, waitForFirstFrame, waitInPage, prompt, canvasMatches, assertMatch, typeScript,
  fields, displayed, assertLargest4by3, assertSharp, useSiteAndChromium,
} = require('./support');

const shared = useSiteAndChromium();

const tablet = (width, height) => ({ viewport: { width, height }, hasTouch: true, isMobile: true });

async function openOn(options) {
  const context = await shared.browser.newContext(options);
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.goto(shared.base);
  await waitForFirstFrame(page);
  return { context, page, problems };
}

// Where the bar, its buttons, the picture and the page's other buttons are.
function layout(page) {
  return page.evaluate(() => {
    const box = (el) => {
      const r = el.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    return {
      viewport: { width: innerWidth, height: innerHeight },
      canvas: box(canvas),
      bar: box(document.getElementById('keys')),
      keys: [...document.querySelectorAll('#keys button')].map((b) => ({ key: b.dataset.key, ...box(b) })),
      others: [...document.querySelectorAll('#bar button')].map((b) => ({ id: b.id, ...box(b) })),
    };
  });
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
const inside = (a, v) => a.left >= 0 && a.top >= 0 && a.right <= v.width + 0.01 && a.bottom <= v.height + 0.01;

// The worked example of circuit 1 as a learner taps it (the bar has the
// decimal comma), then both signal views.
const tapped1 = 'sn1' + fields(['20', '3', '2', '', '3,5', '20', '20', '100']) + 'j';

for (const [width, height] of [[1024, 768], [768, 1024]]) {
  test(`tapping the key bar through circuit 1 gives the headless pictures, the bar clear of the picture (${width} x ${height})`, async (t) => {
    const { context, page, problems } = await openOn(tablet(width, height));
    try {
      assert.ok(await page.isVisible('#keys'), 'no key bar on a touch screen');
      const where = await layout(page);
      assert.ok(!overlap(where.bar, where.canvas), `the bar ${JSON.stringify(where.bar)} covers the picture ${JSON.stringify(where.canvas)}`);
      for (const k of where.keys) {
        assert.ok(k.width >= 44 && k.height >= 44, `${k.key}: ${k.width} x ${k.height}`);
        assert.ok(inside(k, where.viewport), `${k.key} off the screen: ${JSON.stringify(k)}`);
      }
      for (const b of where.others) {
        assert.ok(inside(b, where.viewport) && !overlap(b, where.canvas) && !overlap(b, where.bar), `${b.id}: ${JSON.stringify(b)}`);
      }
      // The picture takes the largest 4:3 area the bar leaves, sharp.
      const d = await displayed(page);
      assertLargest4by3(d, `${width} x ${height}`);
      assertSharp(d, `${width} x ${height}`);
      t.diagnostic(`picture ${d.canvas.width} x ${d.canvas.height}, bar ${where.bar.width} x ${where.bar.height}`);

      const tap = (key) => page.locator(`#keys button[data-key="${key}"]`).first().tap();
      await typeScript(page, tapped1, tap);
      assertMatch(await canvasMatches(page, headlessPicture(tapped1), { ignore: [prompt.result] }), 'worked solution');
      await typeScript(page, 'o', tap);
      assertMatch(await canvasMatches(page, headlessPicture(tapped1 + 'o')), 'oscillograms and frequency response');
      assert.ok(await page.isVisible('#keys'), 'the bar went away');
      assert.deepStrictEqual(problems, []);
    } finally {
      await context.close();
    }
  });
}

test('each button hands the program what its key on a keyboard does, once however long it is held', async () => {
  const { context, page, problems } = await openOn(tablet(1024, 768));
  try {
    // The switch, once used, keeps the bar while a keyboard types.
    await page.tap('#keys-switch');
    await page.tap('#keys-switch');
    await page.evaluate(() => {
      window.pushed = [];
      kanalsimHost.pushKey = (key) => window.pushed.push(key);
    });
    const taken = () => page.evaluate(() => window.pushed.splice(0));
    const cdp = await context.newCDPSession(page);
    const buttons = page.locator('#keys button');
    for (let i = 0; i < await buttons.count(); i++) {
      const name = await buttons.nth(i).getAttribute('data-key');
      await page.focus('#screen');
      await page.keyboard.press(name);
      const typed = await taken();
      assert.strictEqual(typed.length, 1, `${name} from the keyboard`);
      const button = await buttons.nth(i).boundingBox();
      const x = button.x + button.width / 2;
      const y = button.y + button.height / 2;
      const presses = {
        tap: () => page.touchscreen.tap(x, y),
        'touch held': async () => {
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
          await page.waitForTimeout(700);
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        },
        'mouse held': async () => {
          await page.mouse.move(x, y);
          await page.mouse.down();
          await page.waitForTimeout(700);
          await page.mouse.up();
        },
        pen: () => page.evaluate(([px, py]) => {
          const at = document.elementFromPoint(px, py);
          const event = { bubbles: true, cancelable: true, pointerType: 'pen', isPrimary: true, button: 0, clientX: px, clientY: py };
          at.dispatchEvent(new PointerEvent('pointerdown', event));
          at.dispatchEvent(new PointerEvent('pointerup', event));
          at.dispatchEvent(new MouseEvent('click', event));
        }, [x, y]),
      };
      // Held past a keyboard's repeat delay: the keys a keyboard repeats most.
      if (!['Backspace', 'Enter', '5', 'ArrowRight'].includes(name)) {
        delete presses['touch held'];
        delete presses['mouse held'];
      }
      for (const [how, press] of Object.entries(presses)) {
        await press();
        await page.waitForTimeout(50);
        assert.deepStrictEqual(await taken(), typed, `${name} by ${how}`);
      }
    }
    assert.ok(await page.isVisible('#keys'), 'the keyboard hid the bar its learner chose');
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

// [device, what is done there, bar shown, the switch's label]
const showing = [
  ['a desktop', async () => {}, false, 'Tastenfeld: aus'],
  ['a desktop', (page) => page.click('#keys-switch'), true, 'Tastenfeld: an'],
  ['a tablet', async () => {}, true, 'Tastenfeld: an'],
  ['a tablet', (page) => page.tap('#keys-switch'), false, 'Tastenfeld: aus'],
  ['a tablet', (page) => page.keyboard.press('Shift'), false, 'Tastenfeld: aus'],
];

test('the bar shows itself on a touch screen until a key is pressed, and the switch shows or hides it anywhere', async () => {
  for (const [device, act, shown, label] of showing) {
    const options = device === 'a tablet' ? tablet(1024, 768) : { viewport: { width: 1024, height: 768 } };
    const { context, page } = await openOn(options);
    try {
      await act(page);
      const what = `${device}, ${act.toString()}`;
      assert.strictEqual(await page.isVisible('#keys'), shown, what);
      assert.strictEqual(await page.textContent('#keys-switch'), label, what);
      assert.strictEqual(await page.getAttribute('#keys-switch', 'aria-pressed'), String(shown), what);
      // Shown or not, the picture fills the largest 4:3 area left to it.
      assertLargest4by3(await displayed(page), what);
      await waitInPage(page, () => document.activeElement === canvas, null, { what: 'the canvas to keep the keyboard' });
    } finally {
      await context.close();
    }
  }
});

// [viewport, where the bar goes]: where the picture comes out larger (at
// 1024 x 800 beside: 798 px wide against 675 below; at 1000 x 1000 below:
// 941 against 774), also when the tablet is turned with the program running.
const arrangements = [[1024, 768, 'beside'], [768, 1024, 'below'], [1024, 800, 'beside'], [1000, 1000, 'below'],
                      [1280, 800, 'beside'], [800, 1280, 'below']];

test('the bar goes beside or below the picture, wherever the picture is larger, as the tablet turns', async () => {
  const { context, page, problems } = await openOn(tablet(1024, 768));
  try {
    for (const [width, height, want] of arrangements) {
      await page.setViewportSize({ width, height });
      const d = await displayed(page);
      const where = await layout(page);
      const what = `${width} x ${height}`;
      const beside = where.bar.left >= where.canvas.right - 0.5 && where.bar.top < where.canvas.bottom;
      const below = where.bar.top >= where.canvas.bottom - 0.5;
      assert.strictEqual(beside ? 'beside' : below ? 'below' : 'over', want, `${what}: ${JSON.stringify(where.bar)}`);
      assertLargest4by3(d, what);
      assert.ok(!overlap(where.bar, where.canvas), what);
    }
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('full screen on a tablet takes the key bar along', async () => {
  const { context, page, problems } = await openOn(tablet(1024, 768));
  try {
    await page.tap('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement, null, { timeout: 10000 });
    assert.ok(await page.isVisible('#keys'), 'no key bar in full screen');
    const where = await layout(page);
    assert.ok(!overlap(where.bar, where.canvas), JSON.stringify(where));
    assertLargest4by3(await displayed(page), 'full screen');
    await typeScript(page, 'f', (key) => page.locator(`#keys button[data-key="${key}"]`).first().tap());
    assertMatch(await canvasMatches(page, headlessPicture('f'), { ignore: [prompt.colours] }), 'colour menu');
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
  }
});

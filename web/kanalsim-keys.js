// The key bar: buttons for every key the program reads, for tablets and
// other devices without a keyboard. Each press hands the program the very
// key object a keydown makes (programKey in kanalsim-page.js), once: a held
// button does not repeat. Shown by itself on a touch screen until a real
// key is pressed; the "Tastenfeld" switch shows or hides it anywhere.
'use strict';

// [key name as a keydown reports it, label, smaller second line, columns]
const keyGroups = [
  ['menu', 'Menübuchstaben', [
    ['u'], ['s'], ['f'], ['m'], ['v'], ['a'], ['n'], ['p'], ['c'], ['w'], ['o'],
  ]],
  ['digits', 'Zahlen', [
    ['7'], ['8'], ['9'], [','], ['4'], ['5'], ['6'], ['-'], ['1'], ['2'], ['3'], ['0'],
    ['Backspace', 'Löschen', '⌫', 4],
  ]],
  ['answer', 'Antworten', [
    ['j', 'j', 'ja'], ['n', 'n', 'nein'], ['Enter', 'Enter ⏎', '', 2],
  ]],
  ['function', 'Funktionstasten', [
    ['F1', 'Hinweise', 'F1', 2], ['F2', 'Drucken', 'F2', 2], ['F8', 'Simulation', 'F8', 2],
    ['F10', 'Neu rechnen', 'F10', 2],
  ]],
  ['arrows', 'Pfeiltasten', [
    ['ArrowLeft', '←', '', 2], ['ArrowRight', '→', '', 2],
  ]],
];

const keyBar = document.getElementById('keys');
const keyBarSwitch = document.getElementById('keys-switch');
let keyBarChosen = false;  // the learner's choice outweighs the guess

function makeKeyButton([name, label = name, second = '', columns = 1]) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'key';
  button.dataset.key = name;
  button.tabIndex = -1;  // the keyboard has its own keys
  if (columns > 1) button.style.gridColumn = 'span ' + columns;
  const main = document.createElement('span');
  main.textContent = label;
  button.append(main);
  if (second) {
    const small = document.createElement('small');
    small.textContent = second;
    button.append(small);
  }
  return button;
}

for (const [id, title, keys] of keyGroups) {
  const group = document.createElement('div');
  group.className = 'keygroup';
  group.id = 'keys-' + id;
  group.setAttribute('role', 'group');
  group.setAttribute('aria-label', title);
  group.append(...keys.map(makeKeyButton));
  keyBar.append(group);
}

// The bar goes beside the picture or below it, wherever the 4:3 picture
// comes out wider: each arrangement is laid out once and measured.
function arrangeKeyBar() {
  const classes = document.body.classList;
  if (keyBar.hidden) {
    classes.remove('keys-beside', 'keys-below');
    return;
  }
  const footer = document.getElementById('bar');
  const pictureWidth = (width, height) => Math.min(width, height * 4 / 3);
  const widthWith = (arrangement) => {
    classes.remove('keys-beside', 'keys-below');
    classes.add(arrangement);
    const bar = keyBar.getBoundingClientRect();
    const height = innerHeight - footer.getBoundingClientRect().height;
    return arrangement === 'keys-beside' ? pictureWidth(innerWidth - bar.width, height)
                                         : pictureWidth(innerWidth, height - bar.height);
  };
  const beside = widthWith('keys-beside');
  if (widthWith('keys-below') < beside) {
    classes.remove('keys-below');
    classes.add('keys-beside');
  }
}
window.addEventListener('resize', arrangeKeyBar);

function showKeyBar(on) {
  keyBar.hidden = !on;
  keyBarSwitch.setAttribute('aria-pressed', String(on));
  keyBarSwitch.textContent = on ? 'Tastenfeld: an' : 'Tastenfeld: aus';
  arrangeKeyBar();
}

// A press is one key, at once; the click that follows it is not another.
keyBar.addEventListener('pointerdown', (e) => {
  const button = e.target.closest('button.key');
  if (!button || e.button !== 0) return;
  e.preventDefault();  // keeps the focus on the canvas and the page from zooming
  button.classList.add('down');
  pressProgramKey(programKey(button.dataset.key, 0));
  canvas.focus();
});
for (const type of ['pointerup', 'pointercancel', 'pointerout']) {
  keyBar.addEventListener(type, (e) => {
    const button = e.target.closest('button.key');
    if (button) button.classList.remove('down');
  });
}
keyBar.addEventListener('contextmenu', (e) => e.preventDefault());  // a long touch

keyBarSwitch.addEventListener('click', () => {
  keyBarChosen = true;
  showKeyBar(keyBar.hidden);
  canvas.focus();
});

// A real key means a keyboard: the guess gives way to it.
window.addEventListener('keydown', (e) => {
  if (e.isTrusted && !keyBarChosen && !keyBar.hidden) showKeyBar(false);
});
showKeyBar(matchMedia('(pointer: coarse)').matches);

// The page around the program: shows its frames on the canvas, hands it the
// keys, plays its tones, and saves screenshots and the design's netlist.
// Loaded before kanalsim.js, which runs the program through the Module
// defined here; kanalsim-wake.js comes first.
'use strict';

const canvas = document.getElementById('screen');
const stage = document.getElementById('stage');
const context = canvas.getContext('2d');
const isMac = /Mac|iPhone|iPad/.test(navigator.platform || '');

let audio = null;
let output = null;  // every tone goes through this gain: the mute switch
let nextToneStart = 0;
let muted = false;

// Browsers keep audio off until the user acts, so it starts on a key press.
function startAudio() {
  try {
    if (!audio) {
      audio = new AudioContext();
      output = audio.createGain();
      output.gain.value = muted ? 0 : 1;
      output.connect(audio.destination);
    }
    if (audio.state === 'suspended') audio.resume();
  } catch (e) {
    audio = null;  // no sound is no reason to stop
    output = null;
  }
}

const kanalsimHost = withKeyWake({
  frames: 0,
  keyNames: new Set(),
  firstFrameMs: null,
  firstFrame: null,  // kept for the page's tests
  endedWith: null,
  tonesStarted: 0,

  // Only the changed rows are drawn; the first frame brings all of them.
  show(bytes, width, height, firstRow, rows) {
    const pixels = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
    context.putImageData(new ImageData(pixels, width, height), 0, 0, 0, firstRow, width, rows);
    if (this.firstFrameMs === null) {
      this.firstFrameMs = performance.now();
      this.firstFrame = pixels.slice();
    }
    this.frames++;
  },

  // A soft square wave; the program waits out the tone itself.
  tone(hz, seconds) {
    if (muted || !audio || audio.state !== 'running' || seconds <= 0 || hz < 20 || hz > 20000) return;
    const now = audio.currentTime;
    // Back to back with the tone before, unless that one is long over.
    let start = Math.max(now, nextToneStart);
    if (start - now > 0.2) start = now;
    const ramp = Math.min(0.004, seconds / 2);
    const level = 0.08;
    const osc = audio.createOscillator();
    const gain = audio.createGain();
    osc.type = 'square';
    osc.frequency.value = hz;
    gain.gain.setValueAtTime(0, start);
    gain.gain.linearRampToValueAtTime(level, start + ramp);
    gain.gain.setValueAtTime(level, start + seconds - ramp);
    gain.gain.linearRampToValueAtTime(0, start + seconds);
    osc.connect(gain).connect(output);
    osc.start(start);
    osc.stop(start + seconds + 0.01);
    nextToneStart = start + seconds;
    this.tonesStarted++;
  },

  // The mute switch: silences tones that play and those to come.
  setMuted(on) {
    muted = on;
    if (output) output.gain.value = on ? 0 : 1;
    const button = document.getElementById('mute');
    button.setAttribute('aria-pressed', String(on));
    button.textContent = on ? 'Ton: aus' : 'Ton: an';
  },
  get muted() { return muted; },
  outputLevel() { return output ? output.gain.value : null; },

  // The program's own list of the named keys it takes.
  setKeyNames(names) { this.keyNames = new Set(names.split(' ')); },

  // The program's answer to the netlist button: the file, or why not.
  netlistAnswers: 0,
  netlistReady(designed, text, refusal) {
    this.netlistAnswers++;
    if (!designed) showNote('Noch keine Netzliste: zuerst eine Schaltung berechnen.');
    else if (!text) showNote('Netzliste nicht gespeichert: ' + refusal);
    else download(new Blob([text], { type: 'text/plain' }), fileName(new Date(), '.cir'));
  },

  ended(error) {
    this.endedWith = error || '';
    document.getElementById('ended-text').textContent =
      error ? 'Das Programm ist mit einem Fehler beendet: ' + error : 'Das Programm ist beendet.';
    document.getElementById('ended').hidden = false;
    document.getElementById('restart').focus();
  },
});

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onAbort(what) { kanalsimHost.ended(String(what)); },
};

function modifierBits(e) {
  let bits = (e.ctrlKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.metaKey ? 4 : 0);
  // AltGr (Ctrl+Alt on Windows) and a Mac's Option type text.
  const altGraph = e.getModifierState && e.getModifierState('AltGraph');
  if (altGraph || (isMac && e.altKey && !e.ctrlKey && !e.metaKey)) bits |= 8;
  return bits;
}

function codePointOf(name) {
  const chars = Array.from(name);
  return chars.length === 1 ? name.codePointAt(0) : -1;
}

function onKeyDown(e) {
  // Only while the program has the keyboard: buttons keep their own keys.
  if (document.activeElement !== canvas && document.activeElement !== document.body) return;
  startAudio();
  if (e.isComposing || kanalsimHost.endedWith !== null) return;
  // F9 saves the netlist, as in the desktop window; the program never sees it.
  if (e.key === 'F9') {
    e.preventDefault();
    if (!e.repeat) wishNetlist();
    return;
  }
  const key = { name: e.key, codePoint: codePointOf(e.key), modifiers: modifierBits(e) };
  kanalsimHost.pushKey(key);
  // A key the program takes must not also scroll, move the focus or open
  // help; shortcuts stay the browser's (the program ignores them too).
  const text = key.codePoint >= 0 && ((key.modifiers & 8) !== 0 || (key.modifiers & 7) === 0);
  if (text || kanalsimHost.keyNames.has(e.key)) e.preventDefault();
}
window.addEventListener('keydown', onKeyDown);
canvas.addEventListener('pointerdown', () => { startAudio(); canvas.focus(); });

// Whole multiples of the device pixels keep every pixel crisp.
function fitCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const area = stage.getBoundingClientRect();
  const scale = Math.max(1, Math.floor(Math.min(area.width * ratio / 640, area.height * ratio / 480)));
  canvas.style.width = (640 * scale / ratio) + 'px';
  canvas.style.height = (480 * scale / ratio) + 'px';
}
window.addEventListener('resize', fitCanvas);
document.addEventListener('fullscreenchange', () => { fitCanvas(); canvas.focus(); });
fitCanvas();

document.getElementById('fullscreen').addEventListener('click', () => {
  if (document.fullscreenElement) document.exitFullscreen();
  else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => canvas.focus());
  canvas.focus();
});

function fileName(date, extension) {
  const two = (n) => String(n).padStart(2, '0');
  return 'kanalsim-' + date.getFullYear() + two(date.getMonth() + 1) + two(date.getDate()) + '-' +
         two(date.getHours()) + two(date.getMinutes()) + two(date.getSeconds()) + extension;
}

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// A short note over the picture, gone after a few seconds.
let noteTimer = null;
function showNote(text) {
  const note = document.getElementById('note');
  note.textContent = text;
  note.hidden = false;
  clearTimeout(noteTimer);
  noteTimer = setTimeout(() => { note.hidden = true; }, 5000);
}

document.getElementById('save').addEventListener('click', () => {
  const name = fileName(new Date(), '.png');
  canvas.toBlob((blob) => { if (blob) download(blob, name); }, 'image/png');
  canvas.focus();
});

// The program answers at its next look for keys, which the wish hastens.
function wishNetlist() {
  if (kanalsimHost.endedWith !== null) showNote('Das Programm ist beendet: keine Netzliste mehr.');
  else kanalsimHost.wishNetlist();
}
document.getElementById('netlist').addEventListener('click', () => {
  wishNetlist();
  canvas.focus();
});

document.getElementById('mute').addEventListener('click', () => {
  kanalsimHost.setMuted(!muted);
  canvas.focus();
});

document.getElementById('restart').addEventListener('click', () => location.reload());
canvas.focus();

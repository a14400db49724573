// The page around the program: shows its frames on the canvas, hands it the
// keys, plays its tones, and saves screenshots and the design's netlist.
// kanalsim-wake.js comes first; kanalsim-start.js then starts the program.
'use strict';

const canvas = document.getElementById('screen');
const stage = document.getElementById('stage');
const screenContext = canvas.getContext('2d');
// The program's own 640 x 480 picture; the canvas shows it scaled.
const frame = document.createElement('canvas');
frame.width = 640;
frame.height = 480;
const frameContext = frame.getContext('2d');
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

  startFailure: null,  // why the program did not start (kanalsim-start.js)

  // Only the changed rows are drawn; the first frame brings all of them.
  show(bytes, width, height, firstRow, rows) {
    const pixels = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
    frameContext.putImageData(new ImageData(pixels, width, height), 0, 0, 0, firstRow, width, rows);
    if (this.firstFrameMs === null) {
      this.firstFrameMs = performance.now();
      this.firstFrame = pixels.slice();
    }
    this.frames++;
    paintSoon();
  },
  // The program's picture as RGBA, 640 x 480, for the page's tests.
  framePixels() { return frameContext.getImageData(0, 0, 640, 480).data; },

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
    // Before the first frame the program has not started: say why.
    if (error && this.frames === 0) {
      failStart({ kind: 'exception', detail: error });
      return;
    }
    this.endedWith = error || '';
    document.getElementById('ended-text').textContent =
      error ? 'Das Programm ist mit einem Fehler beendet: ' + error : 'Das Programm ist beendet.';
    document.getElementById('ended').hidden = false;
    document.getElementById('restart').focus();
  },
});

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

// What the program is handed for a key: the same from a keyboard and from
// the key bar (kanalsim-keys.js).
function programKey(name, modifiers) {
  return { name, codePoint: codePointOf(name), modifiers };
}

function pressProgramKey(key) {
  startAudio();
  // The simulator is large: it loads when the learner first asks for it.
  if (key.name === 'F8') kanalsimSimulator.prepare();
  if (kanalsimHost.endedWith === null) kanalsimHost.pushKey(key);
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
  const key = programKey(e.key, modifierBits(e));
  pressProgramKey(key);
  // A key the program takes must not also scroll, move the focus or open
  // help; shortcuts stay the browser's (the program ignores them too).
  const text = key.codePoint >= 0 && ((key.modifiers & 8) !== 0 || (key.modifiers & 7) === 0);
  if (text || kanalsimHost.keyNames.has(e.key)) e.preventDefault();
}
window.addEventListener('keydown', onKeyDown);
canvas.addEventListener('pointerdown', () => { startAudio(); canvas.focus(); });

// The canvas takes the largest 4:3 area of the stage, one canvas pixel per
// device pixel. The picture is first scaled by a whole number, each pixel a
// crisp square, and only the rest of the way smoothly: exact where a whole
// number fills the area. Scaling up to the next whole number and then
// smoothly down blends fewer pixels than scaling up smoothly from the one
// below (the main menu at 869 x 652: 3.6 % of the pixels against 6.3 %; at
// 1400 x 1050: 2.1 % against 3.2 %) and keeps one-pixel strokes crisper.
const prescaled = document.createElement('canvas');
const prescaledContext = prescaled.getContext('2d');
let wholeScale = 1;
let paintPending = false;

function largest4by3(width, height) {
  if (width * 3 <= height * 4) return { width, height: Math.round(width * 3 / 4) };
  return { width: Math.round(height * 4 / 3), height };
}

// Placed on whole device pixels too: a canvas between two would be resampled.
function fitCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const area = stage.getBoundingClientRect();
  const width = Math.max(1, Math.floor(area.width * ratio));
  const height = Math.max(1, Math.floor(area.height * ratio));
  const size = largest4by3(width, height);
  wholeScale = Math.max(1, Math.ceil(Math.min(size.width / 640, size.height / 480) - 1e-9));
  if (canvas.width !== size.width || canvas.height !== size.height) {
    canvas.width = size.width;
    canvas.height = size.height;
  }
  if (prescaled.width !== 640 * wholeScale) {
    prescaled.width = 640 * wholeScale;
    prescaled.height = 480 * wholeScale;
  }
  canvas.style.width = (size.width / ratio) + 'px';
  canvas.style.height = (size.height / ratio) + 'px';
  canvas.style.left = (Math.floor((width - size.width) / 2) / ratio) + 'px';
  canvas.style.top = (Math.floor((height - size.height) / 2) / ratio) + 'px';
  paint();
}

function paint() {
  paintPending = false;
  const exact = canvas.width === prescaled.width && canvas.height === prescaled.height;
  let source = frame;
  if (wholeScale > 1 && !exact) {
    prescaledContext.imageSmoothingEnabled = false;
    prescaledContext.drawImage(frame, 0, 0, prescaled.width, prescaled.height);
    source = prescaled;
  }
  screenContext.imageSmoothingEnabled = !exact;
  // Bilinear: a wider filter would blend more of the neighbouring pixels.
  screenContext.imageSmoothingQuality = 'low';
  screenContext.drawImage(source, 0, 0, canvas.width, canvas.height);
}

// The program may show many frames between two of the screen's.
function paintSoon() {
  if (paintPending) return;
  paintPending = true;
  requestAnimationFrame(paint);
}

new ResizeObserver(fitCanvas).observe(stage);
window.addEventListener('resize', fitCanvas);  // the device pixel ratio (zoom)
document.addEventListener('fullscreenchange', () => { fitCanvas(); canvas.focus(); });
fitCanvas();

document.getElementById('fullscreen').addEventListener('click', () => {
  if (document.fullscreenElement) document.exitFullscreen();
  else if (stage.requestFullscreen) {
    // With the key bar the whole page goes full screen: the picture alone has no keys.
    const keys = document.getElementById('keys');
    const whole = keys && !keys.hidden ? document.documentElement : stage;
    whole.requestFullscreen().catch(() => canvas.focus());
  }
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
  frame.toBlob((blob) => { if (blob) download(blob, name); }, 'image/png');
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

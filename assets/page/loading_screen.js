// The edition's loading screen, which the page shows since the program cannot draw before it has arrived.

const DASH_WIDTH = 20;
/** Between the loading line and either edge of a window too narrow for it. */
const TEXT_MARGIN = 12;

/** The phone's bar: a tenth in each of the first six frames (page.css), three tenths over the download, and the rest
 * when the program has made its root object and shown its splash screen. */
const FRAME_STEPS = 0.6;
const DOWNLOAD_STEP = 0.3;

const loading = document.getElementById('loading');
const band = document.getElementById('band');
const dashes = document.getElementById('dashes');
const bar = loading.querySelector('.bar');
const line = loading.querySelector('.loading-text, .bar');

/** Whether the splash screen has been drawn under the phone's full bar. */
let hasDrawnUnderBar = false;

export function prepare(dotsPerInch) {
  loading.style.setProperty('--dots-per-inch', dotsPerInch);
  loading.style.setProperty('--pixel-ratio', devicePixelRatio);
  fitLine();
  addEventListener('resize', fitLine);
}

/** At the size of page.css where the window is wide enough for the line, and smaller where it is not. */
function fitLine() {
  line.style.fontSize = '';
  const text = document.createRange();
  text.selectNodeContents(line);
  const width = text.getBoundingClientRect().width, room = loading.clientWidth - 2 * TEXT_MARGIN;
  if (width > room) line.style.fontSize = `${parseFloat(getComputedStyle(line).fontSize) * Math.max(0, room) / width}px`;
}

/** The web edition's road, in which only whole dashes show, or the phone's bar. */
export function showProgress(share) {
  if (bar) return fillBar(FRAME_STEPS + DOWNLOAD_STEP * share);
  const dashCount = Math.ceil((loading.clientWidth * share - DASH_WIDTH) / (2 * DASH_WIDTH));
  band.style.width = `${100 * share}%`;
  dashes.style.width = `${Math.max(0, 2 * dashCount - 1) * DASH_WIDTH}px`;
}

/** The program has run its start-up as far as its splash screen. */
export function showStarted() {
  if (bar) fillBar(1);
}

/** After each frame that has been drawn. The web edition's screen goes at once; the phone's stays over the splash
 * screen for one more frame, so that its full bar is seen. */
export function onDrawn() {
  if (bar && !hasDrawnUnderBar) {
    hasDrawnUnderBar = true;
    return;
  }
  remove();
}

export function remove() {
  removeEventListener('resize', fitLine);
  loading.remove();
}

function fillBar(share) {
  bar.style.setProperty('--progress', Math.min(1, share));
}

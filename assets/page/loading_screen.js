// The edition's loading screen, which the page shows since the program cannot draw before it has arrived.

const DASH_WIDTH = 20;

const loading = document.getElementById('loading');
const band = document.getElementById('band');
const dashes = document.getElementById('dashes');

export function prepare(dotsPerInch) {
  loading.style.setProperty('--dots-per-inch', dotsPerInch);
  loading.style.setProperty('--pixel-ratio', devicePixelRatio);
}

/** The web edition's road, in which only whole dashes show. The mobile edition's bar takes no notice. */
export function showProgress(share) {
  if (!band) return;
  const dashCount = Math.ceil((loading.clientWidth * share - DASH_WIDTH) / (2 * DASH_WIDTH));
  band.style.width = `${100 * share}%`;
  dashes.style.width = `${Math.max(0, 2 * dashCount - 1) * DASH_WIDTH}px`;
}

export function remove() {
  loading.remove();
}

// What the program asks of the device.

/** Whether it is a phone or a tablet, as far as a page can tell. */
export function isHandheld() {
  return matchMedia('(pointer: coarse)').matches;
}

/** In CSS pixels, whose true size no browser tells; the densities are those that the systems aim at. */
export function describeScreen() {
  return {
    width: screen.width,
    height: screen.height,
    dotsPerInch: isHandheld() ? 160 : 96,
    supportsTouch: navigator.maxTouchPoints > 0,
  };
}

export function openUrl(url) {
  open(url, '_blank', 'noopener');
}

export function canVibrate() {
  return Boolean(navigator.vibrate);
}

export function vibrate(milliseconds) {
  // Before the first finger has been lifted the browser refuses, with an error in the console.
  if (!(navigator.userActivation?.hasBeenActive ?? true)) return;
  try {
    navigator.vibrate?.(milliseconds);
  } catch (error) {
    console.log(`Cannot vibrate: ${error}`); // the collision goes on all the same
  }
}

export function copy(text) {
  navigator.clipboard?.writeText(text).catch(error => console.log(`Cannot copy: ${error}`));
}

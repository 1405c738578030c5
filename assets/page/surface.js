// The canvas, which fills the window with one pixel for each of the device's.

import {isHandheld} from './device.js';

export class Surface {
  /** In CSS pixels. */
  width = 0;
  height = 0;

  #canvas;
  #textEntry;
  #pixelRatio = 0;
  #isUnderKeyboard = false;

  constructor(canvas, textEntry) {
    this.#canvas = canvas;
    this.#textEntry = textEntry;
    this.followWindow();
  }

  /** Returns whether anything has changed, in which case the canvas is blank until it is drawn again. */
  followWindow() {
    const {clientWidth: width, clientHeight: windowHeight} = document.body;
    // Some browsers take an on-screen keyboard's room from the window, and give it back a while after the typing.
    const mayBeKeyboard = this.#isUnderKeyboard || (this.#textEntry.isActive && isHandheld());
    this.#isUnderKeyboard = mayBeKeyboard && width === this.width && windowHeight < this.height;
    const height = this.#isUnderKeyboard ? this.height : windowHeight;
    if (width === this.width && height === this.height && devicePixelRatio === this.#pixelRatio) return false;

    this.width = width;
    this.height = height;
    this.#pixelRatio = devicePixelRatio;
    this.#canvas.width = Math.round(width * devicePixelRatio);
    this.#canvas.height = Math.round(height * devicePixelRatio);
    Object.assign(this.#canvas.style, {width: `${width}px`, height: `${height}px`});
    return true;
  }

  enterFullScreen() {
    if (document.fullscreenElement) return;
    document.documentElement.requestFullscreen?.().catch(error => console.log(`No full screen: ${error}`));
  }

  setCursor(name) {
    this.#canvas.style.cursor = name;
  }
}

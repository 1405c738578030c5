// One user's visit to a page: acts through the browser's own input, and looks through the page's view and state.
// A visit fails its test if the page logs an error or asks for anything outside its folder.

import assert from 'node:assert/strict';
import path from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {BUILD, SITE, browser, interceptions} from './site.js';

const PATIENCE = 120_000; // milliseconds

export const DESKTOP = {folder: 'site/study/', device: {viewport: {width: 1024, height: 600}}};
export const PHONE = {
  folder: 'site/sim/',
  device: {viewport: {width: 800, height: 380}, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
};

/** Runs in the page: animation frames then come only from `display.refresh`. */
function stopTheDisplay() {
  let waiting = [];
  window.requestAnimationFrame = callback => waiting.push(callback);
  window.display = {
    time: 0,
    refresh(count, rate) {
      for (let i = 0; i < count; ++i) {
        this.time += 1000 / rate;
        for (const callback of waiting.splice(0)) callback(this.time);
      }
    },
  };
}

/** Waits until `look` gives something, and returns that. */
export async function eventually(look, what = look) {
  for (const deadline = Date.now() + PATIENCE; Date.now() < deadline; await sleep(10)) {
    const found = await look();
    if (found) return found;
  }
  assert.fail(`Never came true: ${what}`);
}

/**
 * `prepare` runs in the page before its scripts. Unless `isRealTime`, frames run only when the test asks for them. A
 * visit in the `context` of another is a second tab of the same browser.
 */
export async function visit(test, {folder, device, prepare, context, isRealTime = false, expectsErrors = false}) {
  context ??= await browser.newContext(device);
  context.setDefaultTimeout(PATIENCE);
  const page = await context.newPage();
  const visitor = new Visitor(page, await context.newCDPSession(page), SITE + folder, device.hasTouch);
  const errors = [];
  page.on('console', message => (message.type() === 'error' ? errors : visitor.log).push(message.text()));
  page.on('pageerror', error => errors.push(error.stack));
  page.on('request', request => request.url().startsWith(SITE + folder) || errors.push(request.url()));
  test.after(async () => {
    interceptions.clear();
    await context.close();
    errors.push(...visitor.log.filter(line => /^Unhandled error|INVALID_/.test(line)));
    if (!expectsErrors) assert.deepEqual(errors, []);
  });
  if (!isRealTime) await page.addInitScript(stopTheDisplay);
  if (prepare) await page.addInitScript(prepare);
  await page.goto(visitor.address, {waitUntil: 'commit'});
  return visitor;
}

/** A visit that has got as far as the game screen. */
export async function play(test, options) {
  const visitor = await visit(test, options);
  await visitor.start();
  return visitor;
}

/** Whether the lot lies in the stage and fills it across or from top to bottom. */
function isWhole(lot, stage) {
  const tolerance = 1e-6;
  return lot.x > -tolerance && lot.y > -tolerance && lot.x + lot.w < stage.width + tolerance &&
         lot.y + lot.h < stage.height + tolerance && Math.min(stage.width - lot.w, stage.height - lot.h) < tolerance;
}

class Visitor {
  /** The console's lines, apart from the errors. */
  log = [];

  #fingers = new Map();

  constructor(page, devTools, address, isPhone) {
    Object.assign(this, {page, devTools, address, isPhone});
  }

  // Time

  /** Refreshes the display that many times; in real time it does nothing. */
  frames(count = 1, rate = 60) {
    return this.page.evaluate(([count, rate]) => window.display?.refresh(count, rate), [count, rate]);
  }

  /** Runs frames until `look` gives something. At a low rate, since drawing is what takes the time. */
  until(look, what = look) {
    return eventually(async () => await look() || void await this.frames(3, 15), what);
  }

  untilState(holds) {
    return this.until(async () => {
      const state = await this.state();
      return holds(state) && state;
    }, holds);
  }

  setHidden(isHidden) {
    return this.page.evaluate(value => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, isHidden);
  }

  // Looking

  state() {
    return this.page.evaluate(() => quillane.state());
  }

  /** The texts or pictures of that name, each with its middle in CSS pixels as `at`. */
  async findAll(name) {
    const [items, scale] = await this.page.evaluate(() => {
      const {clientWidth, clientHeight} = document.getElementById('stage');
      return [quillane.view().items, document.title === 'Quillane Sim' ? clientWidth / 1024 : clientHeight / 600];
    });
    const matches = text => name instanceof RegExp ? name.test(text) : text === name;
    return items.filter(item => matches(item.text ?? item.texture))
        .map(item => ({...item, at: {x: (item.x + item.w / 2) * scale, y: (item.y + item.h / 2) * scale}}));
  }

  async shows(name) {
    return (await this.findAll(name)).length > 0;
  }

  /** Waits for it; of several, the topmost unless told otherwise. */
  see(name, index = -1) {
    return this.until(async () => (await this.findAll(name)).at(index), `${name} shows`);
  }

  /** Leaves a picture of the next frame in build/browser/screenshots/, for people to look at. */
  async screenshot(name) {
    await this.frames();
    await this.page.screenshot({path: path.join(BUILD, `screenshots/${name}.png`)});
  }

  // Acting

  async loaded() {
    await eventually(() => this.page.evaluate(() => 'quillane' in window).catch(() => false));
    await this.frames();
  }

  async start() {
    await this.loaded();
    await this.press('Start');
    await this.see('Truck');
  }

  async reload() {
    await this.page.reload();
    await this.start();
  }

  async press(name, index) {
    await this.pressAt((await this.see(name, index)).at);
  }

  async pressAt({x, y}) {
    await (this.isPhone ? this.page.touchscreen.tap(x, y) : this.page.mouse.click(x, y));
    await this.frames(4, 15); // lists and dialogs ignore what follows their opening too closely
  }

  /** Puts a finger down, or moves it. */
  async touch(id, {x, y}) {
    const type = this.#fingers.has(id) ? 'touchMove' : 'touchStart';
    this.#fingers.set(id, {id, x, y});
    await this.devTools.send('Input.dispatchTouchEvent', {type, touchPoints: [...this.#fingers.values()]});
  }

  async liftFingers() {
    this.#fingers.clear();
    await this.devTools.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  /**
   * Drives forwards and to the left, by two keys or two fingers, and returns the state at the collision. With a
   * viewport to turn to, the window takes that size once the rig is under way.
   */
  async driveIntoObstacle(turnTo) {
    const keys = this.isPhone ? [] : ['ArrowUp', 'ArrowLeft'];
    for (const key of keys) await this.page.keyboard.down(key);
    if (this.isPhone) {
      const [{at: pedal}, {at: wheel}] = [await this.see('GasPedalIcon'), await this.see('SteeringIcon')];
      await this.touch(1, pedal);
      await this.touch(2, wheel);
      await this.touch(1, {...pedal, y: pedal.y - 120});
      await this.touch(2, {...wheel, y: wheel.y + 120});
    }
    const underWay = await this.untilState(({tractor}) => tractor.speed > 0 && tractor.steer < 0);
    if (turnTo) {
      await this.page.setViewportSize(turnTo);
      const turned = await this.untilState(({lot}) => isWhole(lot, this.stageOf(turnTo)));
      assert.equal(turned.scale, underWay.scale, 'the lot is laid out anew in mid-drive');
    }
    const state = await this.untilState(({contact}) => contact);
    for (const key of keys) await this.page.keyboard.up(key);
    if (this.isPhone) await this.liftFingers();
    return state;
  }

  /** The size of the stage on a viewport of that size, rounded as the program rounds it. */
  stageOf({width, height}) {
    return this.isPhone ? {width: 1024, height: Math.trunc(600 * (height / width / (600 / 1024)))}
                        : {width: Math.trunc(1024 * (width / height / (1024 / 600))), height: 600};
  }

  /** Whether the lot that `state` tells of shows whole on this window, as large as it allows. */
  showsTheWholeLot({lot}) {
    return isWhole(lot, this.stageOf(this.page.viewportSize()));
  }

  /** From a drive to the dialog that asks for the name of its replay. */
  async openNameDialog() {
    await this.press('Save Replay');
    await this.press('1. Save new recording...');
    await this.until(() => this.page.evaluate(() => document.activeElement.id === 'text-entry'));
  }

  /** From the setup view, into the first slot. The file is a path, or a name, a type and a buffer. */
  async importReplay(file) {
    await this.press('Replays');
    const [chooser] = await Promise.all([this.page.waitForEvent('filechooser'), this.press('ImportIcon', 0)]);
    await chooser.setFiles(file);
  }
}

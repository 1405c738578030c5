// The loading screens, the canvas and the pace of the frames.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {interceptions} from './support/site.js';
import {DESKTOP, PHONE, eventually, play, visit} from './support/visitor.js';

/** Has the server send the first half of the program, and returns what sends the rest. */
function holdBackTheProgram() {
  let release;
  const released = new Promise(resolve => release = resolve);
  interceptions.set('program.wasm', async (response, contents) => {
    response.write(contents.subarray(0, contents.length >> 1));
    await released;
    response.end(contents.subarray(contents.length >> 1));
  });
  return release;
}

test('the band follows the download, and stays until the first picture is drawn', async t => {
  const release = holdBackTheProgram();
  const user = await visit(t, DESKTOP);
  const share = async () => (await user.page.locator('#band').boundingBox()).width / 1024;
  await eventually(async () => await share() > 0.49);
  assert.ok(await share() < 0.52);
  await user.screenshot('study-loading');

  release();
  await eventually(() => user.page.evaluate(() => 'quillane' in window));
  assert.equal(await share(), 1);
  await user.frames();
  assert.equal(await user.page.locator('#loading').count(), 0);
  assert.ok(await user.shows('Start'));
});

test("the phone's bar follows the download and the start-up, and is seen full over the splash screen", async t => {
  const release = holdBackTheProgram();
  const user = await visit(t, PHONE);
  const isComplete = () => document.images[0]?.complete && document.getAnimations().length === 0;
  const share = () => user.page.evaluate(() => {
    const bar = document.querySelector('#loading .bar');
    return bar && parseFloat(getComputedStyle(bar).backgroundSize) / 100;
  });
  await eventually(() => user.page.evaluate(isComplete));
  const halfway = await eventually(async () => await share() > 0.6 && await share());
  assert.ok(halfway < 0.9, `${halfway}`);
  await user.screenshot('sim-loading');

  release();
  await eventually(() => user.page.evaluate(() => 'quillane' in window));
  assert.equal(await share(), 1);
  await user.screenshot('sim-loading-full');
  assert.equal(await share(), 1);
  await user.frames();
  assert.equal(await user.page.locator('#loading').count(), 0);
  assert.ok(await user.shows('Start') && !await user.shows('Loading...'));
});

test('the loading line fits a narrow window', async t => {
  for (const [options, name] of [[DESKTOP, 'study'], [PHONE, 'sim']]) {
    const release = holdBackTheProgram();
    const user = await visit(t, {...options, device: {...options.device, viewport: {width: 240, height: 600}}});
    const {left, right} = await eventually(() => user.page.evaluate(() => {
      const loading = document.getElementById('loading');
      if (!loading.style.getPropertyValue('--pixel-ratio')) return null; // not yet prepared
      const line = document.createRange();
      line.selectNodeContents(loading.querySelector('p'));
      const {left, right} = line.getBoundingClientRect();
      return {left, right};
    }));
    assert.ok(left >= 0 && right <= 240, `${left} to ${right}`);
    await user.screenshot(`${name}-loading-narrow`);
    release();
  }
});

test('a page that cannot run says why', async t => {
  const withoutWebGl = await visit(t, {...DESKTOP, prepare: () => HTMLCanvasElement.prototype.getContext = () => null});
  await withoutWebGl.page.getByText('Quillane Study needs WebGL').waitFor();

  interceptions.set('Presets.xml', response => response.writeHead(404).end());
  const cutOff = await visit(t, {...PHONE, expectsErrors: true});
  await cutOff.page.getByText('Quillane Sim could not be loaded').waitFor();
});

test("the canvas fills the window in the device's pixels, through a turn and a change of ratio", async t => {
  const user = await play(t, PHONE);
  for (const [width, height, ratio] of [[380, 800, 2], [800, 380, 2], [800, 380, 1.5]]) {
    await user.devTools.send('Emulation.setDeviceMetricsOverride',
                             {width, height, deviceScaleFactor: ratio, mobile: true});
    const expected = String([width, height, width * ratio, height * ratio]);
    await user.until(async () => expected === await user.page.evaluate(() => {
      const canvas = document.getElementById('stage');
      return String([canvas.clientWidth, canvas.clientHeight, canvas.width, canvas.height]);
    }));
    const {at} = await user.see('SteeringIcon');
    assert.ok(at.x > 0.8 * width && at.x < width && at.y > 0.4 * height && at.y < height);
  }
});

test('Start stays within reach on a phone that is turned on its side', async t => {
  const user = await visit(t, {...PHONE, device: {...PHONE.device, viewport: {width: 380, height: 800}}});
  await user.loaded();
  await user.screenshot('sim-upright');
  await user.page.setViewportSize(PHONE.device.viewport);
  await user.until(() => user.page.evaluate(() => document.getElementById('stage').clientWidth === 800));
  await user.start();
});

test('the truck keeps its pace on any display, and does not leap after a hidden spell', async t => {
  const user = await play(t, DESKTOP);
  const place = async () => (await user.state()).tractor;
  const distance = (from, to) => Math.hypot(to.x - from.x, to.y - from.y);
  await user.page.keyboard.down('ArrowUp');
  await user.page.keyboard.press('1');
  await user.frames(60);
  const {speed} = await place();
  assert.ok(speed > 0);

  for (const rate of [60, 120, 144]) {
    const before = await place();
    await user.frames(rate, rate);
    const frames = distance(before, await place()) / speed;
    assert.ok(Math.abs(frames - 60) < 1.1, `${frames} frames in a second at ${rate} Hz`);
  }

  const before = await place();
  await user.setHidden(true);
  await user.page.evaluate(() => display.time += 60_000);
  await user.setHidden(false);
  await user.frames();
  assert.ok(distance(before, await place()) < 1.1 * speed);
  await user.untilState(({tractor, contact}) => tractor.speed === 0 && !contact); // the key has been let go
});

test('the picture comes back after the WebGL context was lost', async t => {
  const user = await play(t, DESKTOP);
  await user.press('Truck');
  await user.frames(30, 15);
  const before = await user.page.screenshot();

  const changeContext = (action, event) => user.page.evaluate(([action, event]) => new Promise(resolve => {
    const canvas = document.getElementById('stage');
    window.extension ??= canvas.getContext('webgl').getExtension('WEBGL_lose_context');
    canvas.addEventListener(event, () => setTimeout(resolve));
    extension[action]();
  }), [action, event]);
  await changeContext('loseContext', 'webglcontextlost');
  await user.frames(5);
  assert.ok(!before.equals(await user.page.screenshot()));
  await changeContext('restoreContext', 'webglcontextrestored');
  await user.frames();
  assert.ok(before.equals(await user.page.screenshot()));
});

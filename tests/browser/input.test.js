// The keyboard, the mouse, text entry and the phone's ways.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {DESKTOP, PHONE, eventually, play} from './support/visitor.js';

test('on the real clock: keys drive, shortcuts are left to the browser, and Enter gives full screen', async t => {
  const user = await play(t, {...DESKTOP, isRealTime: true});
  const {page} = user;
  await page.evaluate(() => addEventListener('keydown', event => window.wasPrevented = event.defaultPrevented));
  const isPrevented = async key => {
    await page.keyboard.press(key);
    return page.evaluate(() => wasPrevented);
  };
  for (const key of ['Alt+ArrowRight', 'Control+ArrowUp', 'Control+f', 'F6']) assert.ok(!await isPrevented(key), key);
  assert.equal((await user.state()).gameState, 'setup');
  for (const key of ['Space', 'PageDown', 'ArrowRight']) assert.ok(await isPrevented(key), key);

  await page.keyboard.down('ArrowUp');
  await user.untilState(({tractor}) => tractor.speed > 0);
  await page.keyboard.up('ArrowUp');
  await page.keyboard.press('Enter');
  await eventually(() => page.evaluate(() => document.fullscreenElement !== null));
});

test('a name is edited with the keys and the clipboard', async t => {
  const user = await play(t, DESKTOP);
  await user.driveIntoObstacle();
  await user.openNameDialog();
  const steps = [
    ['Control+A a a Space b', 'aa b'],
    ['Home ArrowRight a x', 'aaxa b'],
    ['Backspace Delete', 'aa b'],
    ['Shift+End Control+x', 'aa'],
    ['Home Control+v', ' baa'],
    ['Control+A Control+c End Control+v', ' baa baa'],
    ['Control+v Control+v Control+v Control+v Control+v Control+v Backspace z', ' baa baa baa baa baz'],
  ];
  for (const [keys, expected] of steps) {
    for (const key of keys.split(' ')) await user.page.keyboard.press(key);
    assert.ok(await user.shows(expected), `${keys} gives '${expected}'`);
    assert.equal(await user.page.inputValue('#text-entry'), expected);
  }
  await user.press('Cancel');
  assert.ok(await user.page.isHidden('#text-entry'));
});

test('the on-screen keyboard composes a name, and leaves the stage as it is', async t => {
  const user = await play(t, PHONE);
  await user.driveIntoObstacle();
  await user.openNameDialog();
  const compose = text => user.devTools.send('Input.imeSetComposition',
                                             {text, selectionStart: text.length, selectionEnd: text.length});
  const {at} = await user.see('OK');
  await user.page.setViewportSize({width: 800, height: 150});
  await eventually(() => user.page.evaluate(() => document.body.clientHeight === 150));
  await user.frames(2);
  assert.deepEqual((await user.see('OK')).at, at);
  await user.page.setViewportSize(PHONE.device.viewport);

  await user.page.keyboard.press('Control+A');
  for (const text of ['d', 'do', 'dokc']) await compose(text);
  await user.see('dokc');
  await user.page.keyboard.insertText('Dock 🚚 '); // the correction
  for (const text of ['t', 'tw', 'two']) {
    await compose(text);
    await user.frames();
  }
  await user.press('OK'); // with the last word still open
  await user.press('Replays');
  await user.see('1. Dock 🚚 two');
});

test('a vibrator that fails takes nothing from a collision', async t => {
  const user = await play(t, {...PHONE, prepare: () => navigator.vibrate = () => { throw new Error('Busy'); }});
  await user.driveIntoObstacle();
  await user.see('Collision');
});

test('a collision vibrates, and going back resets and closes before it leaves the page', async t => {
  const user = await play(t, {...PHONE, prepare: () => navigator.vibrate = length => window.vibration = length});
  const goBack = () => user.page.evaluate(() => history.back());
  const goBackAndStay = async () => {
    await user.page.evaluate(() => {
      window.steps = 0;
      onpopstate = () => ++steps;
    });
    await goBack();
    await eventually(() => user.page.evaluate(() => steps === 2));
  };
  await user.driveIntoObstacle();
  assert.equal(await user.page.evaluate(() => vibration), 100);
  assert.deepEqual(await user.page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
  await goBackAndStay();
  assert.equal((await user.state()).gameState, 'setup');

  await user.reload();
  await user.press('Replays');
  await goBackAndStay();
  assert.ok(!await user.shows('1. Empty...'));
  await goBack();
  await user.page.waitForURL('about:blank');
});

test('the size of the controls follows the size of the screen', async t => {
  const heightOn = async screen => {
    const user = await play(t, {...PHONE, device: {...PHONE.device, screen}});
    return (await user.see('Truck')).h;
  };
  assert.ok(await heightOn({width: 800, height: 380}) > await heightOn({width: 1280, height: 800}));
});

// A learner's whole way through each page.

import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {playNatively} from './support/native.js';
import {ROOT, interceptions} from './support/site.js';
import {DESKTOP, PHONE, play, visit} from './support/visitor.js';

const SAMPLE = path.join(ROOT, 'tests/data/hard-left.qlx');
const SHARP_DESKTOP = {...DESKTOP, device: {...DESKTOP.device, deviceScaleFactor: 2}};

async function endOfReplay(user) {
  await user.untilState(({replay}) => replay === 'finished');
  await user.frames(1, 15); // a hit is found in the frame after the last move
  return user.state();
}

function assertSamePlace(actual, expected) {
  for (const part of ['tractor', 'trailer', 'contact']) {
    for (const measure of ['x', 'y', 'rotation']) {
      const [found, wanted] = [actual, expected].map(state => state[part]?.[measure] ?? 0);
      assert.ok(Math.abs(found - wanted) < 1e-6, `${part}.${measure} is ${found} and not ${wanted}`);
    }
  }
}

for (const [name, kind] of [['study', SHARP_DESKTOP], ['sim', PHONE]]) {
  test(`${name}: start, drive, collide, save, reload, replay, export, import`, async t => {
    const user = await visit(t, kind);
    await user.loaded();
    await user.screenshot(`${name}-splash`);
    await user.start();
    await user.screenshot(`${name}-setup`);

    const collision = await user.driveIntoObstacle();
    await user.see('Collision');
    await user.screenshot(`${name}-collision`);
    await user.openNameDialog();
    await user.page.keyboard.press('Control+A');
    await user.page.keyboard.type('Zoë 1');
    await user.see('Zoë 1');
    await user.screenshot(`${name}-name`);
    await user.press('OK');
    await user.see('Truck');

    await user.reload();
    await user.press('Replays');
    await user.screenshot(`${name}-replays`);
    const [download] = await Promise.all([user.page.waitForEvent('download'), user.press('ExportIcon')]);
    assert.equal(download.suggestedFilename(), 'Zoë 1.qlx');
    await user.press('1. Zoë 1');
    assertSamePlace(await endOfReplay(user), collision);

    const friend = await play(t, kind);
    const buffer = readFileSync(await download.path());
    await friend.importReplay({name: 'sent.qlx', mimeType: 'application/octet-stream', buffer});
    assertSamePlace(await endOfReplay(friend), collision);
  });
}

// Besides the sample, a file of each edition that an earlier build wrote of a drive in whose course the window changed.
for (const [tool, kind, file] of [['script-web', DESKTOP, SAMPLE], ['script-mobile', PHONE, SAMPLE],
                                  ['script-web', DESKTOP, path.join(ROOT, 'tests/data/resized-web.qlx')],
                                  ['script-mobile', PHONE, path.join(ROOT, 'tests/data/resized-mobile.qlx')]]) {
  test(`${path.basename(file)} ends where ${tool} ends it`, async t => {
    const user = await play(t, kind);
    await user.importReplay(file);
    const inBrowser = await endOfReplay(user);
    assert.ok(inBrowser.tractor.rotation !== inBrowser.trailer.rotation);
    assertSamePlace(inBrowser, await playNatively(tool, kind.device.viewport, file));
  });
}

/** The kind of visit, on a window of that size. */
function sized(kind, width, height) {
  return {...kind, device: {...kind.device, viewport: {width, height}}};
}

// Each drive is made on one window, which is resized or turned in mid-drive, and replayed in both pages and natively by
// the other edition, all on windows of other sizes, where it shows whole. The first stands for a report: a trailer
// that stood at x 1053 on a wide window was driven through on a narrow one.
for (const [lot, recorder, turnTo, replayers, tool, window] of [
  ['90° Back-In', sized(DESKTOP, 1920, 1080), {width: 1280, height: 900},
   [sized(PHONE, 380, 800), sized(DESKTOP, 800, 600)], 'script-mobile', {width: 1024, height: 768}],
  ['45° Pull-Through', sized(PHONE, 800, 480), {width: 480, height: 800},
   [sized(DESKTOP, 2560, 1080), sized(PHONE, 1024, 768)], 'script-web', {width: 800, height: 600}],
  ['Parallel Parking', sized(PHONE, 360, 800), {width: 800, height: 360},
   [sized(DESKTOP, 1024, 600), sized(PHONE, 800, 380)], 'script-web', {width: 1280, height: 800}],
]) {
  const {width, height} = recorder.device.viewport;
  test(`a drive in ${lot} on ${width}x${height} ends alike in both editions on other windows`, async t => {
    const driver = await play(t, recorder);
    if (lot !== '90° Back-In') {
      for (const name of ['Lot', '90° Back-In', lot, 'Lot']) await driver.press(name);
    }
    const collision = await driver.driveIntoObstacle(turnTo);
    await driver.openNameDialog();
    await driver.press('OK');
    await driver.see('Truck');
    await driver.press('Replays');
    const [download] = await Promise.all([driver.page.waitForEvent('download'), driver.press('ExportIcon')]);
    const file = path.join(await mkdtemp(path.join(tmpdir(), 'quillane-')), 'Drive.qlx');
    await download.saveAs(file);
    t.after(() => rm(path.dirname(file), {recursive: true}));

    for (const replayer of replayers) {
      const friend = await play(t, replayer);
      const {width, height} = replayer.device.viewport;
      const picture = `replay-${lot.replace(/[^A-Za-z0-9]+/g, '')}-${replayer.folder.split('/')[1]}-${width}x${height}`;
      await friend.importReplay(file);
      await friend.untilState(({replay}) => replay === 'playing');
      assert.ok(friend.showsTheWholeLot(await friend.state()));
      await friend.screenshot(`${picture}-start`);
      const end = await endOfReplay(friend);
      assertSamePlace(end, collision);
      assert.ok(friend.showsTheWholeLot(end));
      await friend.screenshot(`${picture}-end`);
    }
    assertSamePlace(await playNatively(tool, window, file), collision);
  });
}

test('sim: a picture index that lacks the trailer and the contact marker costs only those two pictures', async t => {
  // A drive by touch in a page runs on the wall clock, so it is a replay that must end in the same place.
  const whole = await play(t, PHONE);
  await whole.importReplay(SAMPLE);
  const end = await endOfReplay(whole);
  interceptions.set('Atlas.xml', (response, contents) => response.end(
      String(contents).replace(/\s*<SubTexture name="(Trailer|CollisionDot)"[^>]*\/>/g, '')));
  const user = await play(t, PHONE);
  interceptions.clear();
  assert.ok((await user.driveIntoObstacle()).contact);
  await user.see('Collision');
  await user.see('RoundButton');
  assert.ok(!await user.shows('Trailer') && !await user.shows('CollisionDot'));
  await user.screenshot('sim-without-trailer');
  await user.press('Reset');
  await user.importReplay(SAMPLE);
  assertSamePlace(await endOfReplay(user), end);
});

test('a file that is no replay is refused, and a cancelled picker does nothing', async t => {
  const user = await play(t, DESKTOP);
  await user.importReplay([]);
  await user.page.locator('input[type=file]').waitFor({state: 'detached'});
  await user.press('Replays');
  assert.ok(!await user.shows('Import error'));

  await user.importReplay({name: 'notes.qlx', mimeType: 'text/plain', buffer: Buffer.from('Not a replay')});
  await user.see('Import error');
});

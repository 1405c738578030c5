// A learner's whole way through each page.

import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {playNatively} from './support/native.js';
import {ROOT} from './support/site.js';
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

for (const [tool, kind] of [['script-web', DESKTOP], ['script-mobile', PHONE]]) {
  test(`the sample replay ends where ${tool} ends it`, async t => {
    const user = await play(t, kind);
    await user.importReplay(SAMPLE);
    const inBrowser = await endOfReplay(user);
    assert.ok(inBrowser.tractor.rotation !== inBrowser.trailer.rotation);
    assertSamePlace(inBrowser, await playNatively(tool, kind.device.viewport, SAMPLE));
  });
}

test('a file that is no replay is refused, and a cancelled picker does nothing', async t => {
  const user = await play(t, DESKTOP);
  await user.importReplay([]);
  await user.page.locator('input[type=file]').waitFor({state: 'detached'});
  await user.press('Replays');
  assert.ok(!await user.shows('Import error'));

  await user.importReplay({name: 'notes.qlx', mimeType: 'text/plain', buffer: Buffer.from('Not a replay')});
  await user.see('Import error');
});

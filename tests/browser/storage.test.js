// The store in IndexedDB, and what happens where that fails.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {DESKTOP, PHONE, play} from './support/visitor.js';

/** Runs in the page: puts the given blocks, and resolves to all of them as texts. */
function exchangeBlocks([databaseName, puts = {}]) {
  return new Promise(resolve => {
    indexedDB.open(databaseName).onsuccess = ({target: {result: database}}) => {
      const transaction = database.transaction('blocks', 'readwrite');
      const store = transaction.objectStore('blocks');
      for (const [name, text] of Object.entries(puts)) store.put(new TextEncoder().encode(text), name);
      const [names, blocks] = [store.getAllKeys(), store.getAll()];
      transaction.oncomplete = () => resolve(Object.fromEntries(
          names.result.map((name, index) => [name, new TextDecoder().decode(blocks.result[index])])));
      database.close();
    };
  });
}

async function trySaving(user) {
  await user.driveIntoObstacle();
  await user.openNameDialog();
  await user.press('OK');
}

test('a change that was not yet due is written when the page is hidden', async t => {
  const user = await play(t, DESKTOP);
  const stored = async () => (await user.page.evaluate(exchangeBlocks, ['quillane-web'])).Orvessa;
  await user.page.keyboard.press('ArrowUp');
  await user.frames(15, 15);
  const before = await stored();
  await user.page.keyboard.press('2');
  assert.equal(await stored(), before);
  await user.setHidden(true);
  assert.notEqual(await stored(), before);
});

test('a damaged store is set aside, in the database of its own edition', async t => {
  const user = await play(t, PHONE);
  await user.setHidden(true);
  await user.page.evaluate(exchangeBlocks, ['quillane-mobile', {Orvessa: 'damaged', 'Orvessa.unreadable-1': 'older'}]);
  await user.reload();
  await user.setHidden(true);
  const {Orvessa: fresh, ...others} = await user.page.evaluate(exchangeBlocks, ['quillane-mobile']);
  assert.deepEqual(others, {'Orvessa.unreadable-1': 'older', 'Orvessa.unreadable-2': 'damaged'});
  assert.match(fresh, /checksum/);
});

test('a replay beyond the quota shows the saving error, late as it comes', async t => {
  const user = await play(t, {...DESKTOP, prepare: () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function(value, key) {
      // A second entry under the key aborts the transaction afterwards, as a full disk does.
      if (window.isFull) this.add(value, key);
      return put.call(this, value, key);
    };
  }});
  await user.setHidden(true);
  await user.setHidden(false);
  await user.page.evaluate(() => window.isFull = true);
  await trySaving(user);
  await user.see(/^Unable to save/);
});

test('without storage the game runs, and says that it cannot save', async t => {
  const user = await play(t, {...DESKTOP, prepare: () => Object.defineProperty(window, 'indexedDB', {
    get() {
      throw new DOMException('Blocked', 'SecurityError');
    },
  })});
  await trySaving(user);
  await user.see(/^Unable to save/);
});

/** Two tabs of one page, each told whether it is in front as a browser tells it. */
async function twoTabs(t) {
  const first = await play(t, DESKTOP);
  return [first, await play(t, {...DESKTOP, context: first.page.context()})];
}

/** A tab that the other has written behind its back starts afresh. */
async function turnTo(user, other) {
  await other.setHidden(true);
  const loaded = user.page.waitForEvent('load', {timeout: 60_000});
  await user.setHidden(false);
  // The reload may come before the answer does.
  if (await user.page.evaluate(() => quillane.resumed()).catch(() => true)) {
    await loaded;
    await user.start();
  } else {
    loaded.catch(() => {}); // no reload was to come
  }
}

async function saveInto(user, row, name) {
  await user.driveIntoObstacle();
  await user.press('Save Replay');
  await user.press(row);
  await user.until(() => user.page.evaluate(() => document.activeElement.id === 'text-entry'));
  await user.page.keyboard.type(name);
}

/** Waits for the writes that the tab has begun: the database lets a later reading wait for them. */
function writtenOut(user) {
  return user.page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('quillane-web', 1);
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const reading = opening.result.transaction('blocks').objectStore('blocks').count();
      reading.onerror = () => reject(reading.error);
      reading.onsuccess = () => resolve(opening.result.close());
    };
  }));
}

/** The first three rows of the list of replays. */
async function rows(user) {
  await user.press('Replays');
  await user.see(/^1\. /);
  const shown = (await user.page.evaluate(() => quillane.view().items)).map(item => item.text ?? '')
      .filter(text => /^\d+\. /.test(text));
  await user.pressAt({x: 700, y: 200}); // outside the list, which closes it
  return shown.slice(0, 3);
}

test('two tabs keep what each has saved, whichever writes later and however either ends', async t => {
  let [one, two] = await twoTabs(t);
  const context = one.page.context();
  // The table of turns: which tab, and what the learner does there.
  const turns = [
    [() => one, async user => (await saveInto(user, '1. Save new recording...', 'First'), user.press('OK'))],
    [() => two, async user => assert.deepEqual(await rows(user), ['1. First', '2. Empty...', '3. Empty...'])],
    [() => two, async user => (await saveInto(user, '2. Save new recording...', 'Second'), user.press('OK'))],
    [() => two, async user => (await user.press('Truck'), await user.press('Edit'), await user.press('New'),
                               await user.press('Back'), user.press('Truck'))],
    // Each used again without having been told that it is in front: its store is older than the other's.
    [() => one, async user => (await saveInto(user, '3. Save new recording...', 'Third'), user.press('OK')),
     {isFront: false}],
    [() => two, async user => {
      await user.press('Replays');
      await user.press('EditIcon', 0);
      await user.page.keyboard.type('Renamed');
      await user.press('OK');
    }, {isFront: false}],
    [() => one, async user => {
      await user.press('Replays');
      await user.press('DeleteIcon', 1);
      await user.press('Yes');
      await user.pressAt({x: 700, y: 200});
    }],
    [() => one, async user => (await saveInto(user, '2. Save new recording...', 'Lost'), user.page.close())],
    [() => two, async user => {
      await user.driveIntoObstacle();
      await user.page.keyboard.press('7'); // the top speed
      await user.frames(60); // the store begins to write it within a second
      await writtenOut(user);
      await user.page.close({runBeforeUnload: false}); // as when the tab is discarded
    }],
  ];
  for (const [tab, act, {isFront = true} = {}] of turns) {
    const user = tab();
    if (isFront) await turnTo(user, user === one ? two : one);
    await act(user);
    if (user.page.isClosed()) {
      const fresh = await play(t, {...DESKTOP, context});
      if (user === one) one = fresh;
      else two = fresh;
    }
  }
  const checker = await play(t, {...DESKTOP, context});
  assert.deepEqual(await rows(checker), ['1. Renamed', '2. Empty...', '3. Third']);
  await checker.press('Truck');
  await checker.see('7');
  await checker.press('Edit');
  await checker.see('[Custom]');
});

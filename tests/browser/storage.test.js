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

// The store in IndexedDB, and what happens where that fails.

import assert from 'node:assert/strict';
import {mkdtemp, readdir, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {launchProfile} from './support/site.js';
import {DESKTOP, PHONE, play, visit} from './support/visitor.js';

/** Runs in the page: puts the given blocks, texts as their bytes, and resolves to all of them, bytes as texts. */
function exchangeBlocks([databaseName, puts = {}]) {
  return new Promise(resolve => {
    indexedDB.open(databaseName).onsuccess = ({target: {result: database}}) => {
      const transaction = database.transaction('blocks', 'readwrite');
      const store = transaction.objectStore('blocks');
      for (const [name, value] of Object.entries(puts)) {
        store.put(typeof value === 'string' ? new TextEncoder().encode(value) : value, name);
      }
      const [names, blocks] = [store.getAllKeys(), store.getAll()];
      const asText = block => block instanceof Uint8Array ? new TextDecoder().decode(block) : block;
      transaction.oncomplete = () => resolve(Object.fromEntries(
          names.result.map((name, index) => [name, asText(blocks.result[index])])));
      database.close();
    };
  });
}

/** That the store, which the first write has set aside, could not be read: told once the learner has started. */
async function closeSetAsideNotice(user) {
  await user.see('The saved replays, tractors and settings could not be read. ' +
                 'From now on, what you see here is what is saved.');
  await user.press('Close');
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

test('a setting changed just before the page is reloaded is kept, in either edition', async t => {
  for (const device of [DESKTOP, PHONE]) {
    await t.test(device.folder, async t => {
      const user = await play(t, device);
      await user.press('Truck');
      await user.see('5');
      await user.press('Arrow', 1); // the top speed's more arrow
      await user.see('6');
      await user.frames(6); // a tenth of a second: the store is to write it only after half a second
      await user.reload();
      await user.press('Truck');
      await user.see('Top Speed:');
      assert.equal(await user.shows('6'), true);
    });
  }
});

test('a damaged store is set aside, in the database of its own edition, and the next save works', async t => {
  // Bytes that fail their checksum, and what is no bytes at all and cannot be read.
  for (const damaged of ['a block longer than its checksum', {written: 'elsewhere'}]) {
    await t.test(typeof damaged, async t => {
      const user = await play(t, PHONE);
      await user.setHidden(true);
      await user.page.evaluate(exchangeBlocks,
                               ['quillane-mobile', {Orvessa: damaged, 'Orvessa.unreadable-1': 'older'}]);
      await user.reload();
      await closeSetAsideNotice(user);
      await trySaving(user);
      await user.press('Replays');
      await user.see('1. Recording 1');
      const {Orvessa: fresh, ...others} = await user.page.evaluate(exchangeBlocks, ['quillane-mobile']);
      assert.deepEqual(others, {'Orvessa.unreadable-1': 'older', 'Orvessa.unreadable-2': damaged});
      assert.match(fresh, /checksum/);
    });
  }
});

test('a damaged store that cannot be set aside is left as it is, and the save says so', async t => {
  const user = await play(t, {...DESKTOP, prepare: () => {
    window.failsAside = true; // from the first write, which may come at the start
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function(value, key) {
      const request = put.call(this, value, key);
      // A second entry under the name aside aborts the transaction, as a full disk does.
      if (window.failsAside && key.includes('.unreadable-')) this.add(value, key);
      return request;
    };
  }});
  await user.setHidden(true);
  const damaged = 'a block longer than its checksum';
  await user.page.evaluate(exchangeBlocks, ['quillane-web', {Orvessa: damaged}]);
  await user.reload();
  await user.see('Not saved yet'); // the lot's settings, which the game stores as it starts
  await user.press('Close');
  await trySaving(user);
  await seeSaveError(user);
  assert.deepEqual(await user.page.evaluate(exchangeBlocks, ['quillane-web']), {Orvessa: damaged});

  await user.page.evaluate(() => window.failsAside = false);
  if ((await user.findAll('Reset')).length) await user.press('Reset');
  await trySaving(user);
  await closeSetAsideNotice(user);
  await user.press('Replays');
  await user.see('1. Recording 1');
  const {Orvessa: fresh, ...others} = await user.page.evaluate(exchangeBlocks, ['quillane-web']);
  assert.deepEqual(others, {'Orvessa.unreadable-1': damaged});
  assert.match(fresh, /checksum/);
});

/** Runs in the page: puts bytes that do not compress under the key, so many that the browser keeps them in a file. */
function putLargeBlock([databaseName, key, size]) {
  return new Promise(resolve => {
    indexedDB.open(databaseName).onsuccess = ({target: {result: database}}) => {
      const transaction = database.transaction('blocks', 'readwrite');
      const bytes = new Uint8Array(size);
      for (let at = 0; at < size; at += 65536) crypto.getRandomValues(bytes.subarray(at, at + 65536));
      transaction.objectStore('blocks').put(bytes, key);
      transaction.oncomplete = () => resolve(database.close());
    };
  });
}

test('a store whose file the browser has lost is written anew by the next save', async t => {
  const profile = await mkdtemp(path.join(tmpdir(), 'quillane-profile-'));
  const contexts = [];
  const open = async () => contexts[contexts.push(await launchProfile(profile, DESKTOP.device)) - 1];
  // The browser writes into its profile until it is closed.
  t.after(async () => {
    for (const context of contexts) await context.close();
    await rm(profile, {recursive: true, maxRetries: 5});
  });
  const before = await visit(t, {...DESKTOP, context: await open()});
  await before.loaded();
  await before.setHidden(true);
  await before.page.evaluate(putLargeBlock, ['quillane-web', 'Orvessa', 400_000]);
  await before.page.context().close();
  // As a cleaned profile, a disk tool or a copy of the database without them leaves it.
  const files = (await readdir(profile, {recursive: true})).filter(file => file.endsWith('.indexeddb.blob'));
  assert.notDeepEqual(files, []);
  for (const file of files) await rm(path.join(profile, file), {recursive: true});

  const user = await play(t, {...DESKTOP, context: await open()});
  await closeSetAsideNotice(user);
  await trySaving(user);
  await user.see('Truck'); // as it does once the replay is written
  await user.reload();
  assert.deepEqual(await rows(user), ['1. Recording 1', '2. Empty...', '3. Empty...']);
  // Nothing of it can be kept.
  assert.deepEqual(Object.keys(await user.page.evaluate(exchangeBlocks, ['quillane-web'])), ['Orvessa']);
});

/**
 * Runs in the page before its scripts: the next `window.failingReads` reads of the store fail with the error that
 * `window.readError` names, and abort their transaction, as the browser's do.
 */
function failReadsWhenTold() {
  const get = IDBObjectStore.prototype.get;
  IDBObjectStore.prototype.get = function(key) {
    const request = get.call(this, key);
    if (key === 'Orvessa' && window.failingReads > 0) {
      --window.failingReads;
      request.addEventListener('success', event => {
        event.stopImmediatePropagation();
        Object.defineProperty(request, 'error', {value: new DOMException('Read failed', window.readError)});
        request.dispatchEvent(new Event('error'));
        request.transaction.abort();
      });
    }
    return request;
  };
}

/** Runs in the page: keeps a copy of the web edition's store, or puts the copy back in its place. */
function copyStore(putsBack) {
  return new Promise(resolve => {
    indexedDB.open('quillane-web').onsuccess = ({target: {result: database}}) => {
      const store = database.transaction('blocks', 'readwrite').objectStore('blocks');
      if (putsBack) store.put(window.copy, 'Orvessa');
      else store.get('Orvessa').onsuccess = ({target: {result}}) => window.copy = result;
      store.transaction.oncomplete = () => resolve(database.close());
    };
  });
}

test('a read that fails is tried again, and a store that stays unreadable is written anew from what the tab has',
    async t => {
      // What the write finds with the store that another tab has put back, one without the second replay.
      const table = [
        ['lost', 'NotReadableError', 1, ['1. First', '2. Second', '3. Third']],
        ['failing', 'UnknownError', 99, ['1. First', '2. Second', '3. Third']],
        ['failing once', 'UnknownError', 1, ['1. First', '2. Empty...', '3. Third']],
      ];
      for (const [what, error, count, expected] of table) {
        await t.test(what, async t => {
          const user = await play(t, {...DESKTOP, prepare: failReadsWhenTold});
          await saveAndSee(user, '1. Save new recording...', 'First');
          await user.page.evaluate(copyStore, false);
          await saveAndSee(user, '2. Save new recording...', 'Second');
          await user.page.evaluate(copyStore, true);
          await user.page.evaluate(([error, count]) => Object.assign(window, {readError: error, failingReads: count}),
                                   [error, count]);
          await saveAndSee(user, '3. Save new recording...', 'Third');
          await user.reload();
          assert.deepEqual(await rows(user), expected);
          assert.deepEqual(Object.keys(await user.page.evaluate(exchangeBlocks, ['quillane-web'])), ['Orvessa']);
        });
      }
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
  await user.see('Not saved yet'); // the lot's settings, which the game stores as it starts
  await user.press('Close');
  await trySaving(user);
  await user.see(/^Unable to save/);
});

/**
 * Runs in the page before its scripts: while `window.failsAfterCommit` holds, a write that has been committed is
 * reported as aborted, as when a disk fails to confirm what it has written.
 */
function failAfterCommitWhenTold() {
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function(...options) {
    const made = transaction.apply(this, options);
    if (window.failsAfterCommit) {
      Object.defineProperty(made, 'oncomplete', {set() {}});
      made.addEventListener('complete', () => made.onabort());
    }
    return made;
  };
}

/** Two tabs of one page, each told whether it is in front as a browser tells it. */
async function twoTabs(t) {
  const first = await play(t, {...DESKTOP, prepare: failAfterCommitWhenTold});
  return [first, await play(t, {...DESKTOP, context: first.page.context(), prepare: failAfterCommitWhenTold})];
}

/**
 * Runs in the page: keeps a transaction of the database open for that long, as a tab does that hangs in a write.
 * Resolves once it holds the database.
 */
function holdDatabase(milliseconds) {
  return new Promise(resolve => {
    const opening = indexedDB.open('quillane-web', 1);
    opening.onsuccess = () => {
      const store = opening.result.transaction('blocks', 'readwrite').objectStore('blocks');
      const until = Date.now() + milliseconds;
      const keepBusy = () => Date.now() < until ? store.count().onsuccess = keepBusy : opening.result.close();
      store.count().onsuccess = () => resolve(keepBusy());
    };
  });
}

/** A tab that the other has written behind its back starts afresh. */
async function turnTo(user, other) {
  await other.setHidden(true);
  const loaded = user.page.waitForEvent('load', {timeout: 60_000});
  await user.setHidden(false);
  // The reload may come before the answer does.
  if (await user.page.evaluate(() => quillane.resumed()).catch(() => true)) {
    await loaded;
    await cameBack(user);
  } else {
    loaded.catch(() => {}); // no reload was to come
  }
}

/** After a fresh start the game screen shows again, and not the splash screen. */
async function cameBack(user) {
  await user.loaded();
  await user.see('Truck');
  assert.equal(await user.shows('Start'), false);
}

const REFUSAL = 'Unable to save: another window has changed this slot meanwhile.';

async function saveInto(user, row, name) {
  await user.driveIntoObstacle();
  await user.press('Save Replay');
  await user.press(row);
  await typeName(user, name);
}

/** Saves, and sees the drive end as it does once the slot is written; a tab left before that ends it on its return. */
async function saveAndSee(user, row, name) {
  await saveInto(user, row, name);
  await user.press('OK');
  await user.see('Truck');
}

async function typeName(user, name) {
  await user.until(() => user.page.evaluate(() => document.activeElement.id === 'text-entry'));
  await user.page.keyboard.type(name);
}

/** The error of a save, which in a page comes late, while the drive and its attempt go on. */
async function seeSaveError(user) {
  await user.see(/^Unable to save\. The storage/);
  await user.press('Close');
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
    [() => one, user => saveAndSee(user, '1. Save new recording...', 'First')],
    [() => two, async user => assert.deepEqual(await rows(user), ['1. First', '2. Empty...', '3. Empty...'])],
    [() => two, user => saveAndSee(user, '2. Save new recording...', 'Second')],
    [() => two, async user => (await user.press('Truck'), await user.press('Edit'), await user.press('New'),
                               await user.press('Back'), user.press('Truck'))],
    // Each used again without having been told that it is in front: its store is older than the other's.
    [() => one, user => saveAndSee(user, '3. Save new recording...', 'Third'), {isFront: false}],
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
    // The store is damaged: the next write sets it aside and puts what the tab shows in its place.
    [() => two, async user => {
      await user.page.evaluate(exchangeBlocks, ['quillane-web', {Orvessa: 'a damaged block of many bytes'}]);
      await saveAndSee(user, '4. Save new recording...', 'Fourth');
      await closeSetAsideNotice(user);
    }],
    // The other tab hangs in a write: the save fails without a wait for it, and works once it has ended.
    [() => one, async user => {
      await saveInto(user, '5. Save new recording...', 'Lost to the wait');
      await two.page.evaluate(holdDatabase, 4000);
      await user.press('OK');
      await seeSaveError(user);
      await writtenOut(user); // which waits for the other tab
      await user.press('Save Replay'); // the same attempt
      await user.press('5. Save new recording...');
      await typeName(user, 'Fifth');
      await user.press('OK');
      await user.see('Truck');
    }],
    // A write that is in place and is reported as failed: the slot and the new tractor are as once written.
    [() => two, async user => {
      await user.page.evaluate(() => window.failsAfterCommit = true);
      await saveInto(user, '5. Fifth', 'Not to be kept');
      await user.press('OK');
      await seeSaveError(user);
      await user.press('Reset');
      await user.press('Truck');
      await user.press('Edit');
      await user.press('New');
      // Until the store tries the failed write again, a change waits for it, and says so once.
      await user.see('Not saved yet');
      await user.press('Close');
      await user.page.evaluate(() => window.failsAfterCommit = false);
      await user.press('Back');
      await user.press('Truck');
      await writtenOut(user);
    }],
    // A dialog that is open when the tab is turned to is answered before it starts afresh: its change is refused.
    [() => one, async user => {
      await user.press('Replays');
      await user.press('EditIcon', 0);
      await turnTo(two, one);
      await saveAndSee(two, '1. Renamed', 'Overwritten');
      await turnTo(user, two);
      await typeName(user, 'Refused');
      const loaded = user.page.waitForEvent('load', {timeout: 60_000});
      await user.press('OK');
      await user.see(REFUSAL);
      await user.press('Close');
      await loaded; // the other tab has added a tractor too
      await cameBack(user);
    }, {isFront: false}],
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
  assert.deepEqual(await rows(checker), ['1. Overwritten', '2. Empty...', '3. Third']);
  await checker.press('Replays');
  await checker.see('4. Fourth');
  await checker.see('5. Fifth');
  await checker.pressAt({x: 700, y: 200});
  await checker.press('Truck');
  await checker.see('7');
  await checker.press('Edit');
  await checker.press('New'); // which brings the last rows into view
  // Two stored, the new one, and its name.
  assert.equal((await checker.findAll('[Custom]')).length, 4);
  const {Orvessa, ...others} = await checker.page.evaluate(exchangeBlocks, ['quillane-web']);
  assert.deepEqual(others, {'Orvessa.unreadable-1': 'a damaged block of many bytes'});
});

test('a tab keeps an attempt whose save is refused, says so of a refused delete, and shows what the slots hold',
    async t => {
      const [one, two] = await twoTabs(t);
      await turnTo(two, one);
      await two.driveIntoObstacle();
      await turnTo(one, two);
      await saveAndSee(one, '1. Save new recording...', 'From one');

      // The tab that is mid-drive learns of the other's save only as it writes its own.
      await turnTo(two, one);
      await two.press('Save Replay');
      await two.press('1. Save new recording...');
      await typeName(two, 'From two');
      await two.press('OK');
      await two.see(REFUSAL);
      await two.press('Close');
      await two.frames(60);
      await two.press('Save Replay');
      await two.see('1. From one');
      await two.press('2. Save new recording...');
      await typeName(two, 'From two');
      await two.press('OK');
      await two.see('Truck');
      await writtenOut(two);

      // The web edition writes a delete with the next flush, and hears only then that it is refused.
      await turnTo(one, two);
      await one.press('Replays');
      await one.press('DeleteIcon', 1);
      await turnTo(two, one);
      await two.press('Replays');
      await two.press('EditIcon', 1);
      await typeName(two, 'Renamed');
      await two.press('OK');
      await writtenOut(two);
      await turnTo(one, two);
      await one.press('Yes');
      await one.see(REFUSAL);
      await one.press('Close');
      await one.see('2. Renamed');
      assert.equal(await one.page.evaluate(() => quillane.resumed()), false);
    });

test('while another tab holds the store, a tractor step says once that it is not saved yet, and is saved later',
    async t => {
  const [one, two] = await twoTabs(t);
  await one.press('Truck');
  await one.press('Edit');
  await one.press('New');
  await writtenOut(one);
  await two.page.evaluate(holdDatabase, 4000);
  await one.press('Arrow', 3); // the wheelbase, longer
  await one.see('Not saved yet');
  await one.press('Close');
  await one.press('Arrow', 3);
  await one.frames(180, 60);
  assert.equal(await one.shows('Not saved yet'), false);
  await one.frames(660, 60); // the hold ends, and the store tries again
  await writtenOut(one);
  const checker = await play(t, {...DESKTOP, context: one.page.context()});
  await checker.press('Truck');
  await checker.press('Edit');
  await checker.see('21');
});

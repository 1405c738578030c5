// Named blocks of bytes in IndexedDB. They are all read before the program starts, which cannot wait for them.
// Other tabs of the page keep the same blocks: each write is made from the block as it is stored by then, in one
// transaction, and every tab is told of it. A write that another tab keeps waiting fails.

const BLOCKS = 'blocks';
/** Milliseconds: longer than another tab takes to write a store of long replays. */
const WAIT = 2000;
/**
 * How often a block is tried before it is taken as unreadable, so that no tab is left unable to save. One whose bytes
 * the browser reports lost is taken so at once.
 */
const READ_TRIES = 3;

function resultOf(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

/**
 * What is read in the place of a block that cannot be read, such as a large one whose file the browser has lost. Its
 * bytes cannot be set aside. Nothing read from the database is one of these.
 */
class Unreadable {
  constructor(error) {
    this.reason = `${error}`;
  }
}

/**
 * Reads one block by itself: a block that cannot be read aborts the transaction that reads it, and so must cost no
 * other. Resolves to its value, undefined for none, or an Unreadable.
 */
async function readBlock(database, name) {
  for (let tries = 1; ; ++tries) {
    try {
      return await resultOf(database.transaction(BLOCKS).objectStore(BLOCKS).get(name));
    } catch (error) {
      if (error.name === 'NotReadableError' || tries === READ_TRIES) return new Unreadable(error);
    }
  }
}

export class BlockStorage {
  #name;
  #database = null;
  #blocks = new Map();
  #channel = null;
  #lastWrite = Promise.resolve(true);
  /** Finishes the write under way, while its block is still to be read. */
  #finishNow = null;
  #isLeaving = false;
  /**
   * Makes {block, setsAside} to write from the block stored, or null to leave it. The host sets it. With setsAside the
   * block found is first put under a name of its own.
   */
  rewrite = () => null;

  /**
   * Where the database cannot be opened or its names read, there seem to be no blocks and every write fails, so that
   * none is overwritten.
   */
  static async open(name) {
    const storage = new BlockStorage();
    storage.#name = name;
    storage.#channel = new BroadcastChannel(name);
    storage.#channel.onmessage = ({data: {key, block}}) => storage.#blocks.set(key, block);
    try {
      await storage.#connect();
      storage.#blocks = await storage.#readAll();
    } catch (error) {
      console.log(`Nothing can be stored: ${error}`);
      storage.#database?.close();
      storage.#database = null;
    }
    return storage;
  }

  async #connect() {
    const request = indexedDB.open(this.#name, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(BLOCKS);
    this.#database = await resultOf(request);
    // The browser closes it when the site's data are cleared, or to save memory. Until it is back, writes fail.
    this.#database.onclose = () => this.#connect().catch(error => console.log(`Nothing can be stored: ${error}`));
  }

  async #readAll() {
    const names = await resultOf(this.#database.transaction(BLOCKS).objectStore(BLOCKS).getAllKeys());
    const blocks = await Promise.all(names.map(name => readBlock(this.#database, name)));
    return new Map(names.map((name, index) => [name, blocks[index]]));
  }

  /** The block's value, undefined if there is none, or one that `isUnreadable`. */
  read(name) {
    return this.#blocks.get(name);
  }

  isUnreadable(value) {
    return value instanceof Unreadable;
  }

  /** Reads the blocks again, after every write that a tab has begun. Resolves once they are read, or cannot be. */
  async refresh() {
    try {
      for (const [name, block] of await this.#readAll()) this.#blocks.set(name, block);
    } catch (error) {
      console.log(`The blocks cannot be read again: ${error}`);
    }
  }

  /**
   * Runs the work while the page is being left, when it gets no later chance: a write under way, and any that the work
   * begins, is made at once from the block as this tab last knew it, without waiting for the block to be read.
   */
  whileLeaving(work) {
    this.#isLeaving = true;
    try {
      this.#finishNow?.();
      work();
    } finally {
      this.#isLeaving = false;
    }
  }

  /** Null if it fails at once, or else a promise of whether it has worked. */
  write(name) {
    const written = this.#write(name);
    if (written) this.#lastWrite = written;
    return written;
  }

  /** At its try of reading the block; with `lost`, the block has been found unreadable, and is written anew unread. */
  #write(name, tries = 1, lost = null) {
    if (!this.#database) return null;
    let transaction;
    try {
      transaction = this.#database.transaction(BLOCKS, 'readwrite', {durability: 'strict'});
    } catch (error) {
      console.log(`${name} cannot be stored: ${error}`);
      return null;
    }
    const blocks = transaction.objectStore(BLOCKS);
    const written = new Map();
    let giveUp;
    let followUp = null;
    const finish = (stored, names, isUnread = false) => {
      try {
        const rewritten = this.rewrite(stored);
        if (rewritten === null) return transaction.abort();
        if (rewritten.setsAside && !this.isUnreadable(stored)) written.set(nameAside(name, names), stored);
        written.set(name, rewritten.block);
        // Unread, the names in use may have grown since: the block aside is added, so as to overwrite none.
        for (const [key, block] of written) key !== name && isUnread ? blocks.add(block, key) : blocks.put(block, key);
        transaction.commit?.(); // a page that is being left gets no later chance
      } catch (error) {
        console.log(`${name} cannot be stored: ${error}`);
        transaction.abort();
      }
    };
    const finishUnread = () => finish(this.#blocks.get(name), [...this.#blocks.keys()], true);
    if (lost) {
      finish(lost, []);
    } else if (this.#isLeaving) {
      finishUnread();
    } else {
      // Until the block is read, another tab's transaction may be holding this one up.
      giveUp = setTimeout(() => transaction.abort(), WAIT);
      const names = blocks.getAllKeys();
      const reading = blocks.get(name);
      // Ends the reading, unless the write has been finished without it.
      const takeOver = () => {
        if (this.#finishNow !== finishNow) return false;
        this.#finishNow = null;
        clearTimeout(giveUp);
        return true;
      };
      const finishNow = () => takeOver() && finishUnread();
      this.#finishNow = finishNow;
      reading.onsuccess = () => {
        if (!takeOver()) return;
        finish(reading.result, names.result);
      };
      reading.onerror = () => {
        const {error} = reading;
        if (!takeOver() || error.name === 'AbortError') return; // such as by the wait
        console.log(`${name} cannot be read: ${error}`);
        // The browser aborts the transaction all the same, so another, which it runs next, takes its place: it reads
        // the block again, or at the last try writes it anew without reading it. A tab that has found the block
        // unreadable at the same time may write between the two; then the later one stands.
        const isUnreadable = error.name === 'NotReadableError' || tries === READ_TRIES;
        followUp = this.#write(name, tries + 1, isUnreadable ? new Unreadable(error) : null);
      };
    }
    return new Promise(resolve => {
      transaction.onabort = () => {
        clearTimeout(giveUp);
        resolve(followUp ?? false);
      };
      transaction.oncomplete = () => {
        for (const [key, block] of written) {
          this.#blocks.set(key, block);
          this.#channel.postMessage({key, block});
        }
        resolve(true);
      };
    });
  }

  /** A promise that the last write has ended. */
  settled() {
    return this.#lastWrite;
  }
}

/** The first of its names for an unreadable copy that is not in use. */
function nameAside(name, names) {
  for (let number = 1; ; ++number) {
    const newName = `${name}.unreadable-${number}`;
    if (!names.includes(newName)) return newName;
  }
}

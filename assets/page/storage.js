// Named blocks of bytes in IndexedDB. They are all read before the program starts, which cannot wait for them.
// Other tabs of the page keep the same blocks: each write is made from the block as it is stored by then, in one
// transaction, and every tab is told of it. A write that another tab keeps waiting fails.

const BLOCKS = 'blocks';
/** Milliseconds: longer than another tab takes to write a store of long replays. */
const WAIT = 2000;

function resultOf(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

export class BlockStorage {
  #name;
  #database = null;
  #blocks = new Map();
  #channel = null;
  #lastWrite = Promise.resolve(true);
  /**
   * Makes {block, setsAside} to write from the block stored, or null to leave it. The host sets it. With setsAside the
   * block found is first put under a name of its own.
   */
  rewrite = () => null;

  /** Where the blocks cannot be read, there seem to be none and every write fails, so that none is overwritten. */
  static async open(name) {
    const storage = new BlockStorage();
    storage.#name = name;
    storage.#channel = new BroadcastChannel(name);
    storage.#channel.onmessage = ({data: {key, block}}) => storage.#blocks.set(key, block);
    try {
      await storage.#connect();
      const store = storage.#database.transaction(BLOCKS).objectStore(BLOCKS);
      const [names, blocks] = await Promise.all([resultOf(store.getAllKeys()), resultOf(store.getAll())]);
      storage.#blocks = new Map(names.map((key, index) => [key, blocks[index]]));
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

  read(name) {
    return this.#blocks.get(name);
  }

  /** Reads the blocks again, after every write that a tab has begun. Resolves once they are read, or cannot be. */
  async refresh() {
    try {
      const store = this.#database.transaction(BLOCKS).objectStore(BLOCKS);
      const [names, blocks] = await Promise.all([resultOf(store.getAllKeys()), resultOf(store.getAll())]);
      names.forEach((key, index) => this.#blocks.set(key, blocks[index]));
    } catch (error) {
      console.log(`The blocks cannot be read again: ${error}`);
    }
  }

  /** Null if it fails at once, or else a promise of whether it has worked. */
  write(name) {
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
    // Until the block is read, another tab's transaction may be holding this one up.
    const giveUp = setTimeout(() => transaction.abort(), WAIT);
    const names = blocks.getAllKeys();
    blocks.get(name).onsuccess = ({target: {result: stored}}) => {
      clearTimeout(giveUp);
      try {
        const rewritten = this.rewrite(stored);
        if (rewritten === null) return transaction.abort();
        if (rewritten.setsAside) written.set(nameAside(name, names.result), stored);
        written.set(name, rewritten.block);
        for (const [key, block] of written) blocks.put(block, key);
        transaction.commit?.(); // a page that is being left gets no later chance
      } catch (error) {
        console.log(`${name} cannot be stored: ${error}`);
        transaction.abort();
      }
    };
    this.#lastWrite = new Promise(resolve => {
      transaction.onabort = () => {
        clearTimeout(giveUp);
        resolve(false);
      };
      transaction.oncomplete = () => {
        for (const [key, block] of written) {
          this.#blocks.set(key, block);
          this.#channel.postMessage({key, block});
        }
        resolve(true);
      };
    });
    return this.#lastWrite;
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

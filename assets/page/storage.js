// Named blocks of bytes in IndexedDB. They are all read before the program starts, which cannot wait for them.
// Other tabs of the page keep the same blocks: each write is made from the block as it is stored by then, in one
// transaction, and every tab is told of it.

const BLOCKS = 'blocks';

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
  /** The copies of unreadable blocks. Every write carries them, so that none can replace an original without. */
  #setAside = new Map();
  #channel = null;
  #lastWrite = Promise.resolve(true);
  /** Makes the bytes to write from those stored, or null to leave them. The host sets it. */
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
    let written = null;
    blocks.get(name).onsuccess = ({target: {result: stored}}) => {
      try {
        written = this.rewrite(stored);
        if (written === null) return transaction.abort();
        for (const [key, block] of [...this.#setAside, [name, written]]) blocks.put(block, key);
        transaction.commit?.(); // a page that is being left gets no later chance
      } catch (error) {
        console.log(`${name} cannot be stored: ${error}`);
        transaction.abort();
      }
    };
    this.#lastWrite = new Promise(resolve => {
      transaction.onabort = () => resolve(false);
      transaction.oncomplete = () => {
        this.#blocks.set(name, written);
        this.#channel.postMessage({key: name, block: written});
        resolve(true);
      };
    });
    return this.#lastWrite;
  }

  /** A promise that the last write has ended. */
  settled() {
    return this.#lastWrite;
  }

  setAside(name) {
    for (let number = 1; ; ++number) {
      const newName = `${name}.unreadable-${number}`;
      if (this.#blocks.has(newName)) continue;
      this.#setAside.set(newName, this.#blocks.get(name));
      this.#blocks.set(newName, this.#blocks.get(name)).delete(name);
      return newName;
    }
  }
}

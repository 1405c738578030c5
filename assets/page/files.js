// The files that come with the page, and those that the user saves and opens.

/** How long a browser is given to take a download over, in milliseconds. */
const DOWNLOAD_LIFETIME = 60_000;

/** Fetches the files of an object from name to size, reports the share that has arrived, and maps names to bytes. */
export async function download(sizes, onProgress) {
  const total = Object.values(sizes).reduce((sum, size) => sum + size, 0);
  let loaded = 0;
  const fetchFile = async name => {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: status ${response.status}`);
    const chunks = [];
    const reader = response.body.getReader();
    for (let next; !(next = await reader.read()).done;) {
      chunks.push(next.value);
      loaded += next.value.length;
      onProgress(Math.min(1, loaded / total));
    }
    return [name, await bytesOf(new Blob(chunks))];
  };
  return new Map(await Promise.all(Object.keys(sizes).map(fetchFile)));
}

async function bytesOf(blob) {
  return new Uint8Array(await blob.arrayBuffer());
}

export class Files {
  #downloaded;
  #cancelPicker = () => {};

  constructor(downloaded) {
    this.#downloaded = downloaded;
  }

  read(name) {
    return this.#downloaded.get(name);
  }

  save(bytes, name) {
    const href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    Object.assign(document.createElement('a'), {href, download: name}).click();
    setTimeout(() => URL.revokeObjectURL(href), DOWNLOAD_LIFETIME);
  }

  /** Resolves to null if cancelled, or else to the name and the contents, which are null if they cannot be had. */
  async open(extension, maxSize) {
    const file = await this.#pick(extension);
    if (!file) return null;
    return {name: file.name, contents: file.size > maxSize ? null : await bytesOf(file).catch(() => null)};
  }

  #pick(extension) {
    this.#cancelPicker(); // not every browser tells of a cancelled one
    const input = Object.assign(document.createElement('input'), {type: 'file', hidden: true});
    // The picker of iOS greys out every file when it is given an extension that it does not know.
    if (!CSS.supports('-webkit-touch-callout', 'none')) input.accept = extension;
    document.body.append(input);
    return new Promise(resolve => {
      this.#cancelPicker = input.oncancel = () => resolve(null);
      input.onchange = () => resolve(input.files[0]);
      input.click();
    }).finally(() => input.remove());
  }
}

// An unseen input element that mirrors the program's focused text field. The browser edits it as it would any other,
// with its on-screen keyboard, input methods and clipboard, and each edit is repeated in the program's field.
// The program counts in code points, the element in UTF-16 units.

const unitsBefore = (text, index) => [...text].slice(0, index).join('').length;

export class TextEntry {
  /** Called with the range of the program's text that is to be replaced, and its replacement. */
  onEdit = () => {};

  #input;
  /** What the program's field holds; null while none has the focus. */
  #field = null;
  #isComposing = false;
  #isRepeatingEdit = false;

  constructor(input) {
    this.#input = input;
    input.addEventListener('input', () => this.#repeatEdit());
    input.addEventListener('compositionstart', () => this.#isComposing = true);
    input.addEventListener('compositionend', () => {
      this.#isComposing = false;
      if (input.value !== this.#field?.text) this.#repeatEdit();
    });
  }

  get isActive() {
    return this.#field !== null;
  }

  place(x, y, width, height) {
    Object.assign(this.#input.style, {left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px`});
  }

  show(text, begin, end) {
    const before = this.#field;
    this.#field = {text, begin, end};
    if (this.#isRepeatingEdit) return;
    this.#input.hidden = false;
    this.#input.focus({preventScroll: true}); // also brings back a keyboard that has been put away
    if (text !== before?.text || begin !== before.begin || end !== before.end) this.#mirror();
  }

  end() {
    this.#field = null;
    this.#input.blur();
    this.#input.hidden = true;
  }

  /** Ends a composition, whose text the program already has. */
  #mirror() {
    const {text, begin, end} = this.#field;
    this.#isComposing = false;
    if (this.#input.value !== text) this.#input.value = text;
    this.#input.setSelectionRange(unitsBefore(text, begin), unitsBefore(text, end));
  }

  #repeatEdit() {
    if (!this.#field) return;
    const {value, selectionEnd} = this.#input;
    const [before, after] = [[...this.#field.text], [...value]];

    // An edit ends at the caret, which settles where it was made in a run of equal characters.
    const maxTail = Math.min(before.length, [...value.slice(selectionEnd)].length);
    let tail = 0;
    while (tail < maxTail && before.at(-1 - tail) === after.at(-1 - tail)) ++tail;
    let head = 0;
    while (head < Math.min(before.length, after.length) - tail && before[head] === after[head]) ++head;

    this.#isRepeatingEdit = true;
    this.onEdit(head, before.length - tail, after.slice(head, after.length - tail).join(''));
    this.#isRepeatingEdit = false;
    if (this.#field && !this.#isComposing) this.#mirror(); // the field may have refused some of it
  }
}

// Hands the keys to the program, apart from the browser's shortcuts. Typed text goes by text_entry.js.

/** The codes of platform/runtime/input_events.h. */
const NAMED_KEYS = new Map(Object.entries({
  Backspace: 8, Tab: 9, Enter: 13, Escape: 27, ' ': 32, PageUp: 33, PageDown: 34, End: 35, Home: 36,
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Delete: 46,
}));
const OTHER_KEY = 0;
/** What the browser gives for a key that an input method has taken. */
const COMPOSING = 229;

function keyCodeOf({key = '', code = ''}) {
  if (NAMED_KEYS.has(key)) return NAMED_KEYS.get(key);
  if (/^[a-z]$/i.test(key)) return key.toUpperCase().charCodeAt(0);
  // By their place: the digits, which some layouts give only with Shift, and the letters of other alphabets.
  const isByPlace = /^Digit\d$/.test(code) || (/^Key[A-Z]$/.test(code) && /^\p{L}$/u.test(key));
  return isByPlace ? code.at(-1).charCodeAt(0) : OTHER_KEY;
}

const scrolls = keyCode => keyCode >= NAMED_KEYS.get(' ') && keyCode <= NAMED_KEYS.get('ArrowDown');
const modifiersOf = event => [event.shiftKey, event.ctrlKey || event.metaKey, event.altKey];

/** Of the keys with a modifier the program wants those that edit, but the clipboard is the browser's business. */
function isShortcut(event, keyCode, isTyping) {
  if (event.altKey || /^F\d+$/.test(event.key)) return true;
  if (!event.ctrlKey && !event.metaKey) return isTyping && event.shiftKey && event.key === 'Delete';
  return !(isTyping && (keyCode === 'A'.charCodeAt(0) || /^(Arrow|Home|End|Backspace|Delete)/.test(event.key)));
}

export function listenToKeyboard(host, textEntry) {
  /** From a key's place to the code with which it went down. */
  const held = new Map();
  const release = (place, event) => {
    if (held.has(place)) host.keyUp(held.get(place), ...modifiersOf(event));
    held.delete(place);
  };

  addEventListener('keydown', event => {
    const isTyping = textEntry.isActive;
    const keyCode = held.get(event.code) ?? keyCodeOf(event);
    if (event.isComposing || event.keyCode === COMPOSING || isShortcut(event, keyCode, isTyping)) return;
    // An on-screen keyboard's keys have no place.
    if (event.code) held.set(event.code, keyCode);
    const isTaken = host.keyDown(keyCode, ...modifiersOf(event));
    if (!event.code) host.keyUp(keyCode, ...modifiersOf(event));
    if (isTaken || (scrolls(keyCode) && !isTyping)) event.preventDefault();
  });
  addEventListener('keyup', event => {
    // macOS does not tell of the keys that were let go while Command was down.
    for (const place of event.key === 'Meta' ? [...held.keys()] : [event.code]) release(place, event);
  });
  addEventListener('blur', () => held.clear());
}

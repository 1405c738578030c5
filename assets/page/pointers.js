// Hands the mouse, its wheel and the fingers to the program. A pen counts as a finger.

/** The browser's units in one notch of the wheel, by the event's `deltaMode`: pixels, lines, pages. */
const NOTCH = [100, 3, 1];
const MOUSE = null;

export function listenToPointers(host, canvas) {
  const pressed = new Set();
  const idOf = event => event.pointerType === 'mouse' ? MOUSE : event.pointerId;

  // By the state of the main button: while another is held, its press and release come as moves.
  const follow = event => {
    const id = idOf(event);
    const isDown = Boolean(event.buttons & 1);
    if (isDown && event.button === 0 && !pressed.has(id)) {
      window.focus(); // within a frame of another page, the keys would stay there
      canvas.setPointerCapture(event.pointerId);
      pressed.add(id);
      host.pointerDown(id, event.clientX, event.clientY);
    } else if (!isDown && pressed.delete(id)) {
      host.pointerUp(id, event.clientX, event.clientY);
    } else if (id === MOUSE || pressed.has(id)) {
      host.pointerMove(id, event.clientX, event.clientY);
    }
  };
  for (const type of ['pointerdown', 'pointermove', 'pointerup']) canvas.addEventListener(type, follow);

  for (const type of ['pointercancel', 'pointerleave']) {
    canvas.addEventListener(type, event => {
      if (pressed.delete(idOf(event)) || idOf(event) === MOUSE) host.pointerCancel(idOf(event));
    });
  }

  canvas.addEventListener('wheel', event => {
    if (event.ctrlKey) return; // the browser's zoom
    event.preventDefault();
    host.turnWheel(event.deltaX / NOTCH[event.deltaMode], event.deltaY / NOTCH[event.deltaMode]);
  }, {passive: false});

  // These would take the focus from the text entry, open a menu under a resting finger, and zoom Safari.
  for (const type of ['mousedown', 'contextmenu', 'gesturestart']) {
    canvas.addEventListener(type, event => event.preventDefault());
  }
}

// Makes going back in the history the Back key. The page stays one entry ahead of the one it was opened with, so that
// a step back is seen before it leaves.

const BACK = 16777238;
const AHEAD = 'ahead';

export function listenToHistory(host) {
  let isReturning = false;

  // Not before the user has done something: browsers skip the entries of a page that adds them unasked.
  const stepAhead = () => {
    if (history.state !== AHEAD && !isReturning) history.pushState(AHEAD, '');
  };
  for (const type of ['pointerup', 'keyup']) addEventListener(type, stepAhead);

  addEventListener('popstate', () => {
    isReturning = false;
    if (history.state === AHEAD) return;
    isReturning = host.keyDown(BACK, false, false, false);
    host.keyUp(BACK, false, false, false);
    history.go(isReturning ? 1 : -1);
  });
}

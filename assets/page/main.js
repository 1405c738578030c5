// Loads the program, gives it the browser's services and events, and runs its main loop.

import {AudioOutput} from './audio.js';
import {listenToHistory} from './back_key.js';
import * as device from './device.js';
import {Files, download} from './files.js';
import {listenToKeyboard} from './keyboard.js';
import * as loadingScreen from './loading_screen.js';
import {listenToPointers} from './pointers.js';
import {BlockStorage} from './storage.js';
import {Surface} from './surface.js';
import {TextEntry} from './text_entry.js';

const NO_WEBGL = 'needs WebGL, which this browser does not offer or has switched off.';
const NOT_LOADED = 'could not be loaded. Please check the connection and reload the page.';
const NOT_RUNNABLE = 'cannot run in this browser. Please try a newer one.';
const STOPPED = 'has stopped because of an error. Please reload the page.';

const {edition} = document.documentElement.dataset;
const canvas = document.getElementById('stage');

function showNotice(predicate) {
  loadingScreen.remove();
  const notice = document.getElementById('notice');
  notice.textContent = `${document.title} ${predicate}`;
  notice.hidden = false;
}

/** Does the work; if that fails, the user is told and the error goes on to the console. */
async function orNotice(predicate, work) {
  try {
    return await work();
  } catch (error) {
    showNotice(predicate);
    throw error;
  }
}

/** What the program is to come back to when the tab loads it again: kept by the tab alone, for its next load only. */
const RESUMPTION = 'quillane-resumption';

function takeResumption() {
  try {
    const resumption = sessionStorage.getItem(RESUMPTION) ?? '';
    sessionStorage.removeItem(RESUMPTION);
    return resumption;
  } catch {
    return ''; // a browser that keeps nothing for the tab starts at the splash screen
  }
}

/** Once the program has asked to start afresh, it does so as soon as it has written what it had. */
function startAfreshIfAsked(host, storage) {
  if (!host.isRestartRequested()) return false;
  storage.settled().then(() => {
    try {
      sessionStorage.setItem(RESUMPTION, host.nextResumption());
    } catch {
      // It starts at the splash screen then, and loses nothing that is stored.
    }
    location.reload();
  });
  return true;
}

/** Whether the tab, turned back to, starts afresh at once. It may do so later, once the learner has finished. */
let resumed = Promise.resolve(false);

function listenToLifecycle(host, storage) {
  // The program decides once it knows what the other tabs have stored, and has written what it had itself.
  const resume = () => resumed = storage.refresh().then(async () => {
    // A write that ends may start the one that waited for it.
    for (let last; last !== storage.settled();) await (last = storage.settled());
    host.resume();
    return startAfreshIfAsked(host, storage);
  });
  addEventListener('blur', () => host.loseFocus());
  addEventListener('focus', resume);
  addEventListener('pagehide', () => storage.whileLeaving(() => host.suspend())); // a reload included
  document.addEventListener('visibilitychange', () => document.hidden ? host.suspend() : resume());
  canvas.addEventListener('webglcontextlost', event => event.preventDefault()); // or it is never restored
  canvas.addEventListener('webglcontextrestored', () => host.restoreContext());
}

function runMainLoop(host, surface, storage) {
  const step = time => orNotice(STOPPED, () => {
    if (startAfreshIfAsked(host, storage)) return;
    if (surface.followWindow()) host.resize(surface.width, surface.height);
    host.advance(time);
    if (!host.draw()) return showNotice(NO_WEBGL);
    loadingScreen.onDrawn(); // only now, with a picture to take its place
    requestAnimationFrame(step);
  });
  requestAnimationFrame(step);
}

function start(program, services) {
  const textEntry = new TextEntry(document.getElementById('text-entry'));
  const surface = new Surface(canvas, textEntry);
  const page = {...services, surface, textEntry, device, audio: new AudioOutput()};
  const host = new program.Host(page, surface.width, surface.height);
  host.setResumption(takeResumption());
  services.storage.rewrite = stored => host.rewriteBlock(stored);
  textEntry.onEdit = (begin, end, text) => host.replaceText(begin, end, text);
  if (!program.start(host)) return showNotice(NO_WEBGL);
  loadingScreen.showStarted();

  listenToLifecycle(host, services.storage);
  listenToKeyboard(host, textEntry);
  listenToPointers(host, canvas);
  if (edition === 'mobile') listenToHistory(host);
  runMainLoop(host, surface, services.storage);

  // The script tool's two reports, for tests and for the console, and whether the tab is starting afresh.
  window.quillane = {
    view: () => JSON.parse(program.view(host)),
    state: () => JSON.parse(program.state()),
    resumed: () => resumed,
  };
}

async function main() {
  loadingScreen.prepare(device.describeScreen().dotsPerInch);
  const sizes = JSON.parse(document.getElementById('downloads').textContent);
  const [contents, {default: instantiate}, storage] = await orNotice(NOT_LOADED, () => Promise.all([
    download(sizes, loadingScreen.showProgress),
    import('./program.js'),
    BlockStorage.open(`quillane-${edition}`),
  ]));
  const program = await orNotice(NOT_RUNNABLE, () => instantiate({wasmBinary: contents.get('program.wasm')}));
  await orNotice(STOPPED, () => start(program, {storage, files: new Files(contents)}));
}

main();

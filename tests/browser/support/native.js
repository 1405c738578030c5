// The native build, through its script tools, for comparing the pages with.

import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {cp, mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {createInterface} from 'node:readline';

import {ROOT} from './site.js';

/** Imports a replay file, plays it, and returns the state at its end. */
export async function playNatively(tool, {width, height}, file) {
  const home = await mkdtemp(path.join(tmpdir(), 'quillane-'));
  await cp(file, path.join(home, 'Documents', path.basename(file)));
  const child = spawn(path.join(ROOT, 'build/native/bin', tool), ['--size', `${width}x${height}`, '--home', home],
                      {stdio: ['pipe', 'pipe', 'ignore']});
  const exited = once(child, 'close');
  const answers = createInterface(child.stdout)[Symbol.asyncIterator]();
  const ask = async command => {
    child.stdin.write(`${command}\n`);
    return JSON.parse((await answers.next()).value);
  };
  const press = async name => {
    await ask('frames 20');
    const item = (await ask('view')).items.find(each => (each.text ?? each.texture) === name);
    assert.ok(item, `${tool} does not show ${name}`);
    await ask(`click ${item.x + item.w / 2} ${item.y + item.h / 2}`);
  };
  try {
    await ask(`pick ${file}`);
    for (const name of ['Start', 'Replays', 'ImportIcon']) await press(name);
    if (tool === 'script-mobile') await press(path.basename(file)); // in its own file browser
    await ask('frames 3000');
    const state = await ask('state');
    assert.equal(state.replay, 'finished');
    return state;
  } finally {
    child.stdin.end();
    await exited;
    await rm(home, {recursive: true});
  }
}

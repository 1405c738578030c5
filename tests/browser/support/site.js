// The browser and the file server that the tests of one file share.

import {execFileSync} from 'node:child_process';
import {once} from 'node:events';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import path from 'node:path';
import {after} from 'node:test';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

export const ROOT = fileURLToPath(new URL('../../..', import.meta.url));
export const BUILD = path.join(ROOT, 'build/browser');

/** The pages must work under any path. */
const PREFIX = '/some/where/';
/** A plain file server, which has not heard of WebAssembly. */
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml'};

/** From a file's name to a function of the response and the file's contents, which answers in the server's place. */
export const interceptions = new Map();

const server = createServer(async (request, response) => {
  const file = request.url.replace(/\/$/, '/index.html');
  const contents = file.startsWith(PREFIX) &&
      await readFile(path.join(BUILD, file.slice(PREFIX.length))).catch(() => null);
  response.setHeader('Content-Type', TYPES[path.extname(file)] ?? 'application/octet-stream');
  const intercept = interceptions.get(path.basename(file));
  if (intercept) return intercept(response, contents);
  response.statusCode = contents ? 200 : 404;
  response.end(contents || '');
});
await once(server.listen(0, '127.0.0.1'), 'listening');

export const SITE = `http://127.0.0.1:${server.address().port}${PREFIX}`;

const LAUNCH = {
  executablePath: execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic'],
  env: {...process.env, LC_ALL: 'C.UTF-8'}, // in the plain C locale it cannot give a download a name beyond ASCII
};

export const browser = await chromium.launch(LAUNCH);

/** A browser of its own whose one context keeps what the pages store in the folder, as a user's profile does. */
export function launchProfile(folder, device) {
  return chromium.launchPersistentContext(folder, {...LAUNCH, ...device});
}

after(async () => {
  await browser.close();
  server.closeAllConnections();
  server.close();
});

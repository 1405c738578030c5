// The host under the program in probe/: sound, and a handler that throws.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {interceptions} from './support/site.js';
import {DESKTOP, eventually, visit} from './support/visitor.js';

/** Runs in the page: `levels()` then tells what goes out on the left and on the right. */
function tapTheOutput() {
  window.AudioContext = class extends AudioContext {
    #splitter = this.createChannelSplitter(2);

    constructor() {
      super();
      const sides = [0, 1].map(side => this.#splitter.connect(this.createAnalyser(), side));
      sides.forEach(side => side.connect(super.destination));
      window.audioTime = () => this.currentTime;
      window.levels = () => sides.map(side => {
        const sample = new Float32Array(1);
        side.getFloatTimeDomainData(sample);
        return Math.round(1000 * sample[0]) / 1000;
      });
    }

    get destination() {
      return this.#splitter;
    }
  };
}

/** One channel that stays at a half. */
function wavFile(milliseconds) {
  const samples = Buffer.from(new Int16Array(8 * milliseconds).fill(0x4000).buffer);
  const words = (...values) => Buffer.from(new Uint32Array(values).buffer);
  const [PCM_MONO, TWO_BYTES_16_BITS] = [0x10001, 0x100002];
  return Buffer.concat([Buffer.from('RIFF'), words(36 + samples.length), Buffer.from('WAVEfmt '),
                        words(16, PCM_MONO, 8000, 16000, TWO_BYTES_16_BITS), Buffer.from('data'),
                        words(samples.length), samples]);
}

async function openProbe(t, options) {
  const user = await visit(t, {...DESKTOP, folder: 'probe/', prepare: tapTheOutput, isRealTime: true, ...options});
  await user.loaded();
  await user.page.mouse.click(1, 1);
  return {
    user,
    call: (name, ...values) => user.page.evaluate(([name, values]) => probe[name](...values), [name, values]),
    hears: (...sides) => eventually(async () => String(await user.page.evaluate(() => levels())) === String(sides)),
    logs: line => eventually(() => user.log.includes(line)),
  };
}

test('a waveform plays, follows its transform, stops, and ends after its passes', async t => {
  const {user, call, hears, logs} = await openProbe(t);
  assert.ok(await call('playWaveform', 100, 0, 0));
  await hears(0.5, 0.25);
  await call('setTransform', 2, 0.75);
  await hears(0.25, 0.5);
  await call('stop');
  const stoppedAt = await call('position');
  await hears(0, 0);
  assert.ok(stoppedAt <= 100 && stoppedAt === await call('position'));
  assert.ok(!user.log.includes('ended'));

  const start = await user.page.evaluate(() => audioTime());
  await call('playWaveform', 200, 100, 3);
  await logs('ended');
  assert.ok(await user.page.evaluate(() => audioTime()) - start > 0.45);
  assert.equal(await call('position'), 200);
});

test('an address is streamed, and tells of its download and its end', async t => {
  const {call, hears, logs} = await openProbe(t);
  interceptions.set('long.wav', response => response.end(wavFile(120_000)));
  interceptions.set('short.wav', response => response.end(wavFile(250)));
  await call('playStream', 'long.wav');
  await call('setTransform', 0.5, -1);
  await hears(0.25, 0);
  await eventually(() => call('position'));
  await call('stop');
  await hears(0, 0);

  await call('playStream', 'short.wav');
  await logs('downloaded 250');
  await logs('ended');
});

test('what a handler throws is logged, and the program goes on', async t => {
  const {user, logs} = await openProbe(t, {expectsErrors: true});
  await user.page.keyboard.press('a');
  await logs('Unhandled error: thrown by a handler');
  await logs('still running');
});

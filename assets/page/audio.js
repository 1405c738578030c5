// Sound output. Each play is a voice; times are in seconds.

/** How many may play at once. */
const MAX_WAVEFORMS = 32;

/** What the two kinds of voice share: a gain for each side, and the promise of their end. */
class Voice {
  /** Resolves to true after the last pass, and to false on a stop. */
  ended;

  #resolve;
  #gains;
  #merger;
  #finalPosition = null;

  /** Without a source the voice has to apply its gains itself. */
  constructor(source) {
    this.ended = new Promise(resolve => this.#resolve = resolve);
    if (!source) return;
    const {context} = source;
    const stereo = new GainNode(context, {channelCount: 2, channelCountMode: 'explicit'});
    const splitter = source.connect(stereo).connect(context.createChannelSplitter(2));
    this.#merger = context.createChannelMerger(2);
    this.#gains = [0, 1].map(side => splitter.connect(context.createGain(), side));
    this.#gains.forEach((node, side) => node.connect(this.#merger, 0, side));
    this.#merger.connect(context.destination);
  }

  setGains(...gains) {
    this.#gains?.forEach((node, side) => node.gain.value = gains[side]);
  }

  position() {
    return this.#finalPosition ?? this.livePosition();
  }

  stop() {
    this.finish(false);
  }

  finish(hasEnded) {
    if (this.#finalPosition !== null) return;
    this.#finalPosition = hasEnded ? this.length() : this.livePosition();
    this.halt();
    this.#merger?.disconnect();
    this.#resolve(hasEnded);
  }
}

class WaveformVoice extends Voice {
  #source;
  #origin = 0; // when the first pass would have begun, had it been played from its start

  constructor(context, buffer) {
    const source = new AudioBufferSourceNode(context, {buffer});
    super(source);
    this.#source = source;
    source.onended = () => this.finish(true);
  }

  length() {
    return this.#source.buffer.duration;
  }

  start(position, passes) {
    const offset = Math.min(position, this.length());
    this.#origin = this.#source.context.currentTime - offset;
    this.#source.loop = passes > 1;
    this.#source.start(0, this.#source.loop ? offset % this.length() : offset,
                       passes < Infinity ? passes * this.length() - offset : undefined);
  }

  livePosition() {
    const played = this.#source.context.currentTime - this.#origin;
    return this.#source.loop ? played % this.length() : Math.min(played, this.length());
  }

  halt() {
    this.#source.stop();
  }
}

class StreamVoice extends Voice {
  /** Resolves to whether the whole sound has arrived. */
  downloaded;

  #element;
  #isRouted;

  constructor(context, address, checksAccessPolicy) {
    const element = Object.assign(new Audio(), {preload: 'auto', crossOrigin: checksAccessPolicy ? 'anonymous' : null});
    element.src = address;
    // Web Audio silences another site's sound unless that site allows access. Played directly, it cannot be panned.
    const isRouted = checksAccessPolicy || element.src.startsWith(`${location.origin}/`);
    super(isRouted ? context.createMediaElementSource(element) : null);
    this.#element = element;
    this.#isRouted = isRouted;
    this.downloaded = new Promise(resolve => {
      element.onprogress = element.onsuspend = element.oncanplaythrough = element.ontimeupdate = () => {
        const {buffered, duration} = element;
        if (buffered.length > 0 && buffered.end(buffered.length - 1) >= duration) resolve(true);
      };
      element.onerror = () => {
        console.log(`Cannot play ${address}`);
        resolve(false);
        this.stop();
      };
    });
  }

  length() {
    return Number.isFinite(this.#element.duration) ? this.#element.duration : 0;
  }

  start(position, passes) {
    const play = from => {
      this.#element.currentTime = from;
      this.#element.play().catch(() => this.stop());
    };
    this.#element.onended = () => --passes > 0 ? play(0) : this.finish(true);
    play(position);
  }

  setGains(left, right) {
    super.setGains(left, right);
    if (!this.#isRouted) this.#element.volume = Math.min(1, Math.max(left, right));
  }

  livePosition() {
    return this.#element.currentTime;
  }

  halt() {
    this.#element.pause();
  }
}

/** Either `open` gives a voice that is yet to be started, or null if the sound cannot be played. */
export class AudioOutput {
  #context = null;
  #waveformCount = 0;

  openWaveform(samples, channelCount, sampleRate) {
    if (this.#waveformCount >= MAX_WAVEFORMS) return null;
    return this.#open(context => {
      const buffer = context.createBuffer(channelCount, samples.length / channelCount, sampleRate);
      for (let channel = 0; channel < channelCount; ++channel) {
        buffer.copyToChannel(samples.filter((_, index) => index % channelCount === channel), channel);
      }
      const voice = new WaveformVoice(context, buffer);
      ++this.#waveformCount;
      voice.ended.then(() => --this.#waveformCount);
      return voice;
    });
  }

  openStream(address, checksAccessPolicy) {
    return this.#open(context => new StreamVoice(context, address, checksAccessPolicy));
  }

  #open(makeVoice) {
    try {
      return makeVoice(this.#context ??= this.#makeContext());
    } catch (error) {
      console.log(`Cannot play a sound: ${error}`);
      return null;
    }
  }

  #makeContext() {
    const context = new AudioContext();
    // A browser keeps it silent until the user has done something.
    for (const type of ['pointerup', 'keydown']) addEventListener(type, () => context.resume());
    return context;
  }
}

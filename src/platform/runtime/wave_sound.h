// A sound that is whole in memory, as those built into the program are, and the reading of WAV files.
#pragma once

#include <memory>

#include "platform/runtime/audio.h"
#include "platform/runtime/bytes.h"

namespace quillane::inline runtime {

/// Reads one or two channels of 8-, 16-, 24- or 32-bit integers, or of 32-bit reals, at 8 to 192 kHz. Throws a
/// FormatError for any other file, for one that is cut short, and for one without a single frame.
Waveform decodeWav(ByteView file);

class WaveSound final : public ISound {
public:
    explicit WaveSound(ByteView wavFile) : waveform_(std::make_shared<Waveform>(decodeWav(wavFile))) {}

    double length() const override { return waveform_->length(); }
    std::unique_ptr<IPlayback> play(PlayRequest request) override;

private:
    std::shared_ptr<const Waveform> waveform_;
};

} // namespace quillane::inline runtime

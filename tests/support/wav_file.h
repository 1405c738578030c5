// WAV files made up for a test.
#pragma once

#include <string_view>

#include "platform/runtime/bytes.h"

namespace quillane {

struct WavFormat {
    std::uint32_t encoding = 1;
    std::uint32_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint32_t bits = 16;
};

inline Bytes wavFile(const WavFormat& format, const Bytes& data) {
    Bytes file;
    const auto text = [&file](std::string_view name) {
        for (const char letter : name) file.push_back(letter);
    };
    const auto number = [&file](std::size_t value, int size) {
        for (int i = 0; i < size; ++i) file.push_back(value >> (8 * i) & 0xFF);
    };
    const std::uint32_t frameSize = format.channels * format.bits / 8;
    text("RIFF");
    number(36 + data.size(), 4);
    text("WAVEfmt ");
    number(16, 4);
    number(format.encoding, 2);
    number(format.channels, 2);
    number(format.rate, 4);
    number(format.rate * frameSize, 4);
    number(frameSize, 2);
    number(format.bits, 2);
    text("data");
    number(data.size(), 4);
    text(asText(data));
    return file;
}

/// A mono sound whose every sample is `level`, which must be a whole number of 128ths.
inline Bytes steadyWav(int milliseconds, double level = 0.5) {
    return wavFile({.bits = 8}, Bytes(8 * milliseconds, static_cast<std::uint8_t>(128 + 128 * level)));
}

} // namespace quillane

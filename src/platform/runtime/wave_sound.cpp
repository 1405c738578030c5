/*
 * Turns the bytes of a WAV file into samples from -1 to 1 and passes them to the host's audio for
 * playing. decodeWav checks the header, reads the format chunk, then cuts the data chunk into
 * samples of the size that the format gives. Offsets and sizes found in the file go through slice,
 * so a file that ends too soon throws a FormatError before anything past its end is read.
 */
#include "platform/runtime/wave_sound.h"

#include <cmath>
#include <cstring>

#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"

namespace quillane::inline runtime {

namespace {

constexpr std::uint32_t INTEGER_ENCODING = 1, REAL_ENCODING = 3, EXTENSIBLE_ENCODING = 0xFFFE;
constexpr std::uint32_t MIN_SAMPLE_RATE = 8000, MAX_SAMPLE_RATE = 192000;
constexpr std::size_t FILE_HEADER_SIZE = 12, CHUNK_HEADER_SIZE = 8;

struct Format {
    int channelCount;
    int sampleRate;
    std::size_t sampleSize; // bytes
    bool isReal;
};

void require(bool condition, std::string_view complaint) {
    if (!condition) throw FormatError(concat("Error: The WAV file ", complaint));
}

ByteView slice(ByteView bytes, std::size_t offset, std::size_t size) {
    // The offset is checked first, so the subtraction cannot wrap; adding offset and size instead
    // could overflow for a huge size read from the file.
    require(offset <= bytes.size() && size <= bytes.size() - offset, "is cut short");
    return bytes.subspan(offset, size);
}

// Takes at most four bytes, since a fifth would be shifted by 32. The bytes 44 AC (hexadecimal)
// give 0xAC44, or 44100.
std::uint32_t littleEndian(ByteView bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
    return value;
}

/// The contents of the first chunk of that name.
ByteView findChunk(ByteView file, std::string_view name) {
    // The loop has no end of its own: for a chunk that is not there, slice throws once no further
    // header fits, so the complaint is "is cut short".
    for (std::size_t offset = FILE_HEADER_SIZE;;) {
        const ByteView header = slice(file, offset, CHUNK_HEADER_SIZE);
        const ByteView contents = slice(file, offset + CHUNK_HEADER_SIZE, littleEndian(header.last(4)));
        if (asText(header.first(4)) == name) return contents;
        // A chunk at 12 with 3 bytes of contents is followed by one at 12 + 8 + 3 + 1 = 24.
        offset += CHUNK_HEADER_SIZE + contents.size() + contents.size() % 2; // chunks start on even bytes
    }
}

Format readFormat(ByteView chunk) {
    const auto field = [chunk](std::size_t offset, std::size_t size) {
        return littleEndian(slice(chunk, offset, size));
    };
    // An extensible format names its actual encoding at offset 24; a chunk too short to hold that
    // throws.
    const std::uint32_t encoding = field(0, 2) == EXTENSIBLE_ENCODING ? field(24, 4) : field(0, 2);
    const std::uint32_t channels = field(2, 2), rate = field(4, 4), frameSize = field(12, 2), bits = field(14, 2);

    const bool isInteger = encoding == INTEGER_ENCODING && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool isReal = encoding == REAL_ENCODING && bits == 32;
    require(isInteger || isReal, "has an unknown encoding");
    require(channels == 1 || channels == 2, "is neither mono nor stereo");
    require(rate >= MIN_SAMPLE_RATE && rate <= MAX_SAMPLE_RATE, "has a sample rate out of range");
    // decodeWav steps through the data by sample size alone, so samples must lie without gaps:
    // 24-bit stereo needs frames of 6 bytes.
    require(frameSize == channels * bits / 8, "has a frame size that does not fit its samples");
    return {static_cast<int>(channels), static_cast<int>(rate), bits / 8, isReal};
}

float readSample(ByteView bytes, bool isReal) {
    const std::uint32_t bits = littleEndian(bytes);
    if (isReal) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // Clamping would let a NaN through, so it becomes silence.
        return std::isnan(value) ? 0 : std::clamp(value, -1.0f, 1.0f);
    }
    if (bytes.size() == 1) return (static_cast<float>(bits) - 128) / 128; // the one unsigned size
    // Shifting the sample to the top of the 32 bits puts its sign bit in place, and one divisor
    // then serves 16, 24 and 32 bits: 0xC000 becomes 0xC0000000, which is -0.5.
    return static_cast<float>(static_cast<std::int32_t>(bits << (32 - 8 * bytes.size()))) / 0x1p31f;
}

} // namespace

Waveform decodeWav(ByteView file) {
    require(asText(slice(file, 0, 4)) == "RIFF" && asText(slice(file, 8, 4)) == "WAVE", "has no WAV header");
    const Format format = readFormat(findChunk(file, "fmt "));
    const ByteView data = findChunk(file, "data");
    // Bytes after the last whole frame are dropped: 10 bytes of 16-bit stereo make 2 frames.
    // readFormat has ruled out a divisor of zero.
    const std::size_t frameCount = data.size() / (format.sampleSize * format.channelCount);
    require(frameCount > 0, "holds no sound");

    Waveform waveform{format.sampleRate, format.channelCount, std::vector<float>(frameCount * format.channelCount)};
    for (std::size_t i = 0; i < waveform.samples.size(); ++i) {
        waveform.samples[i] = readSample(data.subspan(i * format.sampleSize, format.sampleSize), format.isReal);
    }
    return waveform;
}

// Null if the host has no audio.
std::unique_ptr<IPlayback> WaveSound::play(PlayRequest request) {
    return host().audio ? host().audio->play(waveform_, std::move(request)) : nullptr;
}

} // namespace quillane::inline runtime

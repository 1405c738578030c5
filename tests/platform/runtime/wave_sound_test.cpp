/*
 * Decodes small WAV files built in memory and compares the samples with values worked out by hand.
 * wavFile lays out a header and data from a WavFormat, and decodeWav either returns a Waveform or
 * throws FormatError. The tests move from readable encodings, through the extensible header, to
 * unplayable formats and damaged bytes.
 */
#include "platform/runtime/wave_sound.h"

#include "support/errors.h"
#include "support/wav_file.h"

namespace quillane {
namespace {

using Samples = std::vector<float>;

TEST(Wav, ReadsEveryEncoding) {
    const struct {
        // Expected samples are fractions of full scale: the 8-bit bytes are centred on 128, so 192
        // gives (192 - 128) / 128 = 0.5, while the wider integers are signed and little-endian.
        WavFormat format;
        Bytes data;
        Samples samples;
    } cases[] = {
        {{.bits = 8}, {0, 128, 192}, {-1, 0, 0.5}},
        {{.bits = 16}, {0, 0x80, 0, 0x40}, {-1, 0.5}},
        {{.bits = 24}, {0, 0, 0xC0, 1, 0, 0}, {-0.5, 0x1p-23}},
        {{.bits = 32}, {0, 0, 0, 0xE0}, {-0.25}},
        {{.encoding = 3, .bits = 32}, {0, 0, 0, 0x3F, 0, 0, 0x80, 0xFF, 0, 0, 0xC0, 0x7F}, {0.5, -1, 0}}, // -inf, NaN
        {{.channels = 2, .rate = 44100, .bits = 8}, {64, 192, 255}, {-0.5, 0.5}}, // half a frame is dropped
    };
    for (const auto& [format, data, samples] : cases) {
        const Waveform waveform = decodeWav(wavFile(format, data));
        EXPECT_EQ(waveform.samples, samples);
        EXPECT_EQ(waveform.channelCount, format.channels);
        EXPECT_EQ(waveform.sampleRate, format.rate);
    }
}

TEST(Wav, ReadsTheExtensibleFormatAndSkipsOtherChunks) {
    Bytes file = wavFile({.encoding = 0xFFFE}, {0, 0x40});
    Bytes inserted(24);
    inserted[8] = 1; // the true encoding
    // Must run before the LIST chunk is appended: the format chunk grows by the 24 bytes of its
    // extension only.
    file[16] += inserted.size();
    // The odd size of 1 is followed by a padding byte, which the reader must step over to find the
    // data chunk.
    for (const std::uint8_t byte : Bytes{'L', 'I', 'S', 'T', 1, 0, 0, 0, 'x', 0}) inserted.push_back(byte);
    file.insert(file.begin() + 36, inserted.begin(), inserted.end());
    EXPECT_EQ(decodeWav(file).samples, Samples{0.5});
}

TEST(Wav, RefusesWhatItCannotPlay) {
    const WavFormat formats[] = {{.encoding = 2}, {.encoding = 3}, {.encoding = 0xFFFE},
                                 {.channels = 0}, {.channels = 3}, {.rate = 0},
                                 {.rate = ~0u},   {.bits = 0},     {.bits = 12}};
    for (const WavFormat& format : formats) EXPECT_THROW(decodeWav(wavFile(format, Bytes(24))), FormatError);
    EXPECT_THROW(decodeWav(wavFile({}, {1})), FormatError);
}

TEST(Wav, ADamagedFileIsRefusedOrReadsTheSame) {
    const Bytes file = wavFile({}, {0, 0x40, 0, 0xC0});
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_THROW(decodeWav(Bytes(file.begin(), file.begin() + size)), FormatError) << size;
    }
    for (std::size_t at = 0; at < 44; ++at) {
        Bytes damaged = file;
        damaged[at] = 0xFF;
        // Bytes 24 and 25 only change a rate below 65536; 0xFF in byte 26 would make it at least
        // 16,711,680.
        const bool isHarmless = (at >= 4 && at < 8) || at == 24 || at == 25 || (at >= 28 && at < 32); // sizes, rates
        if (isHarmless) {
            EXPECT_EQ(decodeWav(damaged).samples, (Samples{0.5, -0.5})) << at;
        } else {
            EXPECT_THROW(decodeWav(damaged), FormatError) << at;
        }
    }
}

} // namespace
} // namespace quillane

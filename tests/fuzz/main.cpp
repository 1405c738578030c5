// The entry points of libFuzzer. QUILLANE_TARGET in the environment names the target.
#include <algorithm>
#include <cstdio>

#include "fuzz/targets.h"
#include "support/mutation.h"

using quillane::app::FuzzTarget;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

std::unique_ptr<FuzzTarget> target;
long takenCount = 0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("QUILLANE_TARGET");
    target = FuzzTarget::named(name ? name : "import");
    std::atexit([] {
        std::fprintf(stderr, "%ld inputs were taken by the program\n", takenCount);
        target.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    takenCount += target->run({data, size});
    return 0;
}

/// Mostly libFuzzer's own changes to bytes, of which few get past the decoder and which therefore cost little.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    quillane::Random random(seed);
    if (random.oneIn(3)) {
        const quillane::Bytes changed = quillane::mutate({data, size}, random);
        if (changed.size() <= maxSize) return std::copy(changed.begin(), changed.end(), data) - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

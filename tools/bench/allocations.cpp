#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long count = 0;

} // namespace

long quillane::bench::allocationCount() {
    return count;
}

// The forms for arrays and those that do not throw go through these.

void* operator new(std::size_t size) {
    ++count;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

// Leaks on purpose. Every sanitized program carries the list of the system libraries' leaks that LeakSanitizer
// passes over; a leak of our own must still fail the program, and leak_test.py checks that this one does.

#include <cstdio>
#include <thread>

extern "C" const char* __lsan_default_suppressions();

namespace {

struct Lost {
    int values[10];
};

Lost* volatile lastLost = nullptr;

[[gnu::noinline]] void leakOnPurpose() {
    lastLost = new Lost{};
    lastLost = nullptr;
}

} // namespace

int main() {
    // Linking fails if the list is not there, and it must be given to this program as to any other.
    std::printf("passed over: %s", __lsan_default_suppressions());
    std::fflush(stdout); // the leak check ends the program without flushing
    // On a thread of its own, whose stack is not searched once it has ended: a copy of the pointer left on this one
    // would keep the block reachable, as it does in an optimised build.
    std::thread(leakOnPurpose).join();
}

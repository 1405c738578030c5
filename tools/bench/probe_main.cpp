// Makes one measurement for `bench`, and prints each reading on a line: its name and its value.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "probes.h"

int main(int count, char** arguments) {
    using namespace quillane::bench;
    const std::map<std::string_view, Readings (*)()> probes{
        {"lot", chooseFullestLot},  {"hour", driveForAnHour}, {"work", countWork}, {"flush", flushFullStore},
        {"empty", openEmptyWindow}, {"start", startProgram},  {"idle", standIdle}};

    // The probes write to the store, which must not be a learner's.
    const char* folder = std::getenv("XDG_DATA_HOME");
    if (count != 3 || !probes.contains(arguments[1]) || !folder || std::string_view(folder) != arguments[2]) {
        std::fputs("This program is for bench to run.\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        for (const auto& [name, value] : probes.at(arguments[1])()) std::printf("%s %.17g\n", name.c_str(), value);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

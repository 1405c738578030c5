// The short form of the fuzzing: every file of a target's corpus, and seeded mutations of its seed.
#include "fuzz/targets.h"
#include "platform/runtime/file_system.h"
#include "support/engine_test.h"
#include "support/mutation.h"

namespace quillane::app {
namespace {

// One target takes the inputs one after another, so what a run leaves behind carries over to the
// next.
void tryCorpus(std::string_view name, int mutationCount) {
    const auto read = [](const std::string& path) { return readFile(path, 1 << 20); };
    const auto target = FuzzTarget::named(name);
    const std::string folder = testDataPath(concat("corpus/", name));
    for (const FileEntry& file : FileEntry(folder).listing()) {
        ASSERT_NO_THROW(target->run(read(file.nativePath()))) << file.name();
    }

    const Bytes original = read(folder + "/seed");
    int takenCount = 0;
    for (int seed = 0; seed < mutationCount; ++seed) {
        // Seeded with the loop's number, so the mutation named in a failure can be made again.
        Random random(seed);
        ASSERT_NO_THROW(takenCount += target->run(mutate(original, random))) << "Mutation " << seed;
    }
    // More than a tenth must be taken, which means at least 7 of 60 or 2 of 12.
    EXPECT_GT(takenCount, mutationCount / 10) << "Too few get past the checks to prove anything";
}

TEST(Corpus, OfReplayFilesIsPlayedOrRefused) {
    tryCorpus("import", 60);
}

TEST(Corpus, OfStoresStartsTheProgram) {
    tryCorpus("store", 12);
}

} // namespace
} // namespace quillane::app

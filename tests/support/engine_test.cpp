#include "support/engine_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/runtime/errors.h"

namespace quillane {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quillane-test-XXXXXX") {
    if (!mkdtemp(path_.data())) throw IoError(concat("Cannot make ", path_));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string testDataPath(std::string_view name) {
    return concat(QUILLANE_TEST_DATA_DIR, "/", name);
}

EngineTest::EngineTest() : Driver(QUILLANE_DATA_DIR) {
    startEngine();
}

EngineTest::~EngineTest() {
    stopEngine();
    EXPECT_EQ(failureCount(), 0) << testing::PrintToString(device.logLines);
}

void EngineTest::drag(Point from, Point to) {
    constexpr int STEPS = 5;
    pressPointer(MOUSE, from);
    for (int step = 1; step <= STEPS; ++step) {
        frames();
        movePointer(MOUSE, {from.x + (to.x - from.x) * step / STEPS, from.y + (to.y - from.y) * step / STEPS});
    }
    releasePointer(MOUSE, to);
}

bool EngineTest::hasLogged(std::string_view text) const {
    return std::any_of(device.logLines.begin(), device.logLines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace quillane

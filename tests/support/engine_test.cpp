/*
 * Runs an engine for the life of each test and answers what it shows and logs. The lookups by text
 * and by picture both go through find, and choose turns their list into one box or an exception.
 * They read view() anew at each call, so a box tells where something was at that moment and may be
 * out of date after more frames.
 */
#include "support/engine_test.h"

#include <algorithm>

namespace quillane {

namespace {

bool anyHolds(const std::vector<std::string>& texts, std::string_view part) {
    return std::any_of(texts.begin(), texts.end(),
                       [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

} // namespace

std::string testDataPath(std::string_view name) {
    return concat(QUILLANE_TEST_DATA_DIR, "/", name);
}

EngineTest::EngineTest() : Driver(QUILLANE_DATA_DIR) {
    startEngine();
}

// The engine stops before the count is read, so that a failure while stopping counts too.
EngineTest::~EngineTest() {
    stopEngine();
    EXPECT_EQ(failureCount(), 0) << testing::PrintToString(device.logLines);
}

// A frame runs before each move, so the press is seen before the pointer leaves its place. From x
// 0 to 100 the moves go to 20, 40, 60, 80 and 100, and the release follows the last without a
// frame between.
void EngineTest::drag(Point from, Point to) {
    constexpr int STEPS = 5;
    pressPointer(MOUSE, from);
    for (int step = 1; step <= STEPS; ++step) {
        frames();
        movePointer(MOUSE, {from.x + (to.x - from.x) * step / STEPS, from.y + (to.y - from.y) * step / STEPS});
    }
    releasePointer(MOUSE, to);
}

std::vector<std::string> EngineTest::shownTexts() {
    std::vector<std::string> texts;
    for (const hosts::ViewItem& item : view()) {
        if (!item.text.empty()) texts.push_back(item.text);
    }
    return texts;
}

std::vector<Rect> EngineTest::findText(std::string_view text) {
    return find(&hosts::ViewItem::text, text);
}

std::vector<Rect> EngineTest::findPicture(std::string_view name) {
    return find(&hosts::ViewItem::texture, name);
}

bool EngineTest::showsTextWith(std::string_view part) {
    return anyHolds(shownTexts(), part);
}

Rect EngineTest::textBox(std::string_view text, std::optional<int> index) {
    return choose(findText(text), text, index);
}

Rect EngineTest::pictureBox(std::string_view name, std::optional<int> index) {
    return choose(findPicture(name), name, index);
}

bool EngineTest::hasLogged(std::string_view text) const {
    return anyHolds(device.logLines, text);
}

std::vector<Rect> EngineTest::find(std::string hosts::ViewItem::*field, std::string_view wanted) {
    std::vector<Rect> boxes;
    for (const hosts::ViewItem& item : view()) {
        if (item.*field == wanted) boxes.push_back(item.box);
    }
    return boxes;
}

Rect EngineTest::choose(const std::vector<Rect>& matches, std::string_view wanted, std::optional<int> index) {
    const int count = static_cast<int>(matches.size());
    // Matches are in drawing order, so the last is the topmost. With no matches this gives -1,
    // which fails the range check and throws.
    const int chosen = index.value_or(count - 1);
    if (chosen >= 0 && chosen < count) return matches[chosen];
    throw RangeError(
        concat('"', wanted, "\" shows ", count, " times. The texts: ", testing::PrintToString(shownTexts())));
}

} // namespace quillane

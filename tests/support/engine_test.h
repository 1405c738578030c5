// The fixture of every test that needs a running engine. An error that a handler throws fails the test.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "hosts/headless/driver.h"
#include "hosts/headless/temporary_folder.h"

namespace quillane {

using hosts::TemporaryFolder;

/// The path of a file in tests/data.
std::string testDataPath(std::string_view name);

inline Point centerOf(const DisplayObject& object) {
    return object.boundsIn(nullptr).center();
}

/// Starts with an empty stage in a window of 1024 by 600.
class EngineTest : public testing::Test, public hosts::Driver {
protected:
    EngineTest();
    ~EngineTest() override;

    using Driver::click;
    void click(const DisplayObject& object) { click(centerOf(object)); }

    /// Presses the mouse, moves it there over a few frames, and releases it.
    void drag(Point from, Point to);

    /// The texts that show, in drawing order.
    std::vector<std::string> shownTexts();
    /// The boxes of all that shows exactly this text, or the picture of this name, in drawing order.
    std::vector<Rect> findText(std::string_view text);
    std::vector<Rect> findPicture(std::string_view name);
    bool showsText(std::string_view text) { return !findText(text).empty(); }
    bool showsPicture(std::string_view name) { return !findPicture(name).empty(); }
    /// Whether any text that shows holds this one.
    bool showsTextWith(std::string_view part);

    /// The box of one match, counted from 0 in drawing order, or of the topmost. Throws if there is none.
    Rect textBox(std::string_view text, std::optional<int> index = {});
    Rect pictureBox(std::string_view name, std::optional<int> index = {});
    void clickText(std::string_view text, std::optional<int> index = {}) { click(textBox(text, index).center()); }
    void clickPicture(std::string_view name, std::optional<int> index = {}) { click(pictureBox(name, index).center()); }

    /// Whether a line of the log holds the text.
    bool hasLogged(std::string_view text) const;

private:
    std::vector<Rect> find(std::string hosts::ViewItem::*field, std::string_view wanted);
    Rect choose(const std::vector<Rect>& matches, std::string_view wanted, std::optional<int> index);
};

} // namespace quillane

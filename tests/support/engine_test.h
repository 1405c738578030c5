// The fixture of every test that needs a running engine. An error that a handler throws fails the test.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "hosts/headless/driver.h"

namespace quillane {

/// A folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return concat(path_, "/", name); }

private:
    std::string path_;
};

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

    /// Whether a line of the log holds the text.
    bool hasLogged(std::string_view text) const;
};

} // namespace quillane

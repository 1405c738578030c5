// The whole program as the storm and the fuzzers hold it: an object of its own rather than a test's fixture, which
// reports a fault by throwing an Error.
#pragma once

#include "journeys/replay_journey.h"

namespace quillane::app {

class Program : public ReplayJourney {
protected:
    static constexpr Size USUAL_WINDOW{1024, 600};

    /// Throws unless `holds`, and tells what shows and what was logged last. If QUILLANE_SCREENSHOT in the environment
    /// names a file, the window is drawn into it.
    void require(bool holds, std::string_view promise);
    /// What must hold between any two events.
    void checkState();

    /// Leaves whatever shows as a user would, by its own way out. The window must be large enough to use.
    void returnToSetupView();
    /// From the setup view and back to it.
    void showSettingsOf(int slot);
    /// From the setup view.
    void chooseSlot(int slot);

    /// The slot's record if it passes the check, or else null.
    static std::shared_ptr<const SerializableRecording> playableIn(int slot);

    /// Whether a press at the point would reach a button, a row, a slider or a text input.
    static bool isControlAt(Point point);
    static bool showsDropDown();

private:
    void TestBody() override {}
    /// Tells whether there was anything to leave.
    bool leaveTopmost();
    /// Opens the load list, and tells where that icon is, counted from the top.
    Point openListAt(std::string_view icon, int index);
};

} // namespace quillane::app

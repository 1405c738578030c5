// Shows the lot and the rig with which a stored replay was recorded. Any key or click destroys it.
#pragma once

#include "app/recording/save_data.h"
#include "shared/screens/info_screen_base.h"

namespace quillane::app {

class RecordingInfoScreen final : public shared::InfoScreenBase {
public:
    /// `saveData` is a filled row of the slot list, with the slot's number in front of its name.
    RecordingInfoScreen(SaveData saveData, std::string title, bool web);

    /// Stays true for the whole of the click that closes the screen.
    static bool isOpen();

    void destroy() override;

protected:
    void initMobileText() override { fillBody(); }
    void initWebText() override { fillBody(); }
    void onPressOk() override;

private:
    void fillBody();

    SaveData saveData_;
    bool isDestroyed_ = false;
};

} // namespace quillane::app

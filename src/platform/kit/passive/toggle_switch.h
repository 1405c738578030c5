// A thumb at one end of a single track, with "ON" or "OFF" in the room that it leaves.
#pragma once

#include <memory>

#include "platform/kit/button.h"

namespace quillane::kit {

class ToggleSwitch : public Control {
public:
    static constexpr std::string_view THUMB_STYLE_NAME = "toggle-switch-thumb";
    static constexpr std::string_view ON_TRACK_STYLE_NAME = "toggle-switch-on-track";

    struct Look {
        StateValueSelector<TextFormat> labelFormats; // the selected ones while it is on
    };

    explicit ToggleSwitch(bool isOn = false);

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

protected:
    void applyStyles() override;
    void commit() override;
    Size measure() override;
    void layOut() override;

private:
    Look look_;
    bool isOn_;
    std::shared_ptr<Button> track_ = add<Button>();
    std::shared_ptr<TextRenderer> label_ = add<TextRenderer>(isOn_ ? "ON" : "OFF");
    std::shared_ptr<Button> thumb_ = add<Button>();
};

} // namespace quillane::kit

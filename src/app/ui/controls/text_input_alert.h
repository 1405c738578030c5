// Asks for a replay's name. It keeps to the middle of the stage, and is not modal. OK or Enter sends Event::COMPLETE;
// then, or on Cancel, Esc or Back, it closes and sends Event::CLOSE.
#pragma once

#include "platform/kit/alert.h"
#include "platform/kit/text_input.h"
#include "platform/runtime/input_events.h"

namespace quillane::app {

class TextInputAlert final : public kit::Alert {
public:
    TextInputAlert();

    std::string inputText() const { return input_->text(); }
    /// Also selects it.
    void setInputText(std::string_view text);

    void close() override;

protected:
    void layOut() override;

private:
    void listenToKeys(bool on);
    void onKey(const KeyEvent& event);
    void onBackKey(KeyEvent& event);

    std::shared_ptr<kit::TextInput> input_;
};

} // namespace quillane::app

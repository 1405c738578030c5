#include "app/ui/controls/text_input_alert.h"

#include "app/recording/replay_names.h"
#include "framework/edition.h"
#include "platform/display/engine.h"

namespace quillane::app {

TextInputAlert::TextInputAlert()
    : Alert("Please enter a name for your save file."), input_(content().add<kit::TextInput>()) {
    content().add<kit::LayoutGroup>()->setHeight(10);
    setButtons({{"Cancel"}, {"OK", [this] { dispatch(Event::COMPLETE); }}});
    input_->setMaxChars(MAX_REPLAY_NAME_LENGTH);
    input_->setFocus();
    listenToKeys(true);
}

void TextInputAlert::setInputText(std::string_view text) {
    input_->setText(text);
    input_->selectAll();
}

void TextInputAlert::close() {
    listenToKeys(false);
    Alert::close();
}

void TextInputAlert::layOut() {
    Alert::layOut();
    kit::placeAt(*this, {(mainStage().stageWidth() - width()) / 2, (mainStage().stageHeight() - height()) / 2});
}

void TextInputAlert::listenToKeys(bool on) {
    // Back comes to the stage before the game screen hears it on the window, where it would end the drive.
    mainStage().listenIf(on, KeyEvent::KEY_DOWN, this, &TextInputAlert::onBackKey);
    if constexpr (IS_WEB) {
        // The window hears a key after the stage, so the driving controls are still off when they hear this Enter.
        nativeWindow().listenIf(on, KeyEvent::KEY_DOWN, this, &TextInputAlert::onKey);
    } else {
        mainStage().listenIf(on, KeyEvent::KEY_UP, this, &TextInputAlert::onKey);
    }
}

void TextInputAlert::onKey(const KeyEvent& event) {
    if (event.keyCode == keys::ENTER) dispatch(Event::COMPLETE);
    if (event.keyCode == keys::ENTER || event.keyCode == keys::ESCAPE) close();
}

/// As Cancel.
void TextInputAlert::onBackKey(KeyEvent& event) {
    if (event.keyCode != keys::BACK) return;
    event.consume();
    close();
}

} // namespace quillane::app

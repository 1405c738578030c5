// A title, a message and a row of buttons. A button runs its action and then closes the alert. The alert is never
// larger than its maximum size or the stage: its content then scrolls, and a row of buttons too wide for the stage
// stands as a column.
//
//     kit::Alert::show("Delete it?", "Delete?", {{"No"}, {"Yes", [this] { deleteIt(); }}});
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/button_group.h"
#include "platform/kit/header.h"
#include "platform/kit/layout_group.h"

namespace quillane::kit {

class ScrollContainer;

class Alert : public Control {
public:
    static constexpr std::string_view HEADER_STYLE_NAME = "alert-header";
    static constexpr std::string_view MESSAGE_STYLE_NAME = "alert-message";
    static constexpr std::string_view BUTTON_GROUP_STYLE_NAME = "alert-button-group";

    struct Look {
        Skin background;
        Insets padding;                         // around the content, between the title bar and the buttons
        double gap = 0;                         // between the message and what follows it
        std::optional<double> headerPaddingTop; // in place of what the title bar's own style gives it
    };

    /// Makes an alert and shows it as a modal pop-up in the middle of the stage.
    static std::shared_ptr<Alert> show(std::string message, std::string title, std::vector<ButtonItem> buttons);

    /// Without a title it has no title bar.
    explicit Alert(std::string message = {}, std::string title = {}, std::vector<ButtonItem> buttons = {});

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

    const std::string& title() const { return header_->title(); }
    const std::string& message() const { return message_->text(); }
    void setButtons(std::vector<ButtonItem> buttons) { buttonGroup_->setItems(std::move(buttons)); }
    const ButtonGroup& buttonGroup() const { return *buttonGroup_; }

    /// Takes the alert off its parent, pop-up or not, and sends Event::CLOSE. Without a parent it does nothing.
    virtual void close();

protected:
    /// A column that starts with the message and stretches its children to its width: a subclass adds its own.
    LayoutGroup& content() const { return *content_; }

    void applyStyles() override;
    void commit() override;
    Size measure() override;
    void layOut() override;
    void paint(const Painter& painter) const override;

private:
    Size largestSize() const;
    double headerHeight() const;
    void fitButtons();
    VerticalLayout contentLayout() const;

    Look look_;
    std::shared_ptr<Header> header_;
    std::shared_ptr<ScrollContainer> scroller_;
    std::shared_ptr<LayoutGroup> content_;
    std::shared_ptr<TextRenderer> message_;
    std::shared_ptr<ButtonGroup> buttonGroup_;
    bool stacksButtons_ = false;
    bool scrollsContent_ = false;
};

} // namespace quillane::kit

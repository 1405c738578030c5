// A framed, scrolling page laid over the game: a title, a rule, an HTML body, a link to the maker's site and Ok. Ok,
// Back, any key and any click call `onPressOk`, which sends MenuEvent::PRESSED_BACK. The click goes no further.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/menu.h"
#include "platform/kit/button.h"
#include "platform/kit/label.h"
#include "platform/kit/scroll_container.h"
#include "platform/kit/simple_scroll_bar.h"
#include "platform/runtime/input_events.h"
#include "shared/controls/link_button.h"

namespace quillane::shared {

struct InfoScreenOptions {
    std::string title;
    std::string_view domain; // of the maker's site
    /// Whether the page is a box in the middle of the stage, of these shares of it, or covers the stage.
    bool web = true;
    double stageWidthPercentageWeb = 0.95;
    double stageHeightPercentageWeb = 0.8;
    bool showBackButtonOnMobile = true;
    /// Whether a body that is too long for the page is drawn smaller, up to a point.
    bool shrinksBody = false;
};

/// The domain with "www." and "https://" in front, unless it has them.
std::string siteAddress(std::string_view domain);

class InfoScreenBase : public framework::Menu {
public:
    void show() override;
    void updateSize(int stageWidth, int stageHeight) override;
    void enableEvents() override;
    void disableEvents() override;

protected:
    /// The constructor of a subclass ends by calling `initText`.
    explicit InfoScreenBase(const InfoScreenOptions& options);

    /// Runs the one of the two hooks that goes with `web`. A hook fills the body, and may take away Ok and the link.
    /// It may also turn vertical scrolling off, for a text that is meant to fit the page; a page too low for the text
    /// as drawn scrolls even so.
    void initText() { web_ ? initWebText() : initMobileText(); }
    virtual void initMobileText() {}
    virtual void initWebText() {}

    virtual void onPressOk();

    /// For good: it is neither shown nor touched.
    void hideLink();

    std::shared_ptr<kit::ScrollContainer> scrollContainer_;
    std::shared_ptr<kit::Button> btnOk_;
    std::shared_ptr<kit::Label> lblTitle_;
    std::shared_ptr<kit::Label> lblBody_;
    std::shared_ptr<LinkButton> btnLink_;
    std::shared_ptr<kit::Button> btnBack_;
    bool web_;
    std::string linkURL_;

private:
    void switchListeners(bool on);
    void onKeyDown(KeyEvent& event);
    void onClick(ClickEvent& event);
    void onPressLink();
    void placeContent(Size page, double textWidth);
    void fitBody(double width, double room);
    /// Whether the last line of the body that draws something ends below the page's view, once laid out.
    bool bodyRunsPastFoot(Size page) const;

    std::shared_ptr<Quad> line_;
    Size shares_;
    bool shrinksBody_;
    std::optional<kit::ScrollPolicy> hookPolicy_; // as the text hook left it, known from the first layout on
};

} // namespace quillane::shared

#include "shared/screens/info_screen_base.h"

#include <algorithm>

#include "framework/edition.h"
#include "framework/events/menu_event.h"
#include "framework/util/asset_loader.h"
#include "platform/display/engine.h"
#include "platform/display/text_field.h"
#include "shared/theme/style_names.h"

namespace quillane::shared {

namespace {

/// A title that would have to be smaller than this to fit on one line wraps.
constexpr double LEAST_TITLE_SCALE = 0.6;

/// The foot of the last line that draws something, in the text's own frame: a body may end in blank lines, which
/// need no room.
double inkBottom(const TextLayout& layout) {
    const auto& lines = layout.lines();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (layout.isInked(*line)) return line->box.bottom();
    }
    return 0;
}

} // namespace

std::string siteAddress(std::string_view domain) {
    const std::size_t separator = domain.find("://");
    const std::size_t hostStart = separator == std::string_view::npos ? 0 : separator + 3;
    const std::string_view scheme = hostStart > 0 ? domain.substr(0, hostStart) : "https://";
    const std::string_view hostName = domain.substr(hostStart);
    return concat(scheme, hostName.find("www") == std::string_view::npos ? "www." : "", hostName);
}

InfoScreenBase::InfoScreenBase(const InfoScreenOptions& options)
    : Menu(nullptr, false),
      scrollContainer_(add<kit::ScrollContainer>()),
      web_(options.web),
      linkURL_(siteAddress(options.domain)),
      shares_{options.stageWidthPercentageWeb, options.stageHeightPercentageWeb},
      shrinksBody_(options.shrinksBody) {
    constexpr Rect FRAME_GRID = byEdition(Rect{6, 6, 48, 48}, Rect{7, 7, 46, 46});
    const TexturePtr frame = framework::AssetLoader::assets().getTexture("StrokedRectangle4px");
    scrollContainer_->editLook().background = kit::Skin::sliced({frame, FRAME_GRID});
    scrollContainer_->editLook().padding = kit::Insets::all(5);
    scrollContainer_->setScrollBarDisplayMode(kit::ScrollBarDisplayMode::FIXED);
    scrollContainer_->setHorizontalScrollPolicy(kit::ScrollPolicy::OFF);

    Sprite& page = scrollContainer_->content();
    btnOk_ = page.add<kit::Button>("  Ok  ");
    lblTitle_ = page.add<kit::Label>(options.title);
    lblTitle_->addStyleName(StyleNames::STYLE_NAME_TITLE_LABEL);
    lblTitle_->setWordWrap(true);
    line_ = page.add<Quad>(100, 2, BLACK);
    lblBody_ = page.add<kit::Label>();
    lblBody_->addStyleName(StyleNames::STYLE_NAME_HTML_LABEL);
    lblBody_->setWordWrap(true);
    btnLink_ = page.add<LinkButton>(web_);
    btnLink_->setAlpha(0);
    btnBack_ = std::make_shared<kit::Button>(" Back ");

    if (!web_) {
        btnOk_->validate();
        btnOk_->setSize(btnOk_->width() * 2, btnOk_->height() * 2);
        if (options.showBackButtonOnMobile) page.addChild(btnBack_);
    }
    btnOk_->setVisible(IS_WEB);
    btnBack_->setVisible(IS_WEB);
}

void InfoScreenBase::hideLink() {
    btnLink_->hide();
    btnLink_->setCursor(std::nullopt);
}

void InfoScreenBase::show() {
    Menu::show();
    animationClock().delayCall(this, 0.15, [this] { scrollContainer_->revealScrollBars(); });
}

void InfoScreenBase::updateSize(int stageWidth, int stageHeight) {
    constexpr double OVERHANG = byEdition(0, 4); // leaves a hairline of the frame
    const Size size = web_ ? Size{stageWidth * shares_.width, stageHeight * shares_.height}
                           : Size{stageWidth + OVERHANG, stageHeight + OVERHANG};
    scrollContainer_->setSize(size.width, size.height);
    placeContent(size, 0.92 * size.width);
    scrollContainer_->invalidate();
    scrollContainer_->validate();
    if (!hookPolicy_) hookPolicy_ = scrollContainer_->verticalScrollPolicy();
    if (*hookPolicy_ == kit::ScrollPolicy::OFF) {
        scrollContainer_->setVerticalScrollPolicy(bodyRunsPastFoot(size) ? kit::ScrollPolicy::AUTO
                                                                         : kit::ScrollPolicy::OFF);
        scrollContainer_->validate();
    }
    // A narrow page scrolls, and keeps its text clear of the bar, as far from it as from the page's left edge.
    const kit::SimpleScrollBar* bar = scrollContainer_->scrollBar(kit::Direction::VERTICAL);
    if (bar && bar->visible() && bar->x() < (size.width + 0.92 * size.width) / 2) {
        placeContent(size, std::max(0.0, 2 * bar->x() - size.width) * 0.92);
        scrollContainer_->invalidate();
        scrollContainer_->validate();
    }
    setPosition((stageWidth - size.width) / 2, (stageHeight - size.height) / 2);
}

void InfoScreenBase::placeContent(Size page, double textWidth) {
    const kit::Insets& padding = scrollContainer_->look().padding;
    const double middle = page.width / 2 - padding.left; // the content's origin lies within the padding

    // Narrower than the text, so that the rule stays on the page under a long title, which is drawn smaller to fit
    // and, where even that would be too small, wraps.
    const double titleWidth = textWidth / 1.2;
    lblTitle_->setScale(1);
    lblTitle_->setMaxWidth(INFINITE);
    lblTitle_->validate();
    const double titleScale = std::clamp(titleWidth / lblTitle_->width(), LEAST_TITLE_SCALE, 1.0);
    lblTitle_->setScale(titleScale);
    lblTitle_->setMaxWidth(titleWidth / titleScale);
    lblTitle_->validate();
    lblTitle_->alignPivot();
    const double titleMiddle = web_ && shares_.height > 0.9 ? 30 : 50;
    lblTitle_->setPosition(middle,
                           std::max(titleMiddle, lblTitle_->height() / 2)); // a title that wraps stays on the page
    const double gap = 0.8 * lblTitle_->height();

    line_->setWidth(1.2 * lblTitle_->width());
    line_->alignPivot();
    line_->setPosition(middle, lblTitle_->y() + gap);

    btnOk_->validate();
    const double okDrop = btnOk_->height() - 32; // from the end of the body to the button's middle
    const double footer = btnOk_->visible() ? okDrop + btnOk_->height() / 2 + padding.bottom : 0;
    fitBody(textWidth, page.height - padding.vertical() - footer - (line_->y() + gap));
    lblBody_->alignPivot(HAlign::CENTER, VAlign::TOP);
    lblBody_->setPosition(middle, line_->y() + gap);
    const double bodyBottom = lblBody_->y() + lblBody_->height();

    btnLink_->setSize(textWidth, 0.33 * lblBody_->height());
    btnLink_->alignPivot(HAlign::LEFT, VAlign::TOP);
    btnLink_->setY(bodyBottom - btnLink_->height());

    btnOk_->alignPivot();
    btnOk_->setPosition(middle, bodyBottom + okDrop);
    btnBack_->setPosition(30, 30);
}

bool InfoScreenBase::bodyRunsPastFoot(Size page) const {
    const TextField& text = lblBody_->field();
    const Point foot = text.transformTo(&scrollContainer_->content()).apply(Point{0, inkBottom(text.layout())});
    return foot.y > page.height - scrollContainer_->look().padding.vertical();
}

void InfoScreenBase::fitBody(double width, double room) {
    // By trial, since smaller text also wraps less.
    for (int percent = 100; percent >= 60; percent -= 4) {
        lblBody_->setScale(percent / 100.0);
        lblBody_->setWidth(width);
        lblBody_->validate();
        if (!shrinksBody_ || lblBody_->height() <= room) break;
    }
}

void InfoScreenBase::enableEvents() {
    Menu::enableEvents();
    switchListeners(true);
    btnLink_->enableEvents();
}

void InfoScreenBase::disableEvents() {
    Menu::disableEvents();
    switchListeners(false);
    btnLink_->disableEvents();
}

void InfoScreenBase::switchListeners(bool on) {
    btnOk_->listenIf(on, Event::TRIGGERED, this, &InfoScreenBase::onPressOk);
    btnBack_->listenIf(on, Event::TRIGGERED, this, &InfoScreenBase::onPressOk);
    btnLink_->listenIf(on, Event::TRIGGERED, this, &InfoScreenBase::onPressLink);
    nativeWindow().listenIf(on, KeyEvent::KEY_DOWN, this, &InfoScreenBase::onKeyDown);
    nativeWindow().listenIf(on, ClickEvent::CLICK, this, &InfoScreenBase::onClick);
}

void InfoScreenBase::onKeyDown(KeyEvent& event) {
    if (event.keyCode == keys::BACK) event.consume();
    onPressOk();
}

void InfoScreenBase::onClick(ClickEvent& event) {
    event.consume(); // whatever lies beneath, the screen taken away, would take the click's touch for a press
    btnLink_->completePress();
    onPressOk();
}

void InfoScreenBase::onPressLink() {
    host().device.openUrl(linkURL_);
}

void InfoScreenBase::onPressOk() {
    dispatch(framework::MenuEvent(framework::MenuEvent::PRESSED_BACK));
}

} // namespace quillane::shared

/*
 * Stacks a title bar, a scroller with the message, and the buttons. commit hands the look on to
 * these parts, measure finds a size that the stage has room for, and layOut divides the height
 * actually given among them. Two flags carry the outcome of the last measure: stacksButtons_ marks
 * a column that the alert itself imposed, and scrollsContent_ makes contentLayout leave room for
 * the scroll bar.
 */
#include "platform/kit/alert.h"

#include <algorithm>

#include "platform/display/engine.h"
#include "platform/kit/pop_up_manager.h"
#include "platform/kit/scroll_container.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

namespace {

// Kept free on every side: on a stage 400 wide, the alert is at most 376 wide.
constexpr double STAGE_MARGIN = 12;
/// Beside content that scrolls, for the scroll bar.
constexpr double SCROLL_BAR_ROOM = 12;

} // namespace

std::shared_ptr<Alert> Alert::show(std::string message, std::string title, std::vector<ButtonItem> buttons) {
    auto alert = std::make_shared<Alert>(std::move(message), std::move(title), std::move(buttons));
    PopUpManager::addPopUp(alert);
    return alert;
}

Alert::Alert(std::string message, std::string title, std::vector<ButtonItem> buttons)
    : header_(add<Header>(std::move(title))),
      scroller_(add<ScrollContainer>()),
      content_(share(scroller_->content())),
      message_(content_->add<TextRenderer>(std::move(message))),
      buttonGroup_(add<ButtonGroup>(std::move(buttons))) {
    setHitArea(HitArea::CHILDREN_AND_BOX);
    header_->setStyleName(HEADER_STYLE_NAME);
    // A hidden title bar counts neither in the width, which measure takes from visible parts, nor
    // in headerHeight.
    header_->setVisible(!header_->title().empty());
    scroller_->setHorizontalScrollPolicy(ScrollPolicy::OFF);
    scroller_->setScrollBarDisplayMode(ScrollBarDisplayMode::FIXED);
    message_->setStyleName(MESSAGE_STYLE_NAME);
    message_->setWordWrap(true);
    buttonGroup_->setStyleName(BUTTON_GROUP_STYLE_NAME);
    buttonGroup_->listen(Event::TRIGGERED, this, &Alert::close);
    // The largest size follows the stage, so a resize calls for a new measure.
    mainStage().listen(Event::RESIZE, this, &Alert::invalidate);
}

void Alert::close() {
    // A second call finds no parent, and so sends no second CLOSE.
    if (!parent()) return;
    const Turn turn; // keeps the alert in memory once its parent has let go of it
    removeFromParent();
    dispatch(Event::CLOSE);
}

void Alert::applyStyles() {
    styleProvider<Alert>().apply(*this);
}

void Alert::commit() {
    content_->setLayout(contentLayout());
    scroller_->editLook().padding = look_.padding;
    header_->validate(); // its own style comes first
    if (look_.headerPaddingTop) header_->editLook().padding.top = *look_.headerPaddingTop;
}

VerticalLayout Alert::contentLayout() const {
    return {.gap = look_.gap, .padding = {.right = scrollsContent_ ? SCROLL_BAR_ROOM : 0}, .isJustified = true};
}

// Never negative: a stage 20 wide gives 0, not -4.
Size Alert::largestSize() const {
    return {std::max(0.0, mainStage().stageWidth() - 2 * STAGE_MARGIN),
            std::max(0.0, mainStage().stageHeight() - 2 * STAGE_MARGIN)};
}

double Alert::headerHeight() const {
    return header_->visible() ? std::ceil(header_->height()) : 0;
}

/// A row of buttons that the stage is too narrow for stands as a column.
void Alert::fitButtons() {
    // Takes back the alert's own stacking first, so that the buttons return to a row once the
    // stage is wide enough. A column that the look asked for leaves the flag false and is not
    // touched.
    if (std::exchange(stacksButtons_, false)) buttonGroup_->editLook().direction = Direction::HORIZONTAL;
    buttonGroup_->validate();
    const bool isARow = buttonGroup_->look().direction == Direction::HORIZONTAL;
    if (isARow && std::ceil(buttonGroup_->preferredSize().width) > largestSize().width) {
        buttonGroup_->editLook().direction = Direction::VERTICAL;
        stacksButtons_ = true;
    }
}

// The width is settled before any height is read, because the message wraps and its height depends
// on the width. The widest visible part sets it, up to the stage's limit, and all parts then get
// it.
Size Alert::measure() {
    fitButtons();
    const std::initializer_list<Control*> parts = {header_.get(), scroller_.get(), buttonGroup_.get()};
    double width = 0;
    for (Control* part : parts) {
        part->validate();
        if (part->visible()) width = std::max(width, std::ceil(part->preferredSize().width));
    }
    width = std::min(width, largestSize().width);
    for (Control* part : parts) {
        part->imposeLength(Direction::HORIZONTAL, widthFor(width));
        part->validate();
    }
    // A function, since the height is needed twice: room made for the scroll bar narrows the
    // message, which may then wrap into more lines.
    const auto height = [this] {
        return headerHeight() + std::ceil(scroller_->preferredSize().height) + buttonGroup_->height();
    };
    // Content that scrolls keeps clear of the scroll bar, which lies over its edge.
    const bool scrolls = height() > largestSize().height;
    // The layout is replaced only when scrolling starts or stops.
    if (std::exchange(scrollsContent_, scrolls) != scrolls) {
        content_->setLayout(contentLayout());
        scroller_->validate();
    }
    // On a stage 300 high the limit is 276: parts that need 400 give 276, and the scroller takes
    // the loss in layOut.
    return {width, std::min(std::ceil(height()), largestSize().height)};
}

void Alert::layOut() {
    // The buttons stand at the bottom and the scroller gets what is left: at a height of 276, with
    // a title bar of 50 and buttons of 40, they start at 236 and the scroller is 186 high.
    const double buttonsTop = std::floor(size().height - buttonGroup_->height());
    scroller_->setY(headerHeight());
    scroller_->imposeLength(Direction::VERTICAL, buttonsTop - headerHeight());
    scroller_->validate();
    buttonGroup_->setY(buttonsTop);
}

void Alert::paint(const Painter& painter) const {
    // Painted first, so that it lies behind the rest.
    look_.background.paint(painter, box());
    Control::paint(painter);
}

} // namespace quillane::kit

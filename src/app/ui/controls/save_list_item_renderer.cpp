/*
 * Shows one slot as a label with a row of icon buttons and turns presses on them into requests.
 * commitData chooses the visible icons by the slot's type, then fits the label into the room they
 * leave. Info, Edit and Delete answer to the buttons' own trigger, while Import and Export wait
 * for the window's click and are found by position. Both paths end in sendRequest, which sends the
 * slot along with the event.
 */
#include "app/ui/controls/save_list_item_renderer.h"

#include "app/events/save_load_event.h"
#include "app/theme/parking_theme.h"
#include "app/ui/controls/atlas_icon.h"
#include "app/ui/controls/save_load_list.h"
#include "app/ui/tooltip_decorator.h"
#include "framework/edition.h"
#include "platform/display/engine.h"

namespace quillane::app {

namespace {

constexpr double ROW_WIDTH = byEdition(420, 680);
constexpr double PADDING = byEdition(12, 14);
constexpr double MIN_LABEL_SCALE = 0.7;
constexpr Color DIVIDER_COLOR = 0xCCCCCC;

struct Icon {
    std::string_view texture;
    std::string_view tooltip;
    const EventType<SaveLoadEvent>& request;
    /// It may open a file dialog, which a browser allows only while it handles a click.
    bool actsOnNativeClick = false;
};

// In order from left to right and ICON_COUNT long, because the loops use one index for this table
// and for buttons_. IMPORT_ICON must follow if the order changes.
constexpr Icon ICONS[] = {
    {"InfoIcon", "Information", SaveLoadEvent::PRESSED_INFO},
    {"EditIcon", "Edit Name", SaveLoadEvent::PRESSED_EDIT},
    {"DeleteIcon", "Delete", SaveLoadEvent::PRESSED_DELETE},
    {"ImportIcon", "Import", SaveLoadEvent::PRESSED_IMPORT, true},
    {"ExportIcon", "Export", SaveLoadEvent::PRESSED_EXPORT, true},
};
constexpr std::size_t IMPORT_ICON = 3;

double themeScale() {
    return ParkingTheme::instance().themeScale();
}

/// Empty for the default look.
std::string_view labelStyleOf(const SaveData& slot) {
    if (slot.type == SaveData::EMPTY_SAVE) {
        return byEdition(ParkingTheme::STYLE_NAME_ITALIC_LABEL, ParkingTheme::STYLE_NAME_LARGE_ITALIC_LABEL);
    }
    if (slot.type == SaveData::PRESET) {
        return byEdition(ParkingTheme::STYLE_NAME_BOLD_LABEL, ParkingTheme::STYLE_NAME_NUMERIC_LABEL);
    }
    return byEdition({}, ParkingTheme::STYLE_NAME_HEADING_LABEL);
}

} // namespace

SaveListItemRenderer::SaveListItemRenderer() : lblName_(add<kit::Label>()) {
    setWidth(ROW_WIDTH);
    lblName_->setLayoutData({.left = kit::Anchor{PADDING}, .verticalCenter = kit::Anchor{}});
    // From right to left, 4 down to 0, since each button is anchored to the one on its right,
    // which must exist by then.
    for (std::size_t icon = ICON_COUNT; icon-- > 0;) addButton(icon);
    nativeWindow().listen(ClickEvent::CLICK, this, &SaveListItemRenderer::onNativeClick);
}

void SaveListItemRenderer::addButton(std::size_t icon) {
    kit::Button& button = *(buttons_[icon] = add<kit::Button>());
    button.setStyleName(ParkingTheme::STYLE_NAME_ICON_BUTTON);
    button.validate(); // the style comes first
    const double side = byEdition(20, toInt(45 * themeScale()));
    button.setIcon(atlasIcon(ICONS[icon].texture, side).withSize(side, side));
    button.validate();
    kit::Button* neighbour = icon + 1 < ICON_COUNT ? buttons_[icon + 1].get() : nullptr;
    button.setLayoutData({.right = kit::Anchor{PADDING, neighbour}, .verticalCenter = kit::Anchor{}});
    TooltipDecorator::addTooltip(button, std::string(ICONS[icon].tooltip));
    if (!ICONS[icon].actsOnNativeClick) button.listen(Event::TRIGGERED, this, [this, icon] { sendRequest(icon); });
}

void SaveListItemRenderer::commitData() {
    if (!data() || !owner()) return lblName_->setText({});
    const SaveData& slot = *data();
    const bool isFilled = slot.type == SaveData::USER_SAVE;
    isFilled ? showButtons() : hideButtons();
    setDividerColor(slot.saveIndex == 0 ? std::nullopt : std::optional(DIVIDER_COLOR));
    lblName_->setText(slot.toString());
    lblName_->setStyleName(labelStyleOf(slot));
    // With Import alone on show, the place of Export to its right still counts as taken, so the
    // width of two icons is kept free.
    fitLabel(isFilled ? 0 : IMPORT_ICON);
}

void SaveListItemRenderer::showButtons() {
    for (const auto& button : buttons_) button->setVisible(true);
}

void SaveListItemRenderer::hideButtons() {
    for (const auto& button : buttons_) button->setVisible(button == buttons_[IMPORT_ICON]);
}

// Shrinks a long text down to 0.7 at most and limits its width beyond that. With a row of 420, a
// padding of 12 and five buttons 20 wide, the icons take 5 * 32 = 160 and the room is 420 - 12 -
// 160 - 6 = 242. A text 300 wide is drawn at about 0.81. One 400 wide would need 0.605, so it is
// drawn at 0.7 and limited to 242 / 0.7, about 345, before scaling.
void SaveListItemRenderer::fitLabel(std::size_t firstShownIcon) {
    const double icons = static_cast<double>(ICON_COUNT - firstShownIcon) * (buttons_[0]->width() + PADDING);
    const double room = ROW_WIDTH - PADDING - icons - PADDING / 2;
    // A limit left by an earlier call would falsify the width measured below.
    lblName_->setMaxWidth(INFINITE);
    lblName_->validate();
    lblName_->editLook().align = HAlign::LEFT; // whatever its style says
    // The larger of the two as divisor keeps a short text at scale 1 instead of enlarging it.
    const double scale = room / std::max(room, lblName_->size().width);
    lblName_->setScale(std::max(scale, MIN_LABEL_SCALE));
    if (scale < MIN_LABEL_SCALE) lblName_->setMaxWidth(room / MIN_LABEL_SCALE);
}

Size SaveListItemRenderer::measure() {
    const double leastHeight = ItemRenderer::measure().height;
    double height = lblName_->size().height + 2 * byEdition(PADDING, PADDING * 1.65 * themeScale());
    // A list short of room lowers its rows, but the last line keeps them at least as high as the
    // base class asks.
    if (const auto* list = dynamic_cast<SaveLoadList*>(owner())) height = std::min(height, list->roomPerRow());
    return {ROW_WIDTH, std::max(height, leastHeight)};
}

void SaveListItemRenderer::touchBegan(const Touch& touch) {
    const auto isTouched = [&touch](const auto& button) { return touch.targets(*button); };
    // A touch that begins on an icon is kept from the base class, so that it does not count as a
    // press on the row.
    if (std::none_of(buttons_.begin(), buttons_.end(), isTouched)) ItemRenderer::touchBegan(touch);
}

void SaveListItemRenderer::onNativeClick(const ClickEvent& event) {
    // Each row hears the clicks of the whole window, so the position decides whether one of its
    // own buttons was meant.
    for (std::size_t icon = 0; icon < ICON_COUNT; ++icon) {
        if (ICONS[icon].actsOnNativeClick && getIsClickingButtonOnNativeStage(*buttons_[icon], event)) {
            return sendRequest(icon);
        }
    }
}

/// Not if anything covers the button there.
bool SaveListItemRenderer::getIsClickingButtonOnNativeStage(const kit::Button& button, const ClickEvent& event) const {
    return Touch{.position = Engine::current().windowToStage(event.position)}.isOver(button);
}

void SaveListItemRenderer::sendRequest(std::size_t icon) {
    if (data()) dispatch(SaveLoadEvent(ICONS[icon].request, *data(), true));
}

} // namespace quillane::app

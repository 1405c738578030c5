/*
 * Makes a fresh control for each kind, style, variant and pose, brings it into that pose on the
 * stage and keeps the items that were drawn. The add functions at the end list the kinds with
 * their sample contents, Collector::add goes through the styles that the current theme has
 * registered for a kind, and shoot takes one picture with the help of cutOut. Controls take the
 * stage one at a time, because cutOut keeps everything that the stage has drawn. The engine must
 * be running and the theme installed before collectSpecimens is called.
 */
#include "control_sheet/specimens.h"

#include "platform/kit/alert.h"
#include "platform/kit/check.h"
#include "platform/kit/focus_manager.h"
#include "platform/kit/label.h"
#include "platform/kit/passive/callout.h"
#include "platform/kit/passive/drawers.h"
#include "platform/kit/passive/grouped_list.h"
#include "platform/kit/passive/numeric_stepper.h"
#include "platform/kit/passive/page_indicator.h"
#include "platform/kit/passive/panel.h"
#include "platform/kit/passive/radio.h"
#include "platform/kit/passive/scroll_text.h"
#include "platform/kit/passive/spinner_list.h"
#include "platform/kit/passive/tab_bar.h"
#include "platform/kit/passive/toggle_switch.h"
#include "platform/kit/picker_list.h"
#include "platform/kit/progress_bar.h"
#include "platform/kit/simple_scroll_bar.h"
#include "platform/kit/slider.h"
#include "platform/kit/text_input.h"
#include "platform/kit/theme.h"

namespace quillane::control_sheet {

namespace {

using std::make_shared;
using Texts = std::vector<std::string>;

constexpr auto SENTENCE =
    "Back the trailer into the open spot without touching the walls, the curb or the parked trailers.";
const Texts LOTS{"90 Degree Back-In", "Pull-Through", "Parallel Parking", "Sleeper (long)", "Day Cab"};

// The states that shoot can bring about. A kind's list names those that it is shown in, and the
// order of the list is the order of its pictures. A new pose needs a step of its own in shoot, or
// it looks like UP.
enum class Pose { UP, HOVERED, PRESSED, FOCUSED, OPEN, DISABLED };
using Poses = std::vector<Pose>;

const Poses STILL{Pose::UP};
const Poses PASSIVE{Pose::UP, Pose::DISABLED};
const Poses PRESSABLE{Pose::UP, Pose::PRESSED, Pose::DISABLED};
const Poses HOVERABLE{Pose::UP, Pose::HOVERED, Pose::PRESSED, Pose::DISABLED};
const Poses EDITABLE{Pose::UP, Pose::FOCUSED, Pose::DISABLED};

/// Its skin is a stepper's arrow, or its style leaves no gap for a label after the icon.
bool showsOnlyAPicture(const kit::Button& button) {
    // The texture may be null, so it is tested before its name is read.
    const TexturePtr& skin = button.look().skins.normal.texture;
    return (skin && skin->name == "Arrow") || (button.currentIcon() && button.look().gap == 0);
}

// Gathers specimens in the order of the calls to add. It keeps a reference to the driver, which
// must outlive it.
class Collector {
public:
    explicit Collector(hosts::Driver& driver) : driver_(driver) {}

    /// `make` is given the number of a variant, which for a kind that can be selected is 1 while it is.
    template <class Kind, class Make>
    void add(std::string_view kindName, const Poses& poses, int variantCount, Make make) {
        // One specimen for each style, so a kind for which the theme has registered three gets
        // three rows of pictures. A style with an empty name is captioned with the kind alone.
        for (const std::string_view styleName : kit::Theme::current()->registeredNames<Kind>()) {
            Specimen& specimen = specimens.emplace_back();
            specimen.caption = concat(kindName, styleName.empty() ? "" : ": ", styleName);
            // Variants are the outer loop and poses the inner: a ToggleButton, with 2 variants and
            // 3 poses, gives up, pressed and disabled, then the same three selected. As `make` is
            // called for each picture, no state is carried from one to the next.
            for (int variant = 0; variant < variantCount; ++variant) {
                for (const Pose pose : poses) specimen.pictures.push_back(shoot(make(variant), styleName, pose));
            }
        }
    }

    std::vector<Specimen> specimens;

private:
    // Draws the control at rest first and in its pose after that. The first frames lay it out, so
    // that its bounds are known when the pointer is sent to its centre; the second let it react
    // before the picture is taken.
    Picture shoot(const std::shared_ptr<kit::Control>& control, std::string_view styleName, Pose pose) {
        control->setStyleName(styleName);
        control->setPosition(20, 20);
        control->setEnabled(pose != Pose::DISABLED);
        mainStage().addChild(control);
        auto* button = dynamic_cast<kit::Button*>(control.get());
        // This comes after the style name is set, since it is the style that decides on the skin
        // and the gap. A label would be drawn over such a button's picture or right against it.
        if (button && showsOnlyAPicture(*button)) button->setLabel("");
        driver_.frames();

        const Point centre = control->bounds().center();
        if (pose == Pose::HOVERED) driver_.hover(centre);
        if (pose == Pose::PRESSED) driver_.pressPointer(MOUSE, centre);
        if (pose == Pose::FOCUSED) kit::FocusManager::setFocus(control.get());
        if (pose == Pose::OPEN) driver_.click(centre);
        driver_.frames();
        Picture picture = cutOut(driver_.engine().drawList().stage.items, control->bounds());

        // The pressed pose never lets go of the pointer. The press is ended here, while its
        // control is still on the stage, so that it does not reach the next control, which stands
        // in the same place.
        driver_.engine().pointerCancel(MOUSE);
        control->removeFromParent(true);
        return picture;
    }

    // Keeps all the items, not just those within the box, so a list that a picker has opened
    // beside itself is in the picture too. The box is included first, which gives a control its
    // full size even where it draws nothing.
    static Picture cutOut(const std::vector<DrawItem>& items, const Rect& box) {
        Extent extent;
        extent.include(box, {});
        for (const DrawItem& item : items) {
            const Rect drawn = item.transform.apply(item.box);
            // A clipped item counts only as far as its clip shows it; otherwise the hidden part of
            // a long scrolled text would make the picture far too large.
            extent.include(item.clip ? drawn.intersection(*item.clip) : drawn, {});
        }
        const Rect area = extent.rect();
        Picture picture{.size = {std::ceil(area.width), std::ceil(area.height)}};
        // The shift is by whole units, so items keep their fractions and their edges look as they
        // did on the stage. With a box at 20 and a glow that starts at 17.5, all moves left by 17:
        // the glow to 0.5 and the box to 3.
        const Painter painter =
            Painter(picture.items).within({.tx = -std::floor(area.x), .ty = -std::floor(area.y)}, 1);
        for (const DrawItem& item : items) painter.paint(item);
        return picture;
    }

    hosts::Driver& driver_;
};

// Sets the size and hands the control back, so that a `make` can do it in one expression. Callers
// pass NOT_A_NUMBER for the side that they do not fix.
template <class Kind>
std::shared_ptr<Kind> sized(double width, double height, std::shared_ptr<Kind> control) {
    control->setSize(width, height);
    return control;
}

// Its parameter is the number of the variant, so an instance of it can be given to Collector::add
// as it is: 0 makes the control unselected and 1 selected.
template <class Toggle>
std::shared_ptr<Toggle> toggle(int selected) {
    const auto control = make_shared<Toggle>();
    control->setLabel("Rig");
    control->setSelected(selected);
    return control;
}

void addButtons(Collector& sheet) {
    sheet.add<kit::Button>("Button", PRESSABLE, 1, [](int) { return make_shared<kit::Button>("Rig"); });
    sheet.add<kit::ToggleButton>("ToggleButton", PRESSABLE, 2, toggle<kit::ToggleButton>);
    sheet.add<kit::Check>("Check", PRESSABLE, 2, toggle<kit::Check>);
    sheet.add<kit::Radio>("Radio", PRESSABLE, 2, toggle<kit::Radio>);
    sheet.add<kit::ToggleSwitch>("ToggleSwitch", PASSIVE, 2,
                                 [](int isOn) { return make_shared<kit::ToggleSwitch>(isOn); });
    sheet.add<kit::TabBar>("TabBar", PASSIVE, 1, [](int) { return make_shared<kit::TabBar>(Texts{"Truck", "Lot"}); });
    sheet.add<kit::PageIndicator>("PageIndicator", STILL, 1, [](int) { return make_shared<kit::PageIndicator>(4, 1); });
    sheet.add<kit::ButtonGroup>("ButtonGroup", STILL, 1, [](int) {
        return make_shared<kit::ButtonGroup>(std::vector<kit::ButtonItem>{{"Keep"}, {"Delete"}});
    });
}

void addTexts(Collector& sheet) {
    sheet.add<kit::Label>("Label", PASSIVE, 1, [](int) { return make_shared<kit::Label>("Kingpin\nto axle: 40"); });
    sheet.add<kit::TextRenderer>("TextRenderer", STILL, 1,
                                 [](int) { return make_shared<kit::TextRenderer>("Kingpin"); });
    // Here the variant stands for emptiness and not for selection: the first three pictures hold
    // "40", the last three no text, where the prompt can show.
    sheet.add<kit::TextInput>("TextInput", EDITABLE, 2, [](int isEmpty) {
        const auto input = make_shared<kit::TextInput>();
        input->setText(isEmpty ? "" : "40");
        input->setPrompt("ft");
        return input;
    });
    sheet.add<kit::NumericStepper>("NumericStepper", PASSIVE, 1,
                                   [](int) { return make_shared<kit::NumericStepper>(40); });
    sheet.add<kit::TextArea>("TextArea", EDITABLE, 1, [](int) { return make_shared<kit::TextArea>("Day cab"); });
    sheet.add<kit::ScrollText>("ScrollText", PASSIVE, 1,
                               [](int) { return sized(220, NOT_A_NUMBER, make_shared<kit::ScrollText>(SENTENCE)); });
}

void addRanges(Collector& sheet) {
    // Variant 0 lies and variant 1 stands. The lambdas below hold this one by reference, which is
    // enough because add calls them before it returns and keeps none of them.
    const auto direction = [](int variant) { return variant ? kit::Direction::VERTICAL : kit::Direction::HORIZONTAL; };
    sheet.add<kit::ProgressBar>("ProgressBar", PASSIVE, 2, [&](int variant) {
        const auto bar = make_shared<kit::ProgressBar>(direction(variant));
        bar->setValue(0.6);
        return bar;
    });
    sheet.add<kit::Slider>("Slider", PASSIVE, 2, [&](int variant) {
        const auto slider = make_shared<kit::Slider>(direction(variant));
        // The length is imposed along the slider's own direction, so the same 200 is a width for
        // variant 0 and a height for variant 1.
        slider->imposeLength(direction(variant), 200);
        slider->setValue(0.6);
        return slider;
    });
    sheet.add<kit::SimpleScrollBar>("SimpleScrollBar", STILL, 2, [&](int variant) {
        const auto bar = make_shared<kit::SimpleScrollBar>();
        bar->setDirection(direction(variant));
        bar->imposeLength(direction(variant), 100);
        bar->setRange(30, 100, 100);
        return bar;
    });
}

// A row on its own, outside any list: a toggle with a second label added to it.
template <class Row>
std::shared_ptr<Row> row(int selected) {
    const auto renderer = toggle<Row>(selected);
    renderer->setAccessoryLabel("3");
    return renderer;
}

void addLists(Collector& sheet) {
    const auto itself = [](const std::string& text) { return text; };
    // The styles are those registered for List, while the control made is a ListOf, which shoot
    // takes by its base class. Index 1 puts a selected row among unselected ones.
    sheet.add<kit::List>("List", PASSIVE, 1, [&](int) {
        const auto list = make_shared<kit::ListOf<std::string>>(itself);
        list->setItems(LOTS);
        list->setSelectedIndex(1);
        list->setScrollBarDisplayMode(kit::ScrollBarDisplayMode::FIXED);
        return sized(NOT_A_NUMBER, 130, list);
    });
    // OPEN is a click on the picker's centre, so this row of pictures has one that is higher or
    // wider than the others if the list opens outside the control.
    sheet.add<kit::PickerList>("PickerList", {Pose::UP, Pose::OPEN, Pose::DISABLED}, 1, [&](int) {
        const auto picker = make_shared<kit::PickerListOf<std::string>>(itself);
        picker->setItems(LOTS);
        picker->setSelectedIndex(2);
        return picker;
    });
    sheet.add<kit::SpinnerList>("SpinnerList", STILL, 1, [](int) { return make_shared<kit::SpinnerList>(LOTS, 2); });
    sheet.add<kit::GroupedList>("GroupedList", STILL, 1, [](int) {
        return make_shared<kit::GroupedList>(std::vector<kit::GroupedList::Group>{
            {"Lots", {LOTS[0], LOTS[1], LOTS[2]}, "Three lots"}, {"Tractors", {LOTS[4]}, ""}});
    });
    sheet.add<kit::DefaultListItemRenderer>("ListItemRenderer", HOVERABLE, 2, row<kit::DefaultListItemRenderer>);
    sheet.add<kit::GroupedListItemRenderer>("GroupedListItemRenderer", PRESSABLE, 2, row<kit::GroupedListItemRenderer>);
    sheet.add<kit::GroupedListHeaderOrFooterRenderer>("GroupedListHeaderOrFooterRenderer", PASSIVE, 1, [](int) {
        return sized(160, NOT_A_NUMBER, make_shared<kit::GroupedListHeaderOrFooterRenderer>("Parking"));
    });
}

// Takes any Sprite, as the label goes into the content of a scroll container or a panel but
// straight into a callout.
void addLightLabel(Sprite& holder, std::string text) {
    holder.add<kit::Label>(std::move(text))->setStyleName("light-label");
}

void addContainers(Collector& sheet) {
    sheet.add<kit::Header>("Header", STILL, 1, [](int) {
        const auto header = make_shared<kit::Header>("Setup");
        header->setLeftItems({make_shared<kit::Button>("Back")});
        // One toggle is selected and one is not, so both looks show within a header.
        header->setRightItems({toggle<kit::ToggleButton>(true), toggle<kit::ToggleButton>(false)});
        return sized(420, NOT_A_NUMBER, header);
    });
    sheet.add<kit::ScrollContainer>("ScrollContainer", STILL, 1, [](int) {
        const auto container = make_shared<kit::ScrollContainer>();
        addLightLabel(container->content(), concat(SENTENCE, "\n", SENTENCE, "\n", SENTENCE, "\n", SENTENCE));
        container->setScrollBarDisplayMode(kit::ScrollBarDisplayMode::FIXED);
        return sized(200, 70, container);
    });
    sheet.add<kit::Panel>("Panel", STILL, 1, [](int) {
        const auto panel = make_shared<kit::Panel>("Settings");
        addLightLabel(panel->content(), "Top speed and wheelbase");
        return panel;
    });
    // The variants 0 to 3 are cast straight to an Edge, so they follow the order in which that
    // enum is declared. An edge added there needs a larger count here.
    sheet.add<kit::Callout>("Callout", STILL, 4, [](int edge) {
        const auto callout = make_shared<kit::Callout>(static_cast<kit::Callout::Edge>(edge));
        addLightLabel(*callout, "Export");
        return callout;
    });
    sheet.add<kit::Drawers>("Drawers", STILL, 2, [](int isOpen) {
        const auto drawers = make_shared<kit::Drawers>();
        drawers->content().setBackground(kit::Skin::solid(WHITE));
        drawers->drawer().add<kit::Button>("Lot");
        drawers->setOpen(isOpen);
        return sized(140, 60, drawers);
    });
    // Variant 0 has a short message and variant 1 a long one, to show how the alert grows or
    // wraps.
    sheet.add<kit::Alert>("Alert", STILL, 2, [](int isLong) {
        return make_shared<kit::Alert>(isLong ? concat(SENTENCE, " ", SENTENCE) : "Delete this replay?", "Delete?",
                                       std::vector<kit::ButtonItem>{{"No"}, {"Yes"}});
    });
}

} // namespace

std::vector<Specimen> collectSpecimens(hosts::Driver& driver) {
    Collector sheet(driver);
    // The order here is the order of the sheet. The functions must all have the same signature to
    // stand in one list.
    for (const auto addFamily : {addButtons, addTexts, addRanges, addLists, addContainers}) addFamily(sheet);
    // A member is not moved by a plain return, which would copy every picture.
    return std::move(sheet.specimens);
}

} // namespace quillane::control_sheet

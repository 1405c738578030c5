/*
 * Checks what the kit's controls share: when they measure, which size wins, and which styles run
 * in which order. A probe control counts its measurings and has a natural size that a test can
 * change, while style functions report themselves through the fixture's list. Controls are
 * validated either by running frames on the stage or by calling validate() on them, and several
 * tests rely on the difference. Labels, skins and image loaders follow, checked by their layouts
 * and drawn items.
 */
#include "platform/display/text_field.h"
#include "platform/kit/control_fixture.h"
#include "platform/kit/image_loader.h"
#include "platform/kit/label.h"
#include "platform/kit/layout_group.h"
#include "platform/kit/style_provider.h"
#include "platform/kit/theme.h"

namespace quillane::kit {
namespace {

using testing::ElementsAre;

struct Probe : Control {
    // Goes through update(), so a new size asks for validation while an equal one leaves the probe
    // at rest.
    void setNatural(Size size) { update(natural, size); }

    void applyStyles() override { styleProvider<Probe>().apply(*this); }
    Size measure() override {
        ++measurings;
        return natural;
    }

    Size natural{10, 10};
    int measurings = 0;
};

using ControlTest = ControlFixture;

/// Styles a probe by default and by each of its names, and says so.
struct ProbeTheme : Theme {
    // Keeps a reference to the list and views of the names: the list and the strings behind the
    // views must outlive the theme's use.
    ProbeTheme(std::string ownName, std::vector<std::string_view> styleNames, std::vector<std::string>& heard)
        : ownName(std::move(ownName)), styleNames(std::move(styleNames)), heard(heard) {}

    void initialize() override {
        setDefaultStyle<Probe>(&ProbeTheme::style);
        // A probe with one of these names gets the named style in place of the default, so it
        // reports once and not twice.
        for (const std::string_view name : styleNames) setStyle<Probe>(name, &ProbeTheme::style);
    }
    void style(Probe&) { heard.push_back(ownName); }

    std::string ownName;
    std::vector<std::string_view> styleNames;
    std::vector<std::string>& heard;
};

TEST_F(ControlTest, ValidatesOnceForManyChangesAndThenRests) {
    const auto probe = mainStage().add<LayoutGroup>(VerticalLayout{})->add<Probe>();
    frames();
    record(*probe, Event::RESIZE, "resize");
    // The first layout has measured already; only what follows is to be counted.
    probe->measurings = 0;

    probe->setNatural({20, 20});
    probe->setNatural({30, 40});
    frames(3);
    EXPECT_EQ(probe->measurings, 1);
    EXPECT_THAT(takeHeard(), ElementsAre("resize"));

    // Takes the drawing that is still due, so the last check sees only the effect of setting an
    // equal size.
    drawn();
    probe->setNatural({30, 40});
    frames(3);
    EXPECT_EQ(probe->measurings, 1);
    EXPECT_FALSE(engine().needsDrawing());
}

TEST_F(ControlTest, ValidatingAHolderSeesChangesDeepWithinItAlsoOffTheStage) {
    const auto outer = std::make_shared<LayoutGroup>(HorizontalLayout{});
    // The probe sits two levels down and nothing is on the stage, so no frame can validate it; its
    // change has to reach the outer group.
    const auto probe = outer->add<LayoutGroup>(VerticalLayout{})->add<Probe>();
    outer->validate();
    probe->setNatural({70, 30});
    outer->validate();
    EXPECT_BOX(outer->bounds(), 0, 0, 70, 30);
}

TEST_F(ControlTest, AnImposedSizeBeatsASetOneWhichBeatsTheLimits) {
    const auto probe = std::make_shared<Probe>();
    const auto width = [&] { return probe->validate(), probe->width(); };
    probe->setMinWidth(42);
    EXPECT_EQ(width(), 42);
    // Below the minimum of 42: where the limits contradict each other, the maximum wins.
    probe->setMaxWidth(30);
    EXPECT_EQ(width(), 30);
    probe->setWidth(80);
    EXPECT_EQ(width(), 80);
    probe->imposeSize(5, std::nullopt);
    EXPECT_EQ(width(), 5);
    // The preferred size leaves out the imposed 5 and still reports the set 80.
    EXPECT_EQ(probe->preferredSize().width, 80);
    probe->imposeSize(std::nullopt, std::nullopt);
    // Not a number clears the set width, so the natural 10 goes through the limits again and ends
    // at 30.
    probe->setWidth(NOT_A_NUMBER);
    EXPECT_EQ(width(), 30);
}

TEST_F(ControlTest, RegisteredNamesRunInOrderAndReplaceTheDefaultStyle) {
    auto& provider = styleProvider<Probe>();
    provider.setDefaultFunction([this](Probe&) { heard.push_back("default"); });
    provider.setFunction("a", [this](Probe&) { heard.push_back("replaced"); });
    // Registering "a" again replaces its function, so "replaced" must never be heard.
    for (const char* name : {"a", "b"}) provider.setFunction(name, [this, name](Probe&) { heard.push_back(name); });

    const auto probe = std::make_shared<Probe>();
    for (const char* name : {"b", "unknown", "a"}) probe->addStyleName(name);
    // Names given before the first validation only collect; no style has run yet.
    EXPECT_THAT(takeHeard(), ElementsAre());
    mainStage().addChild(probe);
    frames();
    // The order is that of the probe's names, not of registration, and an unknown name is skipped
    // without bringing in the default.
    EXPECT_THAT(takeHeard(), ElementsAre("b", "a"));

    // The probe has this name already, so nothing runs. Removing "b" then restyles at once,
    // without a frame.
    probe->addStyleName("a");
    probe->removeStyleName("b");
    EXPECT_THAT(takeHeard(), ElementsAre("a"));
    // Replaces the whole list of names. As none of them is registered now, the default applies.
    probe->setStyleName("unknown");
    EXPECT_THAT(takeHeard(), ElementsAre("default"));
}

TEST_F(ControlTest, AThemeInstalledOverAnotherLeavesNothingOfIt) {
    Theme::install(std::make_shared<ProbeTheme>("first", std::vector<std::string_view>{"a"}, heard));
    Theme::install(std::make_shared<ProbeTheme>("second", std::vector<std::string_view>{"b"}, heard));
    for (const char* name : {"a", "b"}) {
        const auto probe = std::make_shared<Probe>();
        probe->addStyleName(name);
        probe->validate();
    }
    // The first probe gets the second theme's default. Had the earlier theme's "a" survived, it
    // would report "first".
    EXPECT_THAT(takeHeard(), ElementsAre("second", "second"));
}

TEST_F(ControlTest, ALabelKeepsNothingOfAnEarlierStyleButAllThatItsOwnerSet) {
    styleProvider<Label>().setFunction("centred", [](Label& label) { label.editLook().align = HAlign::CENTER; });
    const auto label = std::make_shared<Label>();
    // Set by the owner and not by a style function, so it has to survive the restyling below.
    label->setWordWrap(true);
    label->addStyleName("centred");
    label->validate();
    EXPECT_EQ(label->look().align, HAlign::CENTER);
    label->removeStyleName("centred");
    EXPECT_EQ(label->look().align, HAlign::LEFT);
    EXPECT_TRUE(label->wordWrap());
}

TEST_F(ControlTest, ALabelThatIsTooNarrowCutsEachLineShortOrWraps) {
    const auto label = mainStage().add<Label>("Größenwahnsinniger Sattelzug\nOk\nAnother very long line");
    label->setPadding(Insets::all(5));
    label->validate();
    const Size natural = label->size();
    EXPECT_EQ(label->field().layout().text(), label->text());

    label->setWidth(80);
    label->validate();
    // Lines are cut one by one, a short one stays whole, and no blank is left before the ellipsis.
    EXPECT_THAT(label->field().layout().text(), testing::MatchesRegex("Größ[a-z]+…\nOk\nAno[a-z ]*[a-z]…"));
    // The set width of 80 less 5 of padding on each side.
    EXPECT_LE(label->field().layout().textBounds().right(), 70);
    EXPECT_EQ(label->height(), natural.height);

    label->setWordWrap(true);
    label->validate();
    EXPECT_EQ(label->field().layout().text(), label->text());
    EXPECT_GT(label->height(), natural.height);

    label->setWidth(NOT_A_NUMBER);
    label->validate();
    // Word wrap is still on, but without a set width there is nothing to wrap at.
    EXPECT_EQ(label->size(), natural);
    EXPECT_EQ(drawn().size(), 1u);
}

TEST_F(ControlTest, ASkinIsSlicedAtItsTextureScaleAndMirroredWithinItsBox) {
    // The caps are 4 left, 20 - 14 = 6 right, and 4 at top and bottom. At scale 1.5 they become 6,
    // 9 and 6.
    const Skin frame = Skin::sliced({makeTexture(20, 20), {4, 4, 10, 12}}).withTextureScale(1.5);
    EXPECT_EQ(frame.naturalSize(), (Size{30, 30}));
    mainStage().add<SkinView>(frame.mirrored().withAlpha(0.5).withOffset({0, -1}))->setBox({100, 50, 200, 80});
    ASSERT_EQ(drawn().size(), 9u);
    // Mirroring puts the top left slice at the right edge, 300 - 6 = 294, and the offset lifts it
    // from 50 to 49.
    EXPECT_BOX(boxOf(drawn().front()), 294, 49, 6, 6);
    EXPECT_BOX(boxOf(drawn().back()), 100, 123, 9, 6);
    EXPECT_EQ(drawn().back().alpha, 0.5);
}

TEST_F(ControlTest, AnImageLoaderKeepsItsProportions) {
    const auto loader = mainStage().add<ImageLoader>(makeTexture(120, 60));
    loader->setMaxWidth(30);
    loader->setMaxHeight(30);
    loader->validate();
    EXPECT_EQ(loader->size(), (Size{30, 15}));
    loader->setSize(40, 40);
    // The picture fills the width at 40 by 20 and is centred in the height, (40 - 20) / 2 = 10.
    EXPECT_BOX(boxOf(drawn().at(0)), 0, 10, 40, 20);
    loader->setSource(nullptr);
    EXPECT_TRUE(drawn().empty());
}

} // namespace
} // namespace quillane::kit

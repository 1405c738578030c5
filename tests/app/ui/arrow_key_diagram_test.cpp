/*
 * Counts how many frames the diagram keeps its visibility, first while it is shown and then after
 * hide().
 */
#include "app/ui/arrow_key_diagram.h"

#include "support/app_textures.h"
#include "support/engine_test.h"

namespace quillane::app {
namespace {

using ArrowKeyDiagramTest = EngineTest;

TEST_F(ArrowKeyDiagramTest, BlinksUntilItIsHidden) {
    loadAppTextures(*this);
    const auto diagram = mainStage().add<ArrowKeyDiagram>();
    const auto framesUntilAChange = [&] {
        int count = 0;
        // The limit of 100 frames ends the wait for a change that never comes, so a count of 100
        // means none.
        for (const bool was = diagram->visible(); diagram->visible() == was && count < 100; ++count) frames();
        return count;
    };

    diagram->show();
    for (const int expected : {31, 20, 32, 20}) EXPECT_EQ(framesUntilAChange(), expected);
    diagram->hide();
    EXPECT_EQ(framesUntilAChange(), 100);
}

} // namespace
} // namespace quillane::app

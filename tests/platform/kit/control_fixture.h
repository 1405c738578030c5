// The fixture of the tests of the kit's core controls, which run without a theme.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/display/text_layout.h"
#include "platform/kit/button.h"
#include "support/engine_test.h"
#include "support/textures.h"

namespace quillane::kit {

class ControlFixture : public EngineTest {
protected:
    /// A control of a set size, which has been validated.
    template <class Kind = Button>
    static std::shared_ptr<Kind> put(Rect box, Sprite& parent = mainStage()) {
        auto control = parent.add<Kind>();
        control->setPosition(box.x, box.y);
        control->setSize(box.width, box.height);
        control->validate();
        return control;
    }

    /// Notes each such event under a name, for `takeHeard`.
    template <class E>
    void record(EventDispatcher& source, const EventType<E>& type, std::string name) {
        source.listen(type, &listener, [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    const std::vector<DrawItem>& drawn() { return engine().drawList().stage.items; }
    /// On the stage.
    static Rect boxOf(const DrawItem& item) { return item.transform.apply(item.box); }

    Object listener;
    std::vector<std::string> heard;
};

/// For assertions that print well.
inline std::vector<double> numbers(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

#define EXPECT_BOX(rect, ...) EXPECT_EQ(numbers(rect), (std::vector<double>{__VA_ARGS__}))

} // namespace quillane::kit

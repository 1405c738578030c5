// Shows what is left of a replay in minutes and seconds, while it is on the animation clock and a replay is loaded.
#pragma once

#include "platform/display/animator.h"
#include "platform/kit/label.h"

namespace quillane::app {

class GameSession;

class ReplayTimerLabel final : public kit::Label, public IAnimatable {
public:
    explicit ReplayTimerLabel(const GameSession& gameSession);

    void advanceFrame(double seconds) override;

private:
    const GameSession& gameSession_;
};

} // namespace quillane::app

// Shows how much of a replay has been played, from its making until it is taken off the stage. The replay must be
// loaded for all that time.
#pragma once

#include "platform/display/animator.h"
#include "platform/kit/progress_bar.h"

namespace quillane::app {

class GameSession;

class ReplayProgressBar final : public kit::ProgressBar, public IAnimatable {
public:
    explicit ReplayProgressBar(const GameSession& gameSession);

    void advanceFrame(double seconds) override;

private:
    const GameSession& gameSession_;
};

} // namespace quillane::app

// The order of a drive's steps on the animation clock. Replays depend on it: an operation is stamped with the number
// of frames that the tractor has moved, and is played back after as many.
#pragma once

namespace quillane::app {

struct FrameRank {
    enum : int { TRACTOR, TRAILER, RECORDING, DRIVING_CONTROLS, REPLAY_PLAYER, REPLAY_PROGRESS };
};

} // namespace quillane::app

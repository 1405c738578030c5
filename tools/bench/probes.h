// The measurements of one edition. Each is made in a process of its own, on the store that the desktop program would
// open, and throws an Error if the program does not do what was to be measured.
#pragma once

#include "readings.h"

namespace quillane::bench {

// On the headless host

/// Stores the settings of the lot with the most parked trailers, in which the other probes then find themselves.
Readings chooseFullestLot();
/// The time of a frame at the start of a drive, and how much longer one takes an hour into it, the two timed by turns.
Readings driveForAnHour();
/// Allocations in a drive and in its replay, and the draw calls of both.
Readings countWork();
/// Fills the store with replays, and times its flush and a plain write by turns.
Readings flushFullStore();

// On the desktop host

/// When a window with the program's GL context, and nothing in it, has shown a frame; and the peak of its memory.
Readings openEmptyWindow();
/// When the splash screen has been shown; and the peak of memory from the start to a little way into a drive.
Readings startProgram();
/// What the program does while it is left alone.
Readings standIdle();

} // namespace quillane::bench

// The fixed values that tell the editions apart or that several subsystems share.
#pragma once

#include <string_view>

#include "framework/edition.h"
#include "platform/display/color.h"
#include "platform/runtime/number.h"
#include "platform/runtime/scheduler.h"
#include "shared/theme/palette.h"

namespace quillane::app {

// Gathers compile-time values that the driving scene and the screens read directly, so there is no
// state here and the deleted constructor rules out an instance. Where the editions differ,
// byEdition picks one of two values while compiling. Other entries are derived: colours are passed
// on from the shared palette, and font sizes are worked out from one scale factor. Lengths and
// speeds of the lot and rig are in feet, which GameSession turns into drawing units and then
// pixels.
struct AppConstants final {
    AppConstants() = delete;

    static constexpr std::string_view WEB = "web";
    static constexpr std::string_view MOBILE = "mobile";
    // The edition's name, not a release number. The web value comes first in every byEdition pair,
    // so swapping two arguments still compiles but exchanges the editions.
    static constexpr std::string_view VERSION = byEdition(WEB, MOBILE);

    /// Whether the virtual stage keeps its height and lets its width follow the window, or the other way round.
    static constexpr bool FIXED_HEIGHT = byEdition(true, false);
    static constexpr int STAGE_WIDTH = 1024;
    static constexpr int STAGE_HEIGHT = 600;
    // MAX_SPEED counts feet per frame, so a different rate here also changes how fast the rig
    // moves in real time.
    static constexpr int FRAMERATE = FRAMES_PER_SECOND;

    static constexpr Color DROPDOWN_LIST_DEFAULT_COLOR = shared::Palette::DROPDOWN_LIST_DEFAULT_COLOR;
    static constexpr Color DROPDOWN_LIST_HOVER_COLOR = shared::Palette::DROPDOWN_LIST_HOVER_COLOR;
    static constexpr Color DROPDOWN_LIST_SELECTED_COLOR = shared::Palette::DROPDOWN_LIST_SELECTED_COLOR;
    static constexpr Color GO_BUTTON_GREEN_COLOR = shared::Palette::GO_BUTTON_GREEN_COLOR;
    static constexpr Color RESET_BUTTON_RED_COLOR = shared::Palette::RESET_BUTTON_RED_COLOR;
    static constexpr Color FADED_GREEN = shared::Palette::FADED_GREEN;
    static constexpr Color FADED_RED = shared::Palette::FADED_RED;
    static constexpr Color GREEN = shared::Palette::GREEN;
    static constexpr Color RED = shared::Palette::RED;
    static constexpr Color SPLASH_SCREEN_GREEN = shared::Palette::SPLASH_SCREEN_GREEN;
    static constexpr Color PARKING_LINE_COLOR = 0xA0A0A0;
    // GameSession::paint also fills the window beyond the lot's stage with this colour, so that it
    // matches the shading there.
    static constexpr Color WALL_COLOR = 0xA9A9A9;

    // In feet
    static constexpr double OBSTACLE_TRAILER_WIDTH = 8.5;
    static constexpr double OBSTACLE_TRAILER_LENGTH = 53;
    // GameSession::maxSpeed multiplies this by ten drawing units to the foot and by the graphics
    // scale: 0.4 becomes 4 pixels a frame at scale 1.
    static constexpr double MAX_SPEED = 0.4;       // per frame
    // Step 9 gives 9 * 0.11 = 0.99 of MAX_SPEED, just under the full speed; a tenth step would
    // exceed it.
    static constexpr double TOP_SPEED_STEP = 0.11; // the share of it that each of the nine steps adds
    static constexpr double MIN_WHEELBASE = 12;
    static constexpr double MAX_WHEELBASE = 25;
    static constexpr double MIN_TURNING_DIAMETER = 26;
    static constexpr double MAX_TURNING_DIAMETER = 85;
    static constexpr double MIN_NOSE_TO_STEER = 2;
    static constexpr double MAX_NOSE_TO_STEER = 5;
    static constexpr double DEFAULT_KCRA = 40;
    static constexpr double DOCK_SPACE_WIDTH = 9;
    static constexpr int TICK_DISTANCE = 2;

    // In drawing units
    static constexpr int TICK_THICKNESS = 2;
    static constexpr int PARKING_LINE_WIDTH = 3;

    /// Frames without collision tests after every reset of the rig.
    static constexpr int COLLISION_AMNESTY_DURATION = 10;
    /// No lot bears this name, so a first start falls back to the first lot.
    static constexpr std::string_view DEFAULT_SCENARIO_NAME = "Alley Dock";

    static constexpr std::string_view COLLISION_HEADER = "Collision";
    // Game gives the web edition a keyboard controller and the mobile one a slider controller, so
    // only the web wording names keys.
    static constexpr std::string_view COLLISION_NOTICE =
        byEdition("Press Spacebar or Reset to start over", "Press Reset or Back to start over");
    static constexpr std::string_view REPLAY_COLLISION_NOTICE =
        byEdition("Press 'R' to Rewind, Spacebar to reset", "Use the playback buttons to rewind or exit");
    static constexpr std::string_view TITLE = byEdition("Quillane Study", "Quillane Sim");
    static constexpr int MAX_TRACTOR_NAME_LENGTH = 25;
    static constexpr int PICKER_LIST_HEIGHT_MOBILE = 50;
    static constexpr int PICKER_LIST_HEIGHT_WEB = 30;
    static constexpr int MAX_USER_SAVES = byEdition(10, 7);
    static constexpr int NUM_TIMES_SHOW_TUTORIAL = 5;
    static constexpr std::string_view FIRST_TIME_MESSAGE =
        "Park the trailer in the open spot. Use the arrow keys to drive.";

    static constexpr std::string_view UI_FONT = "OpenSans";
    static constexpr double FONT_SCALE_FACTOR = byEdition(0.82, 1.05);
    // Rounding to whole sizes makes the steps uneven: 11 * 0.82 = 9.02 gives 9 on the web, and 11
    // * 1.05 = 11.55 gives 12 on mobile.
    static constexpr int SMALL_FONT_BASE_SIZE = roundToInt(11 * FONT_SCALE_FACTOR);
    static constexpr int REGULAR_FONT_BASE_SIZE = roundToInt(13 * FONT_SCALE_FACTOR);
    static constexpr int LARGE_FONT_BASE_SIZE = roundToInt(15 * FONT_SCALE_FACTOR);
    static constexpr int EXTRA_LARGE_FONT_BASE_SIZE = roundToInt(21 * FONT_SCALE_FACTOR);
};

} // namespace quillane::app

// Every style of the run's theme, each on a control of its kind and in every state that the kind has.
#pragma once

#include <string>
#include <vector>

#include "hosts/headless/driver.h"

namespace quillane::control_sheet {

/// What the stage showed of a control, with the top left corner of it all at the origin.
struct Picture {
    std::vector<DrawItem> items;
    Size size;
};

struct Specimen {
    std::string caption;
    /// As far as the kind has them: up, hovered, pressed, focused, open and disabled; then the same while selected.
    std::vector<Picture> pictures;
};

/// One for each of the theme's registrations. The states are brought about by real input, on a stage that must be
/// empty.
std::vector<Specimen> collectSpecimens(hosts::Driver& driver);

} // namespace quillane::control_sheet

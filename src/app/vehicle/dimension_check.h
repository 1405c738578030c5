// Whether dimensions that were read from a file or the store can be computed with. The limits lie far beyond anything
// that the program writes.
#pragma once

#include <initializer_list>

#include "app/vehicle/tractor_properties.h"
#include "app/vehicle/trailer_properties.h"

namespace quillane::app {

/// In feet. False of NaN.
bool areLengths(std::initializer_list<double> lengths);

bool isUsable(const TractorProperties& stored);
bool isUsable(const TrailerProperties& stored);

} // namespace quillane::app

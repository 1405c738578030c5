// Spoils AMF 3 data in ways that leave it well formed, so that what lies behind the decoder meets it too.
#pragma once

#include "platform/runtime/bytes.h"
#include "support/random.h"

namespace quillane {

/// With a few values changed, removed or repeated, those in byte arrays included. What is not AMF 3 has a byte changed.
Bytes mutate(ByteView original, Random& random);

} // namespace quillane

// The one shader program, which draws the vertices of a PatchBatch.
#pragma once

#include <GLES2/gl2.h>

namespace quillane::inline display {

/// Its attributes are numbered in the order of the vertex's fields. Throws an Error with what the driver says.
GLuint buildPatchProgram();

} // namespace quillane::inline display

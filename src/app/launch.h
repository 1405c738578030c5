// How a host starts the program.
#pragma once

namespace quillane::app {

/// Call it once the Engine is made. The loading screen shows until the host calls Engine::reportLoadComplete.
void launch();

} // namespace quillane::app

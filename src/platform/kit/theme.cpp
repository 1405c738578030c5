/*
 * Swaps the run's theme. The old one must withdraw its registrations before the new one is
 * initialized, because removal goes by name and could take the new functions with it.
 */
#include "platform/kit/theme.h"

namespace quillane::kit {

namespace {

struct State {
    std::shared_ptr<Theme> theme;
};

} // namespace

void Theme::install(std::shared_ptr<Theme> theme) {
    if (const auto previous = std::exchange(perRun<State>().theme, theme)) previous->dispose();
    theme->initialize();
    theme->dispatch(Event::COMPLETE);
}

Theme* Theme::current() {
    return perRun<State>().theme.get();
}

void Theme::dispose() {
    leaveWatchers();
    for (const Registration& registration : registrations_) registration.remove(registration.name);
    registrations_.clear();
}

} // namespace quillane::kit

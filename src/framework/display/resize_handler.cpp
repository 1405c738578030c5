/*
 * Stores the latest stage size and passes it to the registered objects in the order they were
 * added. add, remove and doResize share one ResizeState obtained through perRun. An object may die
 * while registered, so its entry is checked before it is called.
 */
#include "framework/display/resize_handler.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"

namespace quillane::framework {

namespace {

struct Registration {
    Watched<Object> object;
    IResizable* resizable;
};

struct ResizeState {
    int width = 0;
    int height = 0;
    std::vector<Registration> objects;

    // A dead entry does not count, so a new object that happens to get the same address can still
    // be added.
    bool holds(const IResizable* resizable) const {
        return std::any_of(objects.begin(), objects.end(), [resizable](const Registration& each) {
            return each.object && each.resizable == resizable;
        });
    }
};

ResizeState& state() {
    return perRun<ResizeState>();
}

} // namespace

ResizeHandler::ResizeHandler() {
    throw IllegalOperationError("ERROR RH1: RESIZE HANDLER IS A STATIC CLASS AND CANNOT BE INSTATIATED");
}

void ResizeHandler::add(Object* object, IResizable* resizable) {
    if (!state().holds(resizable)) state().objects.push_back({object, resizable});
}

void ResizeHandler::remove(const IResizable* object) {
    std::erase_if(state().objects,
                  [object](const Registration& each) { return !each.object || each.resizable == object; });
}

void ResizeHandler::doResize(int newWidth, int newHeight) {
    const Turn turn;
    // Stored before the calls, so that an updateSize can already read the new size from
    // screenWidth and screenHeight.
    state().width = newWidth;
    state().height = newHeight;
    // Over a copy, because one screen's layout may hide or show another.
    for (const Registration& each : std::vector(state().objects)) {
        // Checked against the live list, since an earlier updateSize may have removed or destroyed
        // this one. Objects added during the pass wait for the next resize.
        if (state().holds(each.resizable)) each.resizable->updateSize(newWidth, newHeight);
    }
}

int ResizeHandler::screenWidth() {
    return state().width;
}

int ResizeHandler::screenHeight() {
    return state().height;
}

} // namespace quillane::framework

#include "platform/runtime/object.h"

#include <utility>
#include <vector>

namespace quillane::inline runtime {

namespace {

int turnDepth = 0;
std::vector<std::shared_ptr<Object>> awaitingRelease;

} // namespace

std::weak_ptr<const void> Object::presence() const {
    if (!presence_) presence_ = std::make_shared<char>();
    return presence_;
}

Turn::Turn() {
    ++turnDepth;
}

Turn::~Turn() {
    // One at a time and within the turn, because a destructor may let go of more.
    while (turnDepth == 1 && !awaitingRelease.empty()) {
        const std::shared_ptr<Object> last = std::move(awaitingRelease.back());
        awaitingRelease.pop_back();
    }
    --turnDepth;
}

void Turn::releaseAfterwards(std::shared_ptr<Object> object) {
    if (turnDepth > 0 && object) awaitingRelease.push_back(std::move(object));
}

} // namespace quillane::inline runtime

// Tells the learner what the store does out of sight: that what it held could not be read and has been set aside, and
// that a change is not saved yet. Neither is shown before the learner has started: a store set aside is told of then,
// and a failure to write what the program has written of itself meanwhile is not.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/object.h"

namespace quillane::app {

class StoreNotices final : public Object {
public:
    /// Hears of them from then on, so it is made before anything is written.
    StoreNotices();

    /// Shows what it has kept back, and from then on each as it comes.
    void startShowing();

private:
    struct Notice {
        std::string message, title;
    };

    void onSetAside(const std::optional<std::string>& keptAt);
    void tell(Notice notice);

    bool isShowing_ = false;
    std::vector<Notice> keptBack_;
};

} // namespace quillane::app

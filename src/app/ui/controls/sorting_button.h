// A column heading of the file browser. While the list is sorted by it, it says so and shows the direction.
#pragma once

#include "platform/kit/button.h"

namespace quillane::app {

class SortingButton final : public kit::Button {
public:
    explicit SortingButton(std::string baseLabel);

    void setActive(bool active) { update(isActive_, active); }
    void setAscending(bool ascending) { update(isAscending_, ascending); }

protected:
    void commit() override;

private:
    std::string baseLabel_;
    bool isActive_ = false;
    bool isAscending_ = true;
};

} // namespace quillane::app

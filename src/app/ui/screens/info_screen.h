// The about screen, with the edition's help for the driver.
#pragma once

#include "shared/screens/info_screen_base.h"

namespace quillane::app {

class InfoScreen final : public shared::InfoScreenBase {
public:
    InfoScreen();

protected:
    void initMobileText() override;
    void initWebText() override;
};

} // namespace quillane::app

// The about screen, with the edition's help for the driver.
#pragma once

#include "app/app_constants.h"
#include "shared/screens/info_screen_base.h"

namespace quillane::app {

class InfoScreen final : public shared::InfoScreenBase {
public:
    explicit InfoScreen(std::string_view title = AppConstants::TITLE, bool web = IS_WEB);

protected:
    void initMobileText() override;
    void initWebText() override;
};

} // namespace quillane::app

// The base theme together with its atlas, which is built into the program.
#pragma once

#include "shared/theme/base_brevantis_theme.h"

namespace quillane::shared {

class BrevantisTheme : public BaseBrevantisTheme {
public:
    using BaseBrevantisTheme::BaseBrevantisTheme;

    void dispose() override;

protected:
    void initialize() override;
};

} // namespace quillane::shared

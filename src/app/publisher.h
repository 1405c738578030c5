// The settings of whoever publishes a build. This is the only place to change them.
#pragma once

#include <string_view>

namespace quillane::app::publisher {

constexpr std::string_view VERSION_NUMBER = "1.0.0";
constexpr std::string_view SITE_DOMAIN = "example.com";
constexpr std::string_view RIGHTS_NOTICE = "© The Quillane authors. All rights reserved.";

} // namespace quillane::app::publisher

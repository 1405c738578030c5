#include "shared/screens/info_screen_base.h"

#include <gtest/gtest.h>

namespace quillane::shared {
namespace {

TEST(SiteAddress, AddsOnlyWhatTheDomainLacks) {
    EXPECT_EQ(siteAddress("example.com"), "https://www.example.com");
    EXPECT_EQ(siteAddress("www.example.com"), "https://www.example.com");
    EXPECT_EQ(siteAddress("https://example.com"), "https://www.example.com");
    EXPECT_EQ(siteAddress("http://www.example.com"), "http://www.example.com");
}

} // namespace
} // namespace quillane::shared

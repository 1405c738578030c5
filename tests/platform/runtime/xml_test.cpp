/*
 * Feeds parseXml short documents and checks both what the element tree returns and which input
 * ends in FormatError.
 */
#include "platform/runtime/xml.h"

#include <gtest/gtest.h>

#include "platform/runtime/errors.h"

namespace quillane {
namespace {

TEST(Xml, ReadsTextsNumbersAndAttributes) {
    const XmlElement root = parseXml(
        "\xEF\xBB\xBF<?xml version='1.0'?><!-- don't <a> --><list title='a > b &amp; c'>"
        "<item> 90&#176; <!-- x --><![CDATA[<in']]>\n</item><other/><item><n> 0x10 </n><bad>ten</bad></item></list>");
    EXPECT_EQ(root.attribute("title"), "a > b & c");
    const auto items = root.childrenNamed("item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->text, "90° <in'");
    EXPECT_EQ(items[1]->child("n").number(), 16);
    EXPECT_TRUE(std::isnan(items[1]->child("bad").number()));
    // Names are case-sensitive, and a missing child reads as an empty element whose number is 0,
    // so lookups can be chained; text that is no number gives NaN instead.
    EXPECT_EQ(root.child("Item").child("n").number(), 0);
}

TEST(Xml, RefusesWhatIsNotWellFormedOrNestsWithoutEnd) {
    for (const char* text : {"", "text", "<", "<a>", "<a></b>", "<a/><b/>", "<a/>text", "<a b='></a>", "<a><!--</a>"}) {
        EXPECT_THROW(parseXml(text), FormatError) << text;
    }
    // Each level hides something that looks like a closing tag inside a value, comment or CDATA
    // section, so the depth really reaches 200,000.
    for (const char* level : {"<a>", "<a b='/>'>", "<a><!-- > </a> -->", "<a><![CDATA[ > </a>]]>"}) {
        std::string text;
        for (int depth = 0; depth < 200'000; ++depth) text += level;
        EXPECT_THROW(parseXml(text), FormatError) << level;
    }
}

} // namespace
} // namespace quillane

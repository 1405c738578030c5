/*
 * Fills the about page with one of two help texts, put together as HTML from fixed strings and the
 * publisher's details. The base class owns the label, the link and the Ok button; the two
 * overrides set the text and adjust those parts to suit it.
 */
#include "app/ui/screens/info_screen.h"

#include "app/publisher.h"
#include "platform/display/text_field.h"
#include "platform/runtime/strings.h"

namespace quillane::app {

InfoScreen::InfoScreen(std::string_view title, bool web)
    : InfoScreenBase({.title = std::string(title), .domain = publisher::SITE_DOMAIN, .web = web}) {
    // Called here and not in the base's constructor, because a virtual call made while the base is
    // being built would not reach the overrides below.
    initText();
}

void InfoScreen::initWebText() {
    // The label reads this as HTML, so the notice is escaped: a bare ampersand or angle bracket in
    // it could be taken for markup.
    lblBody_->setText(concat(
        "Practice parking a tractor with a 53-foot semitrailer, with the tractor's dimensions, its turning diameter "
        "and the trailer tandems set to match your own rig.<br><br>"
        "<b>To Drive:</b> Up and Down move the truck; Left and Right steer. Press Left and Right together to center "
        "the steers. The number keys 1 to 9 set the maximum speed. Pulse the Up key to creep along more slowly.<br><br>"
        "<b>Other Controls:</b> The space bar resets the truck to its start position. Enter goes to full screen "
        "(not during replays).<br><br>"
        "<b>Replays:</b> After a maneuver, press Save Replay, pick one of the ",
        AppConstants::MAX_USER_SAVES,
        " slots, and type a name or keep the one offered. To watch it, reset, press Replays and choose it. The icons "
        "beside each replay rename, delete, export and import.<br><br>"
        "<font size=\"16\">",
        escapeHtml(publisher::RIGHTS_NOTICE), "</font>"));
    btnOk_->removeFromParent();
    // This text has no line with the site's name for the link to lie over.
    hideLink();
}

void InfoScreen::initMobileText() {
    // It scrolls only on a page too low for it: a wide phone has room for twelve lines. The link covers the bottom
    // third of the text, which must hold the line with the site's name.
    constexpr std::string_view END = "<br><br>";
    // The site's name is only coloured and underlined to look like a link; the real one lies over
    // it. What follows the name, down to the trailing spaces and the last line in size 20,
    // therefore helps to decide whether the two meet.
    lblBody_->setText(concat(
        "Practice parking a tractor with a 53-foot semitrailer, with the tractor's dimensions, its turning diameter "
        "and the trailer tandems set to match your own rig.",
        END,
        "<b>To Drive:</b> Move the left slider up to go forward and down to back up. The right slider steers: up for "
        "right, down for left. Press Reset or the Back key to start over.",
        END,
        "<b>Replays:</b> Save your attempts to watch them again or share them. The five icons beside each replay's "
        "title are Info, Edit, Delete, Import and Export.",
        END, "Find more learning tools, and this simulator for the web, at <font color=\"#3333ad\"><u>",
        escapeHtml(publisher::SITE_DOMAIN), "</u></font>.", END, "<font size=\"16\">Version ",
        publisher::VERSION_NUMBER, ". ", escapeHtml(publisher::RIGHTS_NOTICE), std::string(21, ' '),
        "</font><font size=\"20\">  <br></font>"));
    scrollContainer_->setVerticalScrollPolicy(kit::ScrollPolicy::OFF);
}

} // namespace quillane::app

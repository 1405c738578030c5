// The class `Host` of the page's scripts.

#include <emscripten/bind.h>

#include <string>

#include "hosts/browser/browser_host.h"

namespace quillane::hosts {

namespace {

template <bool (Engine::*send)(int, KeyModifiers)>
bool sendKey(BrowserHost& host, int keyCode, bool shift, bool control, bool alt) {
    return (host.engine().*send)(keyCode, {shift, control, alt});
}

/// The page gives the mouse as null.
PointerId pointerOf(const JsValue& id) {
    return id.isNull() ? MOUSE : id.as<int>();
}

template <void (Engine::*send)(PointerId, Point)>
void sendPointer(BrowserHost& host, JsValue id, double x, double y) {
    (host.engine().*send)(pointerOf(id), {x, y});
}

void cancelPointer(BrowserHost& host, JsValue id) {
    host.engine().pointerCancel(pointerOf(id));
}

void turnWheel(BrowserHost& host, double x, double y) {
    host.engine().turnWheel({x, y});
}

void replaceText(BrowserHost& host, int begin, int end, std::string text) {
    host.engine().typeText(std::move(text), TextRange{begin, end});
}

/// What this tab has not written yet is then in the store for another to find.
void loseFocus(BrowserHost& host) {
    host.engine().loseFocus();
    host.engine().runtime().suspend();
}

/// What the page is to hand the program when it has loaded again after the program asked to start afresh.
std::string nextResumption(BrowserHost& host) {
    return host.engine().runtime().nextResumption();
}

/// Before `start`.
void setResumption(BrowserHost& host, const std::string& resumption) {
    host.engine().runtime().setResumption(resumption);
}

} // namespace

EMSCRIPTEN_BINDINGS(host) {
    emscripten::class_<BrowserHost>("Host")
        .constructor<const JsValue&, int, int>()
        .function("advance", &BrowserHost::advance)
        .function("draw", &BrowserHost::draw)
        .function("resize", &BrowserHost::resize)
        .function("restoreContext", &BrowserHost::restoreContext)
        .function("suspend", &BrowserHost::suspend)
        .function("resume", &BrowserHost::resume)
        .function("isRestartRequested", &BrowserHost::isRestartRequested)
        .function("nextResumption", &nextResumption)
        .function("setResumption", &setResumption)
        .function("rewriteBlock", &BrowserHost::rewriteBlock)
        .function("keyDown", &sendKey<&Engine::keyDown>)
        .function("keyUp", &sendKey<&Engine::keyUp>)
        .function("replaceText", &replaceText)
        .function("pointerDown", &sendPointer<&Engine::pointerDown>)
        .function("pointerMove", &sendPointer<&Engine::pointerMove>)
        .function("pointerUp", &sendPointer<&Engine::pointerUp>)
        .function("pointerCancel", &cancelPointer)
        .function("turnWheel", &turnWheel)
        .function("loseFocus", &loseFocus);
}

} // namespace quillane::hosts

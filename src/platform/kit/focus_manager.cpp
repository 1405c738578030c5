/*
 * Tracks which control has the keyboard focus and moves it on touches, Tab and requests from code.
 * One tracker per run listens on the main stage, and every change of focus goes through moveTo,
 * which tells the old holder before the new one. The holder is checked again whenever it is asked
 * for, so a control that has been disabled, hidden or blocked stops counting as focused at once,
 * and the next review releases it.
 */
#include "platform/kit/focus_manager.h"

#include <algorithm>
#include <vector>

#include "platform/display/engine.h"
#include "platform/kit/pop_up_manager.h"

namespace quillane::kit {

namespace {

bool canHoldFocus(const Control& control) {
    return control.isFocusEnabled() && control.isEnabled() && control.isShowing() && !PopUpManager::isBlocked(control);
}

/// What cannot be touched cannot be reached by Tab either.
void collectTabStops(Sprite& container, std::vector<Control*>& stops) {
    if (!container.visible() || !container.touchable()) return;
    // A control comes before its own parts, and children follow in display order, which makes this
    // the Tab order.
    if (auto* control = dynamic_cast<Control*>(&container); control && canHoldFocus(*control)) stops.push_back(control);
    for (const auto& child : container.children()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child.get())) collectTabStops(*sprite, stops);
    }
}

} // namespace

class FocusManager::Tracker : public Object {
public:
    void enable() {
        mainStage().listen(TouchEvent::TOUCH, this, &Tracker::onTouch);
        mainStage().listen(KeyEvent::KEY_DOWN, this, &Tracker::onKeyDown);
        mainStage().listen(KeyEvent::KEY_UP, this, &Tracker::onKeyUp);
    }

    Control* focus() const { return holder_ && canHoldFocus(*holder_) ? holder_.get() : nullptr; }
    bool isKeyboardFocus() const { return isByTab_ && focus(); }

    void request(Control* control) {
        // A control that is not on a stage yet is remembered, and the next review tries it. That
        // review forgets it either way, so it gets one chance.
        if (control && !control->stage()) {
            awaited_ = control;
        } else if (!control || canHoldFocus(*control)) {
            awaited_ = {};
            moveTo(control);
        }
    }

    void review() {
        if (Control* awaited = std::exchange(awaited_, {}).get(); awaited && canHoldFocus(*awaited)) moveTo(awaited);
        if (!focus()) release();
    }

private:
    void release() { moveTo(nullptr); }

    void moveTo(Control* control, bool isByTab = false) {
        // This comes before the check for the same holder, since a touch on a control already
        // reached by Tab changes only how it is focused.
        if (std::exchange(isByTab_, isByTab) != isByTab && holder_) holder_->invalidate(); // it shows the difference
        if (holder_.get() == control) return;
        const Turn turn;
        const Watched<Control> next = control;
        // The holder is emptied before the loss is announced, so a handler that asks for the focus
        // finds none and may set a new one.
        if (Control* previous = std::exchange(holder_, {}).get()) {
            previous->unlisten(Event::REMOVED_FROM_STAGE, this, &Tracker::release);
            previous->setFocused(false);
        }
        // A handler of the loss may have given the focus elsewhere, or done away with the next control.
        if (holder_ || !next || !canHoldFocus(*next)) return;
        holder_ = next;
        next->listen(Event::REMOVED_FROM_STAGE, this, &Tracker::release);
        next->setFocused(true);
    }

    void onTouch(TouchEvent& event) {
        if (event.touch.phase != TouchPhase::BEGAN) return;
        // Climbs from the touched object to the nearest control that can hold the focus, so
        // touching a part focuses the control around it. If there is none, the focus is released.
        for (DisplayObject* object = event.touch.target.get(); object; object = object->parent()) {
            if (auto* control = dynamic_cast<Control*>(object); control && canHoldFocus(*control)) {
                return moveTo(control);
            }
        }
        release();
    }

    void onKeyDown(KeyEvent& event) {
        if (event.modifiers.control || event.modifiers.alt) return;
        if (event.keyCode == keys::TAB) {
            if (tab(event.modifiers.shift)) event.consume();
        } else if (event.keyCode == keys::SPACE || event.keyCode == keys::ENTER) {
            // A held key repeats, and must neither press again nor reach what the press has opened.
            if (event.keyCode == pressingKey_ || press(event.keyCode)) event.consume();
        }
    }

    void onKeyUp(KeyEvent& event) {
        if (event.keyCode != pressingKey_) return;
        pressingKey_.reset();
        event.consume();
    }

    bool press(int keyCode) {
        if (!isKeyboardFocus()) return false;
        // Activating runs handlers that may let go of the control, so it is retained until the
        // call has returned.
        const auto keptAlive = holder_->retain();
        if (!holder_->activate()) return false;
        pressingKey_ = keyCode;
        return true;
    }

    bool tab(bool isBackward) {
        std::vector<Control*> stops;
        collectTabStops(mainStage(), stops);
        if (stops.empty()) return false;
        if (isBackward) std::reverse(stops.begin(), stops.end());
        // With stops A, B and C, Tab on C wraps round to A. Without a focus the search finds
        // nothing and the first stop is taken, which is C when going backwards.
        auto next = std::find(stops.begin(), stops.end(), focus());
        if (next == stops.end() || ++next == stops.end()) next = stops.begin();
        moveTo(*next, true);
        return true;
    }

    Watched<Control> holder_;
    Watched<Control> awaited_;
    bool isByTab_ = false;
    std::optional<int> pressingKey_;
};

void FocusManager::enable() {
    perRun<Tracker>().enable();
}

Control* FocusManager::focus() {
    return perRun<Tracker>().focus();
}

void FocusManager::setFocus(Control* control) {
    perRun<Tracker>().request(control);
}

bool FocusManager::isKeyboardFocus() {
    return perRun<Tracker>().isKeyboardFocus();
}

void FocusManager::review() {
    perRun<Tracker>().review();
}

} // namespace quillane::kit

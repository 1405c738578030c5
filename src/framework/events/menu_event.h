// What a screen tells its owner. It bubbles unless told otherwise.
#pragma once

#include <memory>
#include <string>

#include "framework/interfaces/i_menu.h"
#include "platform/runtime/event.h"

namespace quillane::framework {

// Carries a screen's request to whoever listens for it. One struct serves all the types here: a
// sender constructs it with a type, fills in the fields that type needs and dispatches it, and a
// listener reads them back. The constructor takes no payload, so fields that are not set stay at
// their defaults.
struct MenuEvent final : Event {
    static constexpr EventType<MenuEvent> PRESSED_PLAY{"pressedPlay"};
    static constexpr EventType<MenuEvent> PRESSED_CONTINUE{"pressedContinue"};
    static constexpr EventType<MenuEvent> PRESSED_RETRY{"pressedRetry"};
    static constexpr EventType<MenuEvent> PRESSED_SHOP{"pressedShop"};
    static constexpr EventType<MenuEvent> PRESSED_STORY{"pressedStory"};
    static constexpr EventType<MenuEvent> PRESSED_SETTINGS{"pressedSettings"};
    static constexpr EventType<MenuEvent> PRESSED_BACK{"pressedBack"};
    static constexpr EventType<MenuEvent> PRESSED_QUIT{"pressedQuit"};
    static constexpr EventType<MenuEvent> PRESSED_MENU{"pressedMenu"};
    static constexpr EventType<MenuEvent> PRESSED_INFO{"pressedInfo"};
    static constexpr EventType<MenuEvent> PRESSED_ACHIEVEMENTS{"pressedAchievements"};
    static constexpr EventType<MenuEvent> PRESSED_UPGRADES{"pressedUpgrades"};
    static constexpr EventType<MenuEvent> SELECTED_LEVEL{"selectedLevel"};
    static constexpr EventType<MenuEvent> GOTO_MENU{"gotoMenu"};
    static constexpr EventType<MenuEvent> SET_BACKGROUND{"setBackground"};

    explicit MenuEvent(const EventType<MenuEvent>& type, bool bubbles = true) : Event(type, bubbles) {}

    // Null until the sender sets them. Shared ownership keeps both screens alive at least as long
    // as the event.
    std::shared_ptr<IMenu> targetMenu;   // of GOTO_MENU
    std::shared_ptr<IMenu> previousMenu; // of GOTO_MENU
    std::string backgroundTextureName;
    // A listener cannot tell an index left unset from one set to 0.
    int levelIndex = 0;
};

} // namespace quillane::framework

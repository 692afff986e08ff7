#pragma once

#include "engine/base/rect.h"
#include "engine/screens/input.h"

#include <cstdint>
#include <string>

enum UIEventCode {
    UI_EVENT_KEY = 1,
    UI_EVENT_QUERY_FOCUS,  // handled by an element that can take the focus
    UI_EVENT_FOCUS_LOST,
    UI_EVENT_TAP,      // the stylus was lifted here
    UI_EVENT_HOVER,    // the stylus was pressed or moved; the focus follows it
    UI_EVENT_RELEASE,  // the stylus was lifted, which drops the focus; sent just before the tap
    UI_EVENT_VAR_CHANGED = 256,
};

// What a screen tells a page set, and a page its elements.
struct UIEvent {
    static UIEvent Key(GameKey key) { return {.code = UI_EVENT_KEY, .key = key}; }
    static UIEvent Tap(int32_t x, int32_t y) { return {.code = UI_EVENT_TAP, .point = {x, y}}; }
    static UIEvent Hover(int32_t x, int32_t y) { return {.code = UI_EVENT_HOVER, .point = {x, y}}; }
    static UIEvent Release() { return {.code = UI_EVENT_RELEASE}; }

    bool IsKey(GameKey which) const { return code == UI_EVENT_KEY && key == which; }
    bool IsActivation() const { return code == UI_EVENT_TAP || IsKey(GameKey::Enter); }

    UIEventCode code;
    GameKey key{};
    Point point{};  // relative to the position of the page set's layer
    const int32_t* variable = nullptr;
};

enum UIResult {
    UI_RESULT_NO_PAGES = 0,
    UI_RESULT_IGNORED = 1,
    UI_RESULT_LINK = 3,  // the link is the name of a page, or a command for the screen that begins with '*'
    UI_RESULT_HANDLED = 4,
    UI_RESULT_NEXT_IMAGE = 5,  // from an element to its page: the link names an image for the element after it
    UI_RESULT_FOCUS_MOVED = 6,
};

struct UIResponse {
    UIResult result = UI_RESULT_IGNORED;
    std::u16string link{};
};

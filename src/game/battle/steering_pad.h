#pragma once

#include "engine/base/rect.h"
#include "game/battle_link.h"

// The part of the screen in which the stylus is a joystick. It is held from a press inside it until the stylus is
// lifted, wherever that happens.
class SteeringPad {
public:
    SteeringPad() = default;
    SteeringPad(const Rect& area, bool reversed) : area(area), reversed(reversed) {}

    void Press(Point point);
    void Drag(Point point);
    // Whether the pad was held.
    bool Release();

    const StickState& GetStick() const { return stick; }

private:
    Rect area;
    bool reversed = false;  // up and down change places
    bool held = false;
    StickState stick;
};

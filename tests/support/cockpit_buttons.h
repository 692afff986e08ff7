#pragma once

#include "engine/base/rect.h"

// A point on each button that all cockpits have in the same place.
constexpr Point NextWeaponButton{100, 560};
constexpr Point JumpButton{100, 16};
constexpr Point PauseButton{420, 16};
constexpr Point FireButton{420, 560};

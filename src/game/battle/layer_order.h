#pragma once

#include <cstdint>

// The layers of the battle screen, from the back. Of two with the same z, the one added later is in front.
enum BattleLayerZ : int32_t {
    BackgroundZ = 3,
    SceneZ = 10,
    TubesZ = 24,
    CockpitZ = 25,
    HudZ = 25,
    RadarZ = 30,
    TextsZ = 99,
    FadeZ = 100,
    PauseMenuZ = 1000,
    ResultPagesZ = 1500,
};

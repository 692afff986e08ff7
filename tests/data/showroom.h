#pragma once

#include "engine/sound/sound_manager.h"
#include "game/mission.h"
#include "game/pilot.h"
#include "game/scene.h"
#include "objects/skobject.h"
#include "render3d/layers/background_layer.h"
#include "tests/support/default_data.h"

#include <vector>

// A scene that makes its objects from the default templates, seen from the origin along +z.
class Showroom {
public:
    static constexpr int32_t ViewHeight = 480;

    Showroom();

    // Every template that makes an object of its own, as opposed to the pieces that those derive from.
    std::vector<std::string> TemplateNames() const;

    SKObject& Spawn(std::string_view templateName, const Vec3L& position);
    void Tick(int32_t count);

    // The scene before the current sky, in a frame of ScreenWidth by ViewHeight.
    std::vector<Pixel> Render();

    DefaultDataDevice device;
    CDefFile templateSections;  // of all the template files
    GameSettings settings;
    SKPilot pilot;
    CSoundManager sound;
    uint32_t scriptRandomState = 0;
    SKMission mission{Difficulty::Easy};
    SKScene scene{{settings, pilot, sound, scriptRandomState}, nullptr};
    std::unique_ptr<CBackgroundLayer> sky;
};

#pragma once

#include "engine/graphics/sprite_layer.h"
#include "game/hud/hud.h"
#include "game/scene.h"
#include "render3d/layers/background_layer.h"
#include "render3d/layers/radar_layer.h"
#include "render3d/layers/rle_image_layer.h"
#include "render3d/layers/scene_layer.h"

#include <memory>
#include <optional>

class CDefFile;

// What the pilot sees: the scene, which it owns, before its background, and around them the cockpit with its
// instruments. It begins as an empty scene; the cockpit follows when there is a ship to say which.
class BattleView : public Pooled {
public:
    BattleView(CLayerGroup& group, std::unique_ptr<SKScene> scene);

    void BuildCockpit(const CDefFile& shipDef, std::string_view shipName);
    // Before each frame of the flight.
    void Refresh();

    // The steps from the cockpit to the outside view of the ship's death, and the way back.
    void Widen();
    void ShowDeathView();
    void ShowCockpitView();

    CBackgroundLayer& GetBackgroundLayer() { return Background; }
    CSpriteLayer& GetCockpitLayer() { return CockpitLayer; }
    SKHud& GetHud() { return Hud; }

private:
    void SetViewHeight(int32_t height);
    void ShowCockpit(bool show);

    CLayerGroup& Group;
    SKScene& Scene;

    // The scene's objects use these two for as long as they live.
    CBackgroundLayer Background;
    CSpriteLayer CockpitLayer;

    CSceneLayer SceneView;
    std::optional<CRleImageLayer> TubesLayer;
    SKHud Hud;
    CRadarLayer Radar;
};

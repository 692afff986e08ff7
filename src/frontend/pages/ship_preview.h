#pragma once

#include "engine/base/memory.h"
#include "game/scene.h"
#include "render3d/layers/background_layer.h"
#include "render3d/layers/scene_layer.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CLayerGroup;
class SKMission;

// The hangar's turning ship. Every ship on offer stands in the same place of a small scene, and one is visible. To
// change it, the camera flies away and comes back. The mission must outlive the preview.
class ShipPreview : public Pooled {
public:
    // The view starts at the top left of the display.
    ShipPreview(const SceneContext& context, SKMission& mission, Point viewSize);

    // A template that yields no object keeps its index, with nothing to show.
    void AddShip(const std::string& templateName, const Vec3L& position);
    void AddLayersTo(CLayerGroup& group);
    void Invalidate();

    const SKObject* GetShip(size_t index) const { return HangarShipObjects[index]; }
    // Null shows none.
    void Show(const SKObject* shown);

    // While a zoom runs, this sends the camera out again from where it is.
    void StartZoom() { HangarZoomState = Zoom::Out; }
    // True in the tick in which the camera is farthest away, the moment to show another ship.
    bool HangarZoomTick();
    void HangarPreviewTick();

private:
    enum class Zoom { Still, Out, In };

    static constexpr float OutwardStartSpeed = 196;

    ShipPreview(std::unique_ptr<SKScene> scene, Point viewSize);

    void SetCameraPosition(int64_t z);

    SKScene& HangarScene;  // the scene layer owns it
    CBackgroundLayer HangarBackgroundLayer{nullptr, 0};
    CSceneLayer HangarSceneLayer;
    std::vector<SKObject*> HangarShipObjects;  // the scene owns them; each may be null

    // Speed and distance are in 16.16 units.
    Zoom HangarZoomState = Zoom::Still;
    float HangarZoomSpeed = OutwardStartSpeed;
    float HangarZoomDistance = 0;
};

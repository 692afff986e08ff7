/*
 * Holds the hangar's ships in a small scene and makes one visible at a time. StartZoom sets the
 * camera going, HangarZoomTick moves it and returns true at the turning point, where the caller
 * can pass the next ship to Show. HangarPreviewTick turns all ships together, whichever is
 * visible.
 */
#include "frontend/pages/ship_preview.h"

#include "engine/graphics/layer_group.h"
#include "game/mission.h"
#include "objects/skobject.h"
#include "render3d/scene/camera.h"

#include <cmath>

namespace {

constexpr int32_t BackgroundZ = 110;
constexpr int32_t SceneZ = 120;

constexpr Fixed CameraY = 0x3000;
// Holds until the first zoom. A zoom counts its distance from 0 and comes to rest at z 0.
constexpr Fixed CameraStartZ = 0x2000;

constexpr float FarthestDistance = 700'000;
constexpr float InwardStartSpeed = 2046;
constexpr int32_t TurnPerTick = 6;

}  // namespace

ShipPreview::ShipPreview(const SceneContext& context, SKMission& mission, Point viewSize)
    : ShipPreview(std::make_unique<SKScene>(context), viewSize)
{
    mission.SetScene(HangarScene);
}

// HangarScene is declared before the layer, so it is bound while `scene` still owns the object;
// the layer then takes the ownership.
ShipPreview::ShipPreview(std::unique_ptr<SKScene> scene, Point viewSize)
    : HangarScene(*scene), HangarSceneLayer(std::move(scene))
{
    auto camera = std::make_unique<G3DCamera>(Rect::FromSize(0, 0, viewSize.x, viewSize.y));
    camera->LookAt({0, 0, FixedOne}, {0, -FixedOne, 0});
    HangarScene.AdoptCamera(std::move(camera));
    SetCameraPosition(CameraStartZ);

    HangarBackgroundLayer.SetViewSize(viewSize.x, viewSize.y);
    HangarSceneLayer.SetViewSize(viewSize.x, viewSize.y);
}

void ShipPreview::AddShip(const std::string& templateName, const Vec3L& position)
{
    std::unique_ptr<SKObject> ship = HangarScene.CreateObject(templateName);
    // Stored before the null check, so that the indexes keep step with the calls of AddShip.
    HangarShipObjects.push_back(ship.get());
    if (!ship)
        return;

    ship->SetName(templateName);
    ship->SetAngles(-512, -227, -256);
    ship->Position = position;
    HangarScene.AddObject(std::move(ship));
}

void ShipPreview::AddLayersTo(CLayerGroup& group)
{
    group.AddLayerFull(HangarBackgroundLayer, BackgroundZ);
    group.AddLayerFull(HangarSceneLayer, SceneZ);
}

void ShipPreview::Invalidate()
{
    HangarBackgroundLayer.Invalidate();
    HangarSceneLayer.Invalidate();
}

void ShipPreview::Show(const SKObject* shown)
{
    for (SKObject& ship : HangarScene.Objects)
        ship.RenderObject = &ship == shown;
}

bool ShipPreview::HangarZoomTick()
{
    if (HangarZoomState == Zoom::Still)
        return false;

    // The speed doubles before each move. From 196 the steps are 392, 784 and so on, and the 11th
    // tick reaches -802424, past the limit. Inward the first step is 4092, and the 8th passes 0.
    HangarZoomSpeed *= 2;
    HangarZoomDistance += HangarZoomState == Zoom::Out ? -HangarZoomSpeed : HangarZoomSpeed;

    const bool farthest = HangarZoomState == Zoom::Out && std::abs(HangarZoomDistance) > FarthestDistance;
    if (farthest) {
        HangarZoomState = Zoom::In;
        HangarZoomSpeed = InwardStartSpeed;
    } else if (HangarZoomState == Zoom::In && HangarZoomDistance >= 0) {
        HangarZoomState = Zoom::Still;
        HangarZoomSpeed = OutwardStartSpeed;
        HangarZoomDistance = 0;
    }
    SetCameraPosition(static_cast<int64_t>(HangarZoomDistance));
    return farthest;
}

// The ships start alike and turn alike, so the next one takes over the last one's pose.
void ShipPreview::HangarPreviewTick()
{
    // While the camera flies out, the ships hold still.
    const Mat3 turn = Mat3::RotationY(HangarZoomState == Zoom::Out ? 0 : TurnPerTick);
    for (SKObject& ship : HangarScene.Objects)
        ship.Orientation = turn * ship.Orientation;
}

void ShipPreview::SetCameraPosition(int64_t z)
{
    HangarScene.GetCamera()->Position = {0, CameraY, z};
}

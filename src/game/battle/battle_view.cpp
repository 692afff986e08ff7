/*
 * Assembles the layers of the battle picture and switches it between the cockpit view and one of
 * full screen height. The constructor sets up what needs only the scene; BuildCockpit adds the
 * parts that depend on the ship, and must run once the player exists and before the cockpit is
 * shown or hidden. The view owns the scene through SceneView, and lends it the background.
 */
#include "game/battle/battle_view.h"

#include "engine/graphics/layer_group.h"
#include "game/battle/layer_order.h"
#include "game/hud/cockpit_file.h"
#include "objects/player.h"
#include "objects/space_dust.h"
#include "render3d/scene/camera.h"

namespace {

constexpr int32_t CockpitViewHeight = 512;  // the cockpit's picture covers the rest
constexpr int32_t RadarViewHeight = 480;

const G3DCamera* InstallCamera(SKScene& scene)
{
    scene.AdoptCamera(std::make_unique<G3DCamera>(Rect{0, 0, ScreenWidth, CockpitViewHeight}));
    return scene.GetCamera();
}

uint32_t BackgroundFlags(const GameSettings& settings)
{
    uint32_t flags = G3DBackground::HasStars | G3DBackground::HasTunnel;
    if (settings.DrawNebulas)
        flags |= G3DBackground::HasPictures;
    // Exactly one of these two is set: the frame gets a gradient or is cleared.
    return flags | (settings.DrawGradient ? G3DBackground::HasGradient : G3DBackground::ClearsFrame);
}

}  // namespace

// Scene must be declared before Background, whose arguments use it, and before SceneView, which
// takes over the pointer. The camera is installed while Background's arguments are evaluated, so
// it is there when Background is built.
BattleView::BattleView(CLayerGroup& group, std::unique_ptr<SKScene> scene)
    : Group(group), Scene(*scene), Background(InstallCamera(Scene), BackgroundFlags(Scene.Settings)),
      SceneView(std::move(scene)), Radar(Scene)
{
    Group.AddLayerFull(Background, BackgroundZ);
    Group.AddLayerFull(SceneView, SceneZ);
    Group.AddLayerFull(Radar, RadarZ);
    Group.AddLayerFull(CockpitLayer, CockpitZ);
    Group.AddLayerFull(Hud, HudZ);
    SetViewHeight(CockpitViewHeight);
    Radar.SetViewSize(ScreenWidth, RadarViewHeight);

    Scene.Background = &Background.GetBackground();
    Scene.Dust = std::make_unique<SpaceDust>(Scene);
}

void BattleView::BuildCockpit(const CDefFile& shipDef, std::string_view shipName)
{
    const CockpitFile cockpit(shipDef, Scene.Player->Cockpit);
    cockpit.AddSprite(CockpitLayer, "cockpit", 1);

    const GfxEntry tubes = cockpit.ReadGfxEntry("tubes");
    // The picture and place of the tubes come from the ship's cockpit, so this layer does not
    // exist until now.
    Group.AddLayerFull(TubesLayer.emplace(tubes.File, tubes.Position.x, tubes.Position.y), TubesZ);

    Hud.Load(cockpit, shipName, *Scene.Player, Group);
    Radar.SetFrameSprite(&Hud.GetRadarFrame());
}

void BattleView::Refresh()
{
    SceneView.Invalidate();
    if (Scene.Player)
        Hud.Update(*Scene.Player);
}

void BattleView::Widen()
{
    // Only the crosshairs go; the cockpit stays visible, unlike in the death view.
    Hud.HideCrosshairs();
    SetViewHeight(ScreenHeight);
}

void BattleView::ShowDeathView()
{
    SetViewHeight(ScreenHeight);
    ShowCockpit(false);
}

void BattleView::ShowCockpitView()
{
    // SetViewHeight resizes the layers but not the camera, so the camera's centre, 256 down, and
    // its lower edge at 512 are restored here.
    G3DCamera& camera = *Scene.GetCamera();
    camera.CentreX = ScreenWidth / 2;
    camera.CentreY = CockpitViewHeight / 2;
    camera.Viewport.bottom = CockpitViewHeight;
    camera.ApplyViewport();

    SetViewHeight(CockpitViewHeight);
    ShowCockpit(true);
    Group.InvalidateAll();
}

void BattleView::SetViewHeight(int32_t height)
{
    Background.SetViewSize(ScreenWidth, height);
    SceneView.SetViewSize(ScreenWidth, height);
}

void BattleView::ShowCockpit(bool show)
{
    // Active also decides whether the pause button works.
    Hud.Active = show;
    Hud.SetVisible(show);
    TubesLayer->SetVisible(show);
    Radar.SetVisible(show);
    CockpitLayer.SetVisible(show);
}

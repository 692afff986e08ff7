/*
 * Runs the scene's tick and draws its picture. A tick moves the objects, then the shots against a
 * depth-sorted list of them, then the effects; after that either the script's result ends the
 * mission or due events fire. Removed objects are freed last, because earlier steps may still hold
 * references to them.
 */
#include "game/scene.h"

#include "objects/collision_pass.h"
#include "objects/intersection.h"
#include "objects/player.h"
#include "render3d/scene/camera.h"

#include <algorithm>

SKScene::SKScene(const SceneContext& context, BattleLink* battleScreen)
    : Settings(context.Settings), Pilot(context.Pilot), Sound(context.Sound),
      ScriptRandomState(context.ScriptRandomState), BattleScreen(battleScreen), EngineLights(Settings.EngineTrails)
{
    SetLighting(Settings.IsLight);
}

// The objects go first, while the scene that they belong to is still whole.
SKScene::~SKScene()
{
    // DeleteAllObjects spares the player, so the pointer is cleared first to let the player go
    // with the rest.
    Player = nullptr;
    DeleteAllObjects();
    FreeRemoved();
}

void SKScene::AdoptCamera(std::unique_ptr<G3DCamera> camera)
{
    // This destroys the previous camera, so the base class must get the new pointer at once.
    OwnCamera = std::move(camera);
    SetCamera(OwnCamera.get());
}

void SKScene::UpdateAll()
{
    ++TickCount;
    // Collisions are resolved on ticks 1, 3, 5 and so on, before anything moves.
    if (TickCount % 2 == 1)
        ResolveCollisions(*this);
    UpdateObjects();
    UpdateShots();
    UpdateEffects();
    NextLogLine();

    // Once a result stands, no more due events fire. Without a battle screen a result stops
    // nothing.
    if (BattleScreen && ScriptResult != MissionResult::None)
        BattleScreen->EndMission(ScriptResult);
    else
        FireDueEvents();
    FreeRemoved();
}

void SKScene::UpdateObjects()
{
    for (SKObject& object : Objects) {
        if (!object.Update(*this, GetCamera()))
            DeleteObject(object);
    }
}

void SKScene::UpdateShots()
{
    // The list is built after the objects have moved and emptied once the shots have, so no bolt
    // is tested against an old position.
    for (const SKObject& object : Objects) {
        const WholeUnits at = WholeUnits::Of(object.Position);
        if (object.IsCollide && object.LaserCollide)
            DepthEntries.push_back({object.Handle, at.x, at.y, at.z});
    }
    // Stable, so that every standard library lets a bolt meet the same object first.
    std::stable_sort(DepthEntries.begin(), DepthEntries.end(),
                     [](const DepthEntry& a, const DepthEntry& b) { return a.Z < b.Z; });

    G3DScene::UpdateAll();
    DepthEntries.clear();
}

void SKScene::UpdateEffects()
{
    for (G3DObject& effect : Effects) {
        if (!effect.Update(*this, GetCamera()))
            RemoveEffect(effect);
    }
}

void SKScene::Render(const DrawTarget& target)
{
    if (!GetCamera())
        return;
    G3DCamera& camera = *GetCamera();

    G3DScene::Render(target);
    if (Dust)
        Dust->Draw(*this, camera);
    for (SKObject& object : Objects)
        object.Draw(*this, camera);
    // The lights have a pass of their own, after the last object is drawn.
    if (EngineLights) {
        for (SKObject& object : Objects)
            object.DrawLights(camera);
    }
    for (G3DObject& effect : Effects)
        effect.Draw(*this, camera);
    // A hull of exactly 0 still shows the overlay.
    if (Player && Player->Hull >= 0)
        Player->DrawOverlay(camera);
}

std::vector<RadarInfo> SKScene::GetRadarContacts() const
{
    const SKObject* target = Player ? Player->GetTarget() : nullptr;
    std::vector<RadarInfo> contacts;
    for (const SKObject& object : Objects) {
        if (std::optional<RadarInfo> contact = object.GetRadarInfo()) {
            contact->isTarget = &object == target;
            contacts.push_back(*contact);
        }
    }
    return contacts;
}

ResourceHandle SKScene::ToResource(const SKObject* object)
{
    return static_cast<ResourceHandle>(ObjectHandle(object).GetId());
}

ScriptResource* SKScene::ResolveResource(ResourceHandle handle)
{
    return Handles.Find(static_cast<uint32_t>(handle));
}

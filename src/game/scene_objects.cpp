/*
 * Keeps the scene's objects and effects: makes objects from the mission's templates, adds, finds
 * and removes them, and tells the others when one leaves. Making and adding are separate steps, so
 * a caller can set up an object before the scene holds it. Removal and freeing are separate too:
 * FreeRemoved is the second step. DeleteObject goes further than RemoveObject, as it also revokes
 * the handle through which scripts reach the object.
 */
#include "engine/base/random.h"
#include "game/mission_link.h"
#include "game/scene.h"
#include "objects/object_event.h"
#include "objects/player.h"

std::unique_ptr<SKObject> SKScene::CreateObject(std::string_view templateName)
{
    return Mission ? Mission->ResolveTemplate(templateName) : nullptr;
}

SKObject& SKScene::AddObject(std::unique_ptr<SKObject> object)
{
    return Objects.Add(std::move(object));
}

void SKScene::RemoveObject(SKObject& object)
{
    Objects.Remove(object);
    // Player points into the list without owning the ship, so it must not outlast the ship's place
    // there.
    if (&object == Player)
        Player = nullptr;
}

void SKScene::DeleteObject(SKObject& object)
{
    RemoveObject(object);
    // The handle is read after the removal, so Remove has to leave the object alive until
    // FreeRemoved. DeleteAllObjects and DestroyGroup lean on the same rule when they delete inside
    // their loops.
    Handles.Revoke(object.Handle);
}

void SKScene::DeleteAllObjects()
{
    if (Player)
        Player->SetTarget(nullptr);
    for (SKObject& object : Objects) {
        // This loop spares the player's ship, which only hears that its target is gone.
        if (&object == Player)
            object.OnEvent(ObjectMessage::TargetLost());
        else
            DeleteObject(object);
    }
    RemoveAll();
    Effects.RemoveAll();
}

G3DObject& SKScene::AddEffect(std::unique_ptr<G3DObject> effect)
{
    return Effects.Add(std::move(effect));
}

void SKScene::RemoveEffect(G3DObject& effect)
{
    Effects.Remove(effect);
}

void SKScene::FreeRemoved()
{
    Objects.FreeRemoved();
    Effects.FreeRemoved();
}

SKObject* SKScene::FindObject(std::string_view name) const
{
    // The first match in list order wins, so a second object of the same name stays hidden behind
    // it.
    for (SKObject& object : Objects) {
        if (object.Name == name)
            return &object;
    }
    return nullptr;
}

SKObject* SKScene::FindGroupMember(std::string_view group) const
{
    for (SKObject& object : Objects) {
        if (object.Group == group)
            return &object;
    }
    return nullptr;
}

SKObject* SKScene::PickGroupMember(const SKObject& asker, std::string_view group, Fixed limit) const
{
    // An empty name would otherwise match the objects that have no group.
    if (group.empty())
        return nullptr;

    // Members within the limit compete by chance, and the nearest one beyond it is the fallback.
    // With a limit of 100, distances of 40, 90 and 150 give one of the first two at random, while
    // 150 and 120 alone give the one at 120.
    std::vector<SKObject*> within;
    SKObject* nearest = nullptr;
    int64_t nearestDistance = INT64_MAX;
    for (SKObject& object : Objects) {
        if (object.Exploding || !object.IsCollide || object.Group != group)
            continue;
        const int64_t distance = (asker.Position - object.Position).LengthByAxes();
        if (distance <= limit) {
            within.push_back(&object);
        } else if (distance < nearestDistance) {
            nearest = &object;
            nearestDistance = distance;
        }
    }
    // The game's generator advances only when somebody is within the limit.
    return within.empty() ? nearest : within[Rand() % within.size()];
}

void SKScene::DestroyGroup(std::string_view group, bool explode)
{
    constexpr int32_t BlastVolume = 255;

    for (SKObject& object : Objects) {
        if (object.Group != group || object.Exploding)
            continue;
        // Without `explode` the work ends with these marks, and the object stays in the list.
        object.Shield = object.Hull = object.System = -1;
        object.PlayerKillMe = true;

        // The player's ship always dies in its own update, since its explosion is what ends the mission.
        if (!explode || &object == Player)
            continue;
        // The player has to let go of the target before it is deleted. The sound and the blast
        // also come first, since both take the object as their source.
        if (Player && Player->GetTarget() == &object)
            Player->SetTarget(nullptr);
        PlaySoundAt(&object, SKObject::BlastSound, BlastVolume);
        object.SpawnBlast();
        DeleteObject(object);
    }
}

void SKScene::BroadcastEvent(SKObject& object, Departure how)
{
    // The mission's events fire before the other objects and the effects hear of the loss. The
    // object itself gets no message.
    FireDestroyedEvents(object, how);
    for (SKObject& other : Objects) {
        if (&other != &object)
            other.OnEvent(ObjectMessage::Removed(object));
    }
    for (G3DObject& effect : Effects)
        effect.OnEffectEvent(*this, EffectEvent::ObjectRemoved, &object);
}

void SKScene::ResetObjects()
{
    for (G3DObject& effect : Effects)
        effect.OnEffectEvent(*this, EffectEvent::ViewChanged, nullptr);
    for (SKObject& object : Objects)
        object.OnEvent(ObjectMessage::ViewChanged());
}

/*
 * Holds the basic life of a mission object: it registers its handle when built, moves and takes
 * its damage step each tick, and revokes the handle when destroyed.
 */
#include "objects/skobject.h"

#include "game/scene.h"
#include "objects/sprite_effect.h"
#include "objects/sprite_triple.h"

#include <algorithm>

SKObject::SKObject(SKScene& scene) : Scene(scene), Handle(scene.Handles.Register(*this)) {}

SKObject::~SKObject()
{
    Scene.Handles.Revoke(Handle);
}

bool SKObject::Update(G3DScene& /*scene*/, G3DCamera* /*camera*/)
{
    if (!Exploding)
        Move();
    // The answer is kept until the camera has followed, so the view is up to date even in the
    // object's last tick.
    const bool stays = UpdateDamage();
    CameraFollow();
    return stays;
}

void SKObject::SetName(std::string_view name)
{
    Name = name.substr(0, MaxNameLength);
}

void SKObject::SetGroup(std::string_view group)
{
    Group = group.substr(0, MaxGroupLength);
}

const G3DModel* SKObject::GetNearModel() const
{
    return ModelTable[NearModel];
}

const G3DModel* SKObject::GetCollisionModel() const
{
    return ModelTable[CollisionModelIndex()];
}

int32_t SKObject::CollisionModelIndex() const
{
    switch (CollisionModel) {
    case 0: return NearModel;
    case 1: return MidModel;
    case 2: return FarModel;
    default: return NoModel;
    }
}

int32_t SKObject::DifficultyLevel() const
{
    // The clamp keeps the result usable as an index into tables of three entries, such as the
    // player's agility.
    return static_cast<int32_t>(std::clamp(Scene.GetDifficulty(), Difficulty::Easy, Difficulty::Hard));
}

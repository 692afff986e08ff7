#pragma once

#include "objects/skobject.h"
#include "objects/steering.h"
#include "tests/objects/plain_objects.h"
#include "tests/support/test_world.h"

#include <string>
#include <vector>

// Does what a script does when it stores an object in "TargetObj".
inline void GiveTarget(SKObject& object, const SKObject& target)
{
    TestWorld::Configure(object, "TargetObj = " + std::to_string(static_cast<int32_t>(target.Handle.GetId())));
}

// A fighter that stands still, does nothing, and takes a long time to destroy.
inline SKObject& SpawnDummy(TestWorld& world, std::string_view side, double x, double y, double z)
{
    SKObject& dummy = world.Spawn(side, "Dummy", x, y, z);
    TestWorld::Configure(dummy, "AIStatus = 11\nSpeed = _0\nMaxShield = 0\nMaxHull = 100000");
    return dummy;
}

inline bool IsDamaged(const SKObject& object)
{
    return object.Hull < object.MaxHull;
}

// Newest first.
inline std::vector<SKObject*> RocketsIn(const TestWorld& world)
{
    std::vector<SKObject*> rockets;
    for (SKObject& object : world.scene->Objects) {
        if (object.IsRocket)
            rockets.push_back(&object);
    }
    return rockets;
}

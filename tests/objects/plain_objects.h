/*
 * Builds simple targets with known size and health for the object tests, and compares fixed-point
 * vectors with values given in units. A block is a ball that is given another model and shape
 * afterwards.
 */
#pragma once

#include "objects/player.h"
#include "tests/support/test_world.h"
#include "tests/support/units.h"

#include <gtest/gtest.h>

// Objects without a class of their own, which neither steer nor shoot.
// A ball is a sphere of radius 1 and a block the cube that is 4 units wide; both have 100 hull and no shield.

template <typename Class = SKObject>
Class& AddBall(TestWorld& world, const Vec3L& position, std::string_view lines = {})
{
    auto& ball = static_cast<Class&>(world.scene->AddObject(std::make_unique<Class>(*world.scene)));
    TestWorld::Configure(ball, R"(Model = "small.g3d", _50, "small.g3d", _100, "small.g3d", _200, 1, -1
MaxHull = 100
MaxSystem = 100
IsActive = 1
HitAnim = "flash.spr"
ExplosionAnim = "flash.spr")");
    // Shape, radius and position follow the model, since a Model line sets the radius and puts the
    // position back to zero. The caller's lines come last and override all of this, so a Model
    // among them undoes the radius and position set here.
    ball.CollisionShape = HitShape::Sphere;
    ball.Radius = FixedOne;
    ball.Position = position;
    if (!lines.empty())
        TestWorld::Configure(ball, lines);
    return ball;
}

inline SKObject& AddBlock(TestWorld& world, const Vec3L& position)
{
    SKObject& block = AddBall(world, {}, R"(Model = "large.g3d", _50, "large.g3d", _100, "large.g3d", _200, 0, 0
MaxFaceSize = _40)");
    block.CollisionShape = HitShape::Mesh;
    // Set here and not passed to AddBall, where the Model line would reset it.
    block.Position = position;
    return block;
}

template <typename T>
int32_t CountOf(const ObjectList<T>& list)
{
    int32_t count = 0;
    for (auto item = list.begin(); item != list.end(); ++item)
        ++count;
    return count;
}

inline testing::AssertionResult IsNear(const Vec3& actual, double x, double y, double z, double tolerance = 0.01)
{
    if ((Vec3L::FromVec3(actual) - Place(x, y, z)).IsWithin(ToFixed(tolerance)))
        return testing::AssertionSuccess();
    // Prints the vector in units, so that a failure can be compared with the arguments.
    return testing::AssertionFailure() << InUnits(actual.x) << ", " << InUnits(actual.y) << ", " << InUnits(actual.z);
}

inline testing::AssertionResult IsNear(const Vec3L& actual, double x, double y, double z, double tolerance = 0.01)
{
    return IsNear(Vec3::FromVec3L(actual), x, y, z, tolerance);
}

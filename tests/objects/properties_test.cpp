/*
 * Checks how property lines and script subscripts reach an object's fields: how names map to
 * numbers, which values are scaled, converted, clamped or refused, and what one property does to
 * others. Most tests write a block of lines to an object and then read its fields. Lines take
 * effect in order, which matters where one resets what another has set.
 */
#include "objects/property.h"
#include "tests/objects/plain_objects.h"

namespace {

TEST(Properties, AreFoundByTheirExactName)
{
    // Scripts may use these numbers in place of names, so a renumbered table would break them.
    EXPECT_EQ(FindPropertyId("Model"), PropertyId{1});
    EXPECT_EQ(FindPropertyId("NoLaserCollide"), PropertyId{96});
    EXPECT_EQ(FindPropertyId("BlinkDelta"), PropertyId{119});
    // These differ by case, by a missing letter or by being empty; the last is a field that has no
    // name in the table, though number 82 writes it.
    for (const std::string_view unknown : {"model", "Mode", "", "ExplosionVolume"})
        EXPECT_EQ(FindPropertyId(unknown), PropertyId::None) << unknown;
}

TEST(Properties, DifficultyStrengthensEnemiesAndEasesThePlayer)
{
    const struct {
        Difficulty difficulty;
        int32_t shield, turn, power, lockTime, charge;
    } cases[] = {
        {Difficulty::Easy, 250, 20, 100, 30, 4},
        {Difficulty::Normal, 270, 21, 150, 45, 3},
        {Difficulty::Hard, 290, 22, 200, 90, 3},
    };
    constexpr std::string_view Values =
        "MaxShield = 250\nMaxHull = 99\nMaxDx = 20\nLaserPower = 100\nLockTime = 90\nShieldCharge = 3";
    // Enemies gain shield, turn rate and laser power, but not hull. The player's lock time of 90
    // is cut to a third on easy and to half on normal, and only easy adds to the shield charge.
    // Setting a maximum also fills the current value.
    for (const auto& c : cases) {
        TestWorld world({.difficulty = c.difficulty});
        SKObject& enemy = world.Spawn("Fighter");
        SKObject& player = world.Player();
        TestWorld::Configure(enemy, Values);
        TestWorld::Configure(player, Values);

        EXPECT_EQ(std::tuple(enemy.MaxShield, enemy.Shield, enemy.Hull), std::tuple(c.shield, c.shield, 99));
        EXPECT_EQ(std::tuple(enemy.MaxDx, enemy.LaserPower), std::tuple(c.turn, c.power));
        EXPECT_EQ(std::tuple(enemy.LockTime, enemy.ShieldCharge), std::tuple(90, 3));
        // In 16.16 fixed point one step is 65536 * 2 pi / 4096 = 100.53, so 20 steps give about
        // 2011.
        EXPECT_NEAR(enemy.MaxDxSine, c.turn * 100.53, 2);  // a step is 2 pi / 4096
        EXPECT_EQ(std::tuple(player.Shield, player.MaxDx, player.LaserPower), std::tuple(250, 20, 100));
        EXPECT_EQ(std::tuple(player.LockTime, player.ShieldCharge), std::tuple(c.lockTime, c.charge));
    }
}

TEST(Properties, SomeAreNotStoredAsWritten)
{
    TestWorld world;
    const SKObject& object = AddBall(world, {}, R"(IsCollide = 2
NoLaserCollide = 1
HitRadius = _0.25
LaserColor = 3
BlinkDelay2 = 40
BlinkPause2 = 60
BurstPos4 = _1, _2, _3
FireRate = 9
GoodGuy = 1
Group = "seventeen letters"
Matrix = _0, _0, _-1, _0, _1, _0, _1, _0, _0)");

    // A 2 does not count as true here, and NoLaserCollide is kept inverted.
    EXPECT_FALSE(object.IsCollide);
    EXPECT_FALSE(object.LaserCollide);
    // The radius is kept doubled, and the colour below is 3 * 512.
    EXPECT_EQ(object.HitRadius, ToFixed(0.5));
    EXPECT_EQ(object.LaserColor, 1536);
    // Names count from 1, so BlinkDelay2 and BlinkPause2 belong to the second timer: 32 + 40 + 60
    // = 132.
    EXPECT_EQ(object.BlinkTimer, (std::array{32, 132, 32, 32}));
    EXPECT_TRUE(IsNear(object.BurstPos[3], 1, 2, 3));
    EXPECT_EQ(object.FireRate, 9);
    // The text has 17 characters and is cut to 16.
    EXPECT_EQ(object.Group, "seventeen letter");
    // The nose is the last three numbers of the matrix; its last column would give -1.
    EXPECT_TRUE(IsNear(object.Forward(), 1, 0, 0));
}

TEST(Properties, ConvertNumbersAndRefuseWhatDoesNotFit)
{
    TestWorld world;
    SKObject& object = AddBall(world, Place(1, 2, 3), "Name = \"Ball\"");
    TestWorld::Configure(object, R"(Speed = 2
Shield = _7.9
Hull = "much"
Name = 5
Position = _9, _9
Model = "large.g3d", _50
HitAnim = 0
BurstAnim = "glow.spr"
BurstNum = 99
BlinkNum = -1)");

    EXPECT_EQ(object.Speed, ToFixed(2));
    // The fraction is dropped, not rounded.
    EXPECT_EQ(object.Shield, 7);
    EXPECT_EQ(object.Hull, 100);
    EXPECT_EQ(object.Name, "Ball");
    // Two numbers are too few for a position. The short Model line is refused as well; had it been
    // taken, the position would be zero.
    EXPECT_EQ(object.Position, Place(1, 2, 3));
    // Counts are clamped to 0 through 4, since they bound the walk over arrays of four.
    EXPECT_EQ(object.BurstNum, 4);
    EXPECT_EQ(object.BlinkNum, 0);
}

TEST(Properties, ModelFollowsTheDetailSettingAndResetsThePosition)
{
    for (const int32_t detail : {0, 1, 2}) {
        TestWorld world;
        // Must be set before the Model line is read, which picks the models by it.
        world.settings.ModLod = detail;
        SKObject object(*world.scene);
        TestWorld::Configure(object, R"(Position = _1, _2, _3
Model = "large.g3d", _10, "small.g3d", _20, "missing.g3d", _30, 0, 1)");

        // Each step of detail skips one more model, so at 2 the middle one is read from the fourth
        // entry. A file that cannot be loaded gives NoModel and a radius of 0.
        const int32_t levels[] = {GetModel("large.g3d"), GetModel("small.g3d"), NoModel, NoModel};
        const double radii[] = {3.464, 0.866, 0};
        EXPECT_EQ(std::tuple(object.NearModel, object.MidModel), std::tuple(levels[detail], levels[detail + 1]));
        EXPECT_EQ(object.PointDistance, ToFixed(30));
        EXPECT_NEAR(object.Radius, ToFixed(radii[detail]), ToFixed(0.01));
        EXPECT_EQ(object.ExplosionVolume, object.Radius / 256);
        // The Model line came after the Position line and wiped it, so a position has to be
        // written later.
        EXPECT_EQ(object.Position, Vec3L{});
    }
}

TEST(Properties, AreSubscriptedByNameOrNumber)
{
    TestWorld world;
    SKObject& object = AddBall(world, {});
    const auto write = [&](const VMValue& key, const VMValue& value) {
        // Writing reports success even for an unknown number or a value of the wrong type, which
        // it ignores.
        EXPECT_TRUE(object.ScriptSetProperty(*world.scene, key, value));
    };
    const auto read = [&](const VMValue& key) {
        // Starts with a text so that a read that left the value alone would be noticed.
        VMValue value = VMValue::String("untouched");
        EXPECT_TRUE(object.ScriptGetProperty(*world.scene, value, key));
        return value;
    };

    write(VMValue::String("Speed"), VMValue::Float(0.5));
    write(VMValue::Long(29), VMValue::String("Ball"));
    write(VMValue::String("Name"), VMValue::Char('x'));
    write(VMValue::Long(82), VMValue::Long(77));
    write(VMValue::Long(5000), VMValue::Long(1));

    // Number 4 is Speed, given back as a real number and not in fixed point.
    EXPECT_EQ(read(VMValue::Long(4)).Real(), 0.5);
    EXPECT_EQ(read(VMValue::String("Name")).Text(), "Ball");
    EXPECT_EQ(read(VMValue::String("Hull")).Word(), 100);
    EXPECT_EQ(object.ExplosionVolume, 77);
    // What cannot be read gives -1, and the read still reports success.
    for (const std::string_view unreadable : {"Cargo", "Nonsense"}) {
        const VMValue value = read(VMValue::String(unreadable));
        EXPECT_EQ(std::tuple(value.Type(), value.Word()), std::tuple(VMType::Long, -1));
    }
}

}  // namespace

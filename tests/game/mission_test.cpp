/*
 * Feeds small definition files to missions and checks the settings, weapons, backgrounds and
 * objects that come out. A mission is used in a fixed order: Load reads a file, LoadSettings turns
 * its settings into fields, and Start puts the player into a scene. The template tests go through
 * Spawn or ResolveTemplate, which build an object from a named section and its bases, or give
 * nothing when the section cannot be resolved.
 */
#include "game/mission.h"
#include "objects/asteroid.h"
#include "objects/capital_ship.h"
#include "objects/mine.h"
#include "objects/pickup.h"
#include "objects/player.h"
#include "objects/rocket.h"
#include "render3d/background/background.h"
#include "render3d/scene/camera.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_world.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// Reads more settings into a world's mission; those that it has already stay.
void AddSettings(TestWorld& world, const std::string& lines)
{
    world.device.WriteFile("more.def", "[$$Settings]\n" + lines);
    world.mission.Load(u"more.def");
    // This must follow Load, since it works on the text that has been loaded.
    world.mission.LoadSettings();
}

TEST(Mission, ReadsItsShipsAndWeapons)
{
    TestDevice device;
    device.WriteFile("mission.def", R"(
[$$Settings]
SelectableUnits = "Both", "Unknown", "Ion", "Short"
SelectableShips = "Merlin", "Owl"
DefaultUnits = 2, 1
Music = "music/war.xm"
WeaponSystem = "weapons.def"
)");
    device.WriteFile("weapons.def", R"(
[lasers]
Both = 0, 0, HIT
Ion = 1, 2, EMP, 4, 5, 6, 7, 8, "ion.wav"
Short = 0, 9, HIT
[missiles]
Both = 1, 2, "Rocket", 4, 5, 6, TRUE
)");
    SKMission mission(Difficulty::Normal);
    // A file that is not there makes Load return false and leaves the mission fit to load another.
    EXPECT_FALSE(mission.Load(u"missing.def"));
    ASSERT_TRUE(mission.Load(u"mission.def"));
    mission.LoadSettings();

    EXPECT_EQ(mission.ShipNames, (std::vector<std::string>{"Merlin", "Owl"}));
    // DefaultUnits gives only two values; the third entry is 0.
    EXPECT_EQ(mission.DefaultWeapons, (std::array{1, 0, 0}));
    EXPECT_EQ(mission.Music, u"music/war.xm");
    EXPECT_EQ(mission.DefaultLaser, nullptr);
    // Four names are selectable, but "Unknown" stands in neither weapon section and is dropped.
    // The others keep their order, so "Ion" moves up from index 2 to 1.
    ASSERT_EQ(mission.Weapons.Count(), 3);

    // "Both" is listed as a laser and as a missile, and the missile wins.
    const WeaponRecord& missile = mission.Weapons.At(0);
    EXPECT_EQ(missile.Kind, WeaponKind::Missile);
    EXPECT_EQ((std::array{missile.HudFrame, missile.Load, missile.HudFrame2, missile.HudFrame3, missile.HudFrame4}),
              (std::array{1, 2, 4, 5, 6}));
    EXPECT_EQ(missile.Template, "Rocket");
    EXPECT_TRUE(missile.Homing);

    const WeaponRecord& ion = mission.Weapons.At(1);
    EXPECT_EQ(ion.DamageKind, LaserDamage::Emp);
    // The values are taken by position: 2 is the HUD frame, then after EMP come power 4, lifetime
    // 5 and color 6, and 8 is the second frame.
    EXPECT_EQ((std::array{ion.HudFrame, ion.Power, ion.Lifetime, ion.Color, ion.HudFrame2}),
              (std::array{2, 4, 5, 6, 8}));
    EXPECT_EQ(ion.Sound, u"ion.wav");

    EXPECT_EQ(mission.Weapons.At(2).DamageKind, LaserDamage::Hit);
    // The line for "Short" ends after HIT, so the power that it leaves out is 0.
    EXPECT_EQ(mission.Weapons.At(2).Power, 0);
}

TEST(Mission, PutsThePlayerAndItsCameraAtTheArrival)
{
    TestWorld world({.hasPlayer = false});
    world.device.WriteFile("other.def", R"(
[$$Templates]
File = "stock.def"
[$$Settings]
SelectableShips = "Rock", "Player"
Arrival = "Hero", "Green", HIPERJUMP, _1.5, -2, 40000, _1, _0, _0, _0, _-1, _0
)");
    // The world was made without a player, so the one found below can only come from this second
    // mission.
    SKMission mission(Difficulty::Easy);
    mission.Load(u"other.def");
    mission.LoadSettings();
    mission.Start(*world.scene);
    EXPECT_TRUE(world.scene->Objects.IsEmpty());  // a rock cannot be flown

    mission.SelectedShip = 1;
    mission.Start(*world.scene);
    const SKPlayer& player = world.Player();
    EXPECT_EQ(world.scene->FindObject("Hero"), &player);
    EXPECT_EQ(player.Group, "Green");
    // An underscore before a number is skipped: _1.5 reads as 1.5, and -2 works without one. The
    // 40000 is widened before the shift so that the shift is done in 64 bits.
    EXPECT_EQ(player.Position, (Vec3L{ToFixed(1.5), ToFixed(-2), int64_t{40000} << FixedShift}));
    // Of the two vectors in the file, 1, 0, 0 becomes the last triple, and 0, -1, 0 the middle one
    // with its sign turned. The first triple is at right angles to both.
    EXPECT_EQ(player.Orientation, (Mat3{{{0, 0, -MatrixOne}, {0, MatrixOne, 0}, {MatrixOne, 0, 0}}}));
    EXPECT_EQ(world.scene->GetCamera()->Position, player.Position);

    mission.RemovePlayer();
    EXPECT_EQ(world.scene->Player, nullptr);
    EXPECT_TRUE(world.scene->Objects.IsEmpty());
}

TEST(Mission, StartsAgainWithFreshGlobalsFromWhatItLoadedTheFirstTime)
{
    TestWorld world({.script = R"(long starts; void Init() { starts = starts + 1; Log(starts); })"});
    // Both files are spoilt after the first start, so a restart that read them again would fail.
    world.device.WriteFile("script.bin", "damaged");
    world.device.WriteFile("stock.def", "[Nothing]");
    world.Restart();

    // The log was not taken in between and holds both starts. Had the global survived, the second
    // entry would be "2".
    EXPECT_EQ(world.TakeLog(), (Lines{"1", "1"}));
    EXPECT_NE(world.scene->Player, nullptr);
}

TEST(Mission, LoadsTheBackgroundThatTheScriptNames)
{
    TestWorld world({.script = R"(
        void Rich() { LoadBackground("Rich"); }
        void Plain() { LoadBackground("Plain"); }
        void Unknown() { LoadBackground("Unknown"); })"});
    WriteImage(world.device, "nebula.bmp", 8, 8, White);
    world.device.WriteFile("sky.def", R"(
[Rich]
starnum = 200
STARSEED = 7
Nebula = "nebula.bmp", 1, 2, 3, 4
[Plain]
StarNum = 50
)");
    AddSettings(world, R"(Background = "sky.def")");
    CSpriteLayer sky;
    G3DBackground background(sky, G3DBackground::HasPictures | G3DBackground::HasStars);
    world.scene->Background = &background;

    const struct {
        std::string_view function;
        int32_t stars;
        uint32_t seed;
        int32_t pictures;
    } cases[] = {{"Rich", 200, 7, 1}, {"Plain", 50, 1234, 0}, {"Unknown", 0, 1234, 0}};
    // The order of the cases matters. "Plain" follows "Rich", so its seed of 1234 and its lack of
    // pictures show that nothing is carried over. Keys match in any case, as starnum and STARSEED
    // do, and the Nebula entry becomes a picture.
    for (const auto& c : cases) {
        world.scene->CallScript(c.function);
        EXPECT_EQ(background.StarNum, c.stars);
        EXPECT_EQ(background.StarSeed, c.seed);
        EXPECT_EQ(sky.GetSprites().Count(), c.pictures);
    }
}

TEST(Templates, MakeEveryClass)
{
    TestWorld world;
    const struct {
        std::string_view name;
        const std::type_info& type;
    } cases[] = {{"Rock", typeid(SKAsteroid)}, {"Red", typeid(SKFighter)}, {"Rocket", typeid(SKRocket)},
                 {"Player", typeid(SKPlayer)}, {"Heal", typeid(SKHeal)},   {"Capital", typeid(SKCapitalShip)},
                 {"Mine", typeid(SKMine)},     {"Crate", typeid(SKNULL)}};
    for (const auto& c : cases) {
        const SKObject& object = world.Spawn(c.name);
        // typeid looks through the reference at the object itself, so a mere base class would not
        // pass.
        EXPECT_EQ(typeid(object), c.type) << c.name;
    }
}

TEST(Templates, ApplyTheirBasesInOrderAndTheFirstMatchWins)
{
    TestWorld world({.templates = R"(
[Tough]
MaxHull = 900
MaxSystem = 900
[Escort:Fighter,Tough]
MaxSystem = 5
Misspelt = 1
[EscortLeader]
Class = "SKMine"
[Twice:Escort,Escort]
IsActive = TRUE
[Guns]
GunNum = 1
)"});

    // "EscortLeader" gets the values of the Escort section, which stands earlier and whose name it
    // begins with, not the class of its own section. Naming the same base twice, as "Twice" does,
    // changes nothing.
    for (const std::string_view name : {"Escort", "EscortLeader", "Twice"}) {
        const auto& escort = world.Spawn<SKFighter>(name);
        EXPECT_EQ(escort.MaxShield, 100);
        // Tough comes after Fighter and sets the hull to 900, but the section's own MaxSystem of 5
        // beats the 900 from Tough.
        EXPECT_EQ(escort.MaxHull, 900);
        EXPECT_EQ(escort.MaxSystem, 5);
        EXPECT_EQ(escort.GunNum, 1);
        EXPECT_EQ(escort.LaserPower, 0);
    }
}

TEST(Templates, YieldNothingWhenUnknownWithoutAClassOrInACircle)
{
    TestWorld world({.templates = R"(
[Alien]
Class = "SKAlien"
[Orphan:Fighter,Lost]
Hull = 1
[Hen:Egg,Fighter]
Hull = 1
[Egg:Hen]
Hull = 1
[Self:SelfBase]
Hull = 1
)"});

    // One bad base is enough: "Orphan" and "Hen" fail although Fighter is among their bases.
    // "SelfBase" begins with "Self" and so leads back to the section that asks for it.
    for (const std::string_view name : {"Unknown", "fighterclass", "Body", "Alien", "Orphan", "Hen", "Egg", "Self"})
        EXPECT_EQ(world.mission.ResolveTemplate(name), nullptr) << name;
}

TEST(Templates, YieldNothingWhenTheirBasesFanOutBeyondReason)
{
    // Each level applies the next one twice, so that the walk doubles at every level.
    const auto chain = [](char name, int32_t levels) {
        // Level 0 of A gives "[A00:A01,A01]" with MaxHull 0. Two digits keep any name from being
        // the beginning of another, which would match too early.
        std::string text;
        for (int32_t level = 0; level < levels; ++level)
            text += fmt::format("[{0}{1:02}:{0}{2:02},{0}{2:02}]\nMaxHull = {1}\n", name, level, level + 1);
        return text + fmt::format("[{}{:02}:Fighter]\nMaxHull = {}\n", name, levels, levels);
    };
    // Six doublings reach the last section 64 times, which is accepted; forty would reach it over
    // a million million times.
    TestWorld world({.templates = chain('A', 6) + chain('B', 40)});

    const std::unique_ptr<SKObject> made = world.mission.ResolveTemplate("A00");
    ASSERT_NE(made, nullptr);
    // The 0 is A00's own value, applied after the 1 to 6 of the levels below.
    EXPECT_EQ(made->MaxHull, 0);
    EXPECT_EQ(world.mission.ResolveTemplate("B00"), nullptr);
}

}  // namespace

/*
 * Checks the default templates and the missions' scripts against each other, then puts the
 * templates' objects into a Showroom to see them drawn, destroyed and fighting. The first two
 * tests compare names alone: one walks the parsed template sections, the other pulls names out of
 * the script text with regular expressions. The others spawn objects and read their fields, mostly
 * after advancing the scene by ticks. An ObjectHandle tells whether an object still exists, so the
 * scene can go on ticking after the object may have been deleted.
 */
#include "engine/base/strings.h"
#include "objects/property.h"
#include "tests/data/showroom.h"
#include "tests/support/snapshot.h"
#include "tests/support/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

// Ticks until the object has left the scene; false if it is still there after the limit.
bool Vanishes(Showroom& room, const ObjectHandle& object, int32_t limit)
{
    // The handle is asked again before each tick, so the loop ends as soon as the object is gone.
    // Counting down from 250, the scene is drawn with 200 and with 100 ticks left.
    for (; limit > 0 && object.Get(); --limit) {
        room.Tick(1);
        // A bolt that has hit stays until it has been drawn.
        if (limit % 100 == 0)
            room.Render();
    }
    // Asked once more here, so that an object deleted by the very last tick still counts as gone.
    return !object.Get();
}

// What the pattern's first group matches, wherever the missions' scripts have it.
std::vector<std::string> NamesInScripts(const char* pattern)
{
    // The token iterators point into the text and the expression, so both have to be named
    // variables that outlive the search. The names are copied out, and a name that occurs twice is
    // returned twice.
    const std::string text = MissionSourceText();
    const std::regex expression(pattern);
    std::vector<std::string> names(std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {});
    // Without this, a pattern that no longer fits the scripts would give an empty list, and the
    // callers' loops would pass without checking a thing.
    EXPECT_FALSE(names.empty()) << pattern;
    return names;
}

// The game passes over all of these mistakes in silence.
TEST(Fleet, TemplatesHaveNoMisspeltKeyAndNoNameThatHidesAnother)
{
    const Showroom room;
    std::vector<std::string> names;
    std::vector<std::string> bases;
    for (const DefSection& section : room.templateSections.Sections()) {
        SCOPED_TRACE(section.name);
        // A section called "A:B,C" puts A among the names and B and C among the bases. Without a
        // colon the whole name is the only half, and there are no bases to note.
        const std::vector<std::string_view> halves = SplitAt(section.name, ':');
        names.emplace_back(halves.front());
        if (halves.size() > 1) {
            for (const std::string_view base : SplitAt(halves.back(), ','))
                bases.emplace_back(base);
        }
        // Instances count from 0, and a key moves on to instance 1 when its section sets it a
        // second time. As sections of one name are merged across the files, this also catches a
        // template written twice with a key in common.
        EXPECT_EQ(section.FindInstance(1), nullptr) << "a repeated key has no effect";
        // "Class" is the one key that is allowed without being a property.
        for (const DefKey& key : section.instances.At(0).keys)
            EXPECT_TRUE(key.name == "Class" || FindPropertyId(key.name) != PropertyId::None) << key.name;
    }

    // This waits until all sections are read, as a base may come later than what derives from it.
    // A count of 0 means that the base is missing, 2 that two sections claim its name.
    for (const std::string& base : bases)
        EXPECT_EQ(std::ranges::count(names, base), 1) << base;
    for (const std::string& derived : room.TemplateNames()) {
        // A name starts with itself, so 1 is the least possible count. "Mine" beside "Mine_Gun"
        // would give 2 and fail, and the pieces that others derive from are counted too.
        const auto isServed = [&](const std::string& name) { return name.starts_with(derived); };
        EXPECT_EQ(std::ranges::count_if(names, isServed), 1) << derived;
    }
}

// So it does over these, or else ends in the middle of a mission.
TEST(Fleet, ScriptsNameOnlyTemplatesSkiesAndPropertiesThatExist)
{
    const Showroom room;
    const std::vector<std::string> templates = room.TemplateNames();
    // The first pattern takes any quoted word that begins with a capital and has an underscore,
    // such as "Enemy_Sloop". The second takes a string that is the first argument of Place, with
    // or without an underscore.
    for (const char* pattern : {R"-("([A-Z]\w*_\w+)")-", R"-(Place\("(\w+)")-"}) {
        for (const std::string& name : NamesInScripts(pattern))
            EXPECT_EQ(std::ranges::count(templates, name), 1) << name;
    }
    // The scripts hold just the end of these names: ranks[2] = "Wasp" is looked up as Enemy_Wasp.
    for (const std::string& rank : NamesInScripts(R"-(ranks\[\d+\] = "(\w+)")-"))
        EXPECT_EQ(std::ranges::count(templates, "Enemy_" + rank), 1) << rank;

    CDefFile skies;
    skies.LoadA("config/backgrounds.def");
    for (const std::string& sky : NamesInScripts(R"-(EnterArea\("(\w+)")-"))
        EXPECT_TRUE(skies.FindSection(sky)) << sky;

    // Matches both ship["Hull"] and Property(ship, "Hull", 0). The alternatives stand in a group
    // that does not capture, so the name remains group 1, and excluding quotes and line ends keeps
    // the match to the call's first string.
    for (const std::string& property : NamesInScripts(R"-((?:\[|Property\([^"\n]*)"(\w+)"[\],)])-"))
        EXPECT_NE(FindPropertyId(property), PropertyId::None) << property;
}

TEST(Fleet, EveryObjectIsSeenAndItsExplosionEnds)
{
    Showroom room;
    // Taken before anything is spawned, as the picture that the objects' frames have to differ
    // from. The test then uses one scene throughout, so an object must be gone before the next is
    // drawn.
    const std::vector<Pixel> emptySky = room.Render();
    for (const std::string& name : room.TemplateNames()) {
        SCOPED_TRACE(name);
        SKObject& object = room.Spawn(name, {});
        const ObjectHandle handle = &object;
        ASSERT_TRUE(ModelTable[object.NearModel] && ModelTable[object.MidModel] && ModelTable[object.FarModel]);
        EXPECT_LE(object.Radius, ToFixed(5)) << "bolts would pass through its ends";
        // These have their models and radius checked but are neither drawn nor blown up, so they
        // are taken out at once.
        if (object.IsPlayer || name == "Waypoint") {
            room.scene.DeleteObject(object);
            continue;
        }

        // The distance grows with the size, so that large and small objects fill a similar part of
        // the view: a radius of 2 is seen from 5 units away. Multiplying first keeps the fraction
        // of the half.
        object.Position.z = object.Radius * 5 / 2;
        object.SetAngles(-512, -227, -256);
        const std::vector<Pixel> frame = room.Render();
        Snapshot(name, frame);
        EXPECT_TRUE(frame != emptySky);

        object.Hull = 0;
        // From here on the object may be deleted, so it must be reached through the handle and no
        // longer through the reference.
        EXPECT_TRUE(Vanishes(room, handle, 250));
        room.Tick(50);
    }
}

TEST(Fleet, PlayerShipsStayWithinTheHangarsSliders)
{
    Showroom room;
    const auto within = [](int32_t value, int32_t least, int32_t most) { return value >= least && value <= most; };
    int32_t ships = 0;
    for (const std::string& name : room.TemplateNames()) {
        // The ships pile up at the origin, which does no harm as this test never ticks the scene.
        const SKObject& ship = room.Spawn(name, {});
        if (!ship.IsPlayer)
            continue;
        ++ships;
        EXPECT_TRUE(within(ship.MaxSpeed, 1, ToFixed(0.155)) && within(ship.MaxDx, 20, 32) &&
                    within(ship.MaxHull, 4000, 8000) && within(ship.MaxShield, 6000, 13750) &&
                    within(ship.LaserPower, 1, 2300))
            << name;
    }
    // Shows that the loop has really met the player's ships; with none found, the ranges above
    // would hold for nothing.
    EXPECT_EQ(ships, 14);
}

TEST(Fleet, EveryMissileOfTheWeaponFileHurtsACapitalShip)
{
    Showroom room;
    ASSERT_TRUE(room.mission.DefaultLaser);
    for (const std::string_view weapon : {"Rockets", "Seekers", "Torpedoes"}) {
        room.Spawn(room.mission.FindRecordByName(weapon)->Template, {});
        SKObject& target = room.Spawn("Enemy_Galleon", Place(0, 0, 20));
        // Keeps the shield from filling up again, so that a hit can still be seen when the 100
        // ticks are over.
        target.ShieldCharge = 0;
        room.Tick(100);
        EXPECT_LT(target.Shield, target.MaxShield) << weapon;
        // The next weapon needs a target with a full shield, and must not hit this one instead.
        room.scene.DeleteObject(target);
    }
}

TEST(Fleet, ArmedShipsBringDownAnUnarmedOne)
{
    // A new scene for each hunter, or those of earlier turns would help with the kill.
    for (const std::string_view hunter : {"Enemy_Sloop", "Enemy_Frigate", "Enemy_Wasp", "Enemy_Galleon", "Mine_Gun"}) {
        Showroom room;
        room.Spawn(hunter, {});
        // Off to one side, so the prey is not simply in the line of a hunter that looks along +z.
        SKObject& prey = room.Spawn("Ally_Shuttle", Place(3, 0, 18));
        prey.Speed = 0;
        EXPECT_TRUE(Vanishes(room, &prey, 5000)) << hunter;
    }
}

}  // namespace

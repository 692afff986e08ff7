#pragma once

#include "engine/graphics/pixel.h"
#include "engine/sound/sound_manager.h"
#include "game/mission.h"
#include "game/pilot.h"
#include "game/scene.h"
#include "objects/skobject.h"
#include "tests/support/recording_battle.h"
#include "tests/support/test_device.h"
#include "tests/support/units.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct WorldSetup {
    std::string script{};     // source text, in which every host function is declared already
    std::string templates{};  // a template file that stands before the stock one
    Difficulty difficulty = Difficulty::Easy;
    bool hasPlayer = true;
};

// A mission under way, without a screen. The player's ship, "ThePlayer" of the group "Blue", rests at the origin and
// faces +z, with the laser "lasergun" selected, four homing "Seeker" and six unguided "Dart" in its next bays, and an
// empty last bay. The mission also offers the laser "Ion" and "SMARTBOMB".
//
// The stock templates, whose values are in test_world.cpp: "Player", "Fighter" (in no group), "Red" and "Blue"
// (fighters that hunt each other), "Capital", "Rock", "Mine", "Rocket", "Crate" and "Heal". The models are the cubes
// "small.g3d" and "large.g3d", 1 and 4 units wide. "flash.spr" has one animation that ends; "glow.spr" has none.
class TestWorld {
public:
    explicit TestWorld(const WorldSetup& setup = {});

    // Throws the scene away and starts the mission in a new one.
    void Restart();

    // Adds an object made from a template; the position is in world units.
    template <typename Class = SKObject>
    Class& Spawn(std::string_view templateName, std::string_view name = {}, double x = 0, double y = 0, double z = 0)
    {
        return dynamic_cast<Class&>(SpawnObject(templateName, name, Place(x, y, z)));
    }

    // Sets properties from lines as a template has them, such as "Hull = 10\nSpeed = _0.5".
    static void Configure(SKObject& object, std::string_view lines);

    void Tick(int32_t count = 1);

    // False when the condition still fails after that many ticks.
    template <typename Condition>
    bool TickUntil(Condition holds, int32_t limit)
    {
        for (; limit > 0 && !holds(); --limit)
            Tick();
        return holds();
    }

    // Draws the scene on black, into a frame of ScreenWidth by ScreenHeight.
    const std::vector<Pixel>& Render();

    SKPlayer& Player() const { return *scene->Player; }

    // Lets a sound be heard, and so appear in the host's record; all that the objects ask for by themselves can.
    void AddSound(std::string_view fileName) const;
    int32_t TimesHeard(std::string_view fileName) const { return device.TimesHeard(fileName); }

    // What the script has passed to `Log` since the last call.
    Lines TakeLog() const;

    TestDevice device;
    GameSettings settings;
    SKPilot pilot;
    CSoundManager sound;
    uint32_t scriptRandomState = 0;
    RecordingBattle battle;
    SKMission mission;
    std::unique_ptr<SKScene> scene;

private:
    SKObject& SpawnObject(std::string_view templateName, std::string_view name, const Vec3L& position);
    void ArmPlayer();

    std::vector<Pixel> frame;
};

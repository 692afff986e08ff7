/*
 * Checks the messages that a player sees and hears: the queue of log lines, the radio with its
 * speech and chatter, and sounds that fade with distance. The tests set timers, names and
 * positions directly and then read the scene's fields and the record of sounds played.
 */
#include "objects/player.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneLog, ShowsOneLineAtATimeForAsLongAsItTakesToRead)
{
    TestWorld world({.script = R"(void Init() { WriteLog("ten letter\nsecond\n"); })"});
    SKScene& scene = *world.scene;

    world.Tick(2);
    EXPECT_EQ(scene.LogLine, "ten letter");
    EXPECT_EQ(scene.LogTimer, 90);

    scene.QueueLogLine(std::string(300, 'x'));
    // The break at the end of "second\n" queues an empty line, which gets its turn and its sound
    // like the others. The 300 characters are cut to 255. Clearing the timer saves waiting for
    // each line to run out.
    for (const std::string& expected : {std::string("second"), std::string(), std::string(255, 'x')}) {
        scene.LogTimer = 0;
        world.Tick();
        EXPECT_EQ(scene.LogLine, expected);
    }
    EXPECT_EQ(world.TimesHeard("sounds/ingame/message2.wav"), 4);
}

TEST(Radio, AddressesThePilotByName)
{
    TestWorld world;
    const struct {
        std::string pilot, text, shown;
    } cases[] = {
        {"JOHN", "@, come in, @", "John, come in, John"},
        {"A@B", "Hello @!", "Hello A@b!"},
        {"", "Hello @!", "Hello !"},
        {"JOHN", std::string(253, '.') + "@ and more", std::string(253, '.') + "Jo"},
    };
    for (const auto& c : cases) {
        world.pilot.Name = c.pilot;
        world.scene->RadioMessage(0, c.text, "");
        EXPECT_EQ(world.scene->RadioText, c.shown);
    }
}

TEST(Radio, SpeaksOrChattersAndIsSilentInHyperspace)
{
    TestWorld world({.script = R"(void Init() {} void Speak() { WriteMsg(3, "Hello @", "hello"); })"});
    SKScene& scene = *world.scene;
    world.AddSound("sounds/speech/hello.wav");
    world.AddSound("sounds/radio/messageg.wav");

    scene.CallScript("Speak");
    EXPECT_EQ(scene.RadioPortrait, 3);
    // The time is 3 for each character plus 100, counted before the name goes in: "Hello @" has 7
    // characters, not the 10 of "Hello John".
    EXPECT_EQ(scene.RadioTimer, 7 * 3 + 100);
    EXPECT_EQ(world.TimesHeard("sounds/speech/hello.wav"), 1);
    EXPECT_EQ(world.battle.calls, std::vector<std::string>{"MakeRoomForRadio()"});

    scene.RadioMessage(1, "Chatter", "");  // the first random number is 41, which is 6 modulo 7
    // Counted from a as 0, 6 is the letter g at the end of the file name.
    EXPECT_EQ(world.TimesHeard("sounds/radio/messageg.wav"), 1);

    scene.DoHyperJump("Elsewhere");
    scene.RadioMessage(2, "Lost", "");
    EXPECT_EQ(scene.RadioText, "Chatter");
}

TEST(SceneSound, FadesWithTheDistanceFromThePlayer)
{
    TestWorld world;
    SKObject& source = world.Spawn("Rock");
    const auto& played = world.device.host.sound.effects;
    const auto heardFrom = [&](const SKObject& object) {
        const int32_t channel = world.scene->PlaySoundAt(&object, u"laser.wav", 128);
        // Without a channel nothing was played, and the last entry would belong to an earlier
        // sound.
        return channel == CSoundManager::NoChannel ? 0 : played.back().volume;
    };

    EXPECT_EQ(heardFrom(world.Player()), 128);
    const struct {
        int32_t distance, volume;
    } cases[] = {{0, 255}, {2, 255}, {8, 96}, {64, 12}, {70, 0}};
    for (const auto& c : cases) {
        source.Position.z = ToFixed(c.distance);
        EXPECT_EQ(heardFrom(source), c.volume) << c.distance;
    }

    const int32_t channel = world.scene->PlaySoundAt(&world.Player(), u"laser.wav", 128);
    // For a channel already playing they fit 128 * 3 / distance, so 48 at 8, with a ceiling of
    // 256.
    for (const auto& [distance, volume] : {std::pair{8, 48}, {0, 256}}) {
        source.Position.z = ToFixed(distance);
        world.scene->SetChannelVolumeAt(source, channel, 128);
        EXPECT_EQ(played.back().volume, volume);
    }
}

}  // namespace

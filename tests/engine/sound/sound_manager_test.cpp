/*
 * Plays effects and tunes through CSoundManager into a sound kit that records what it is told,
 * then reads volumes, counts and formats back from it. The kit belongs to the device, which
 * therefore is declared before the manager. Tests start at quality 2 with both volumes at 256,
 * which leaves a volume unscaled.
 */
#include "engine/sound/sound_manager.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace {

class Sound : public testing::Test {
protected:
    Sound()
    {
        for (const char* name : {"laser.wav", "title.xm", "battle.xm"})
            device.WriteFile(name, "sound");
        sound.Configure(2, 256, 256);
    }

    TestDevice device;
    MemorySoundKit& kit = device.host.sound;
    CSoundManager sound;
};

TEST_F(Sound, EffectsAreScaledByTheEffectsVolume)
{
    // The product of both volumes is divided by 256, rounded down and only then capped: 300 at 128
    // gives 150, not 128, and 70 at 64 gives 17. INT32_MAX must not overflow, nor may two negative
    // volumes make a positive one. A result of 0 takes no channel.
    const struct {
        int32_t effectsVolume, volume, played;
    } cases[] = {
        {256, 70, 70}, {64, 70, 17}, {256, 300, 256}, {128, 300, 150},      {256, INT32_MAX, 256},
        {64, 3, 0},    {0, 256, 0},  {256, -5, 0},    {-9999 * 64, -70, 0},
    };
    for (const auto& c : cases) {
        kit.effects.clear();
        sound.SetSoundVolume(c.effectsVolume);
        const int32_t channel = sound.PlaySound(u"laser.wav", c.volume);
        EXPECT_EQ(channel == CSoundManager::NoChannel, c.played == 0) << c.volume;
        EXPECT_EQ(kit.effects.empty() ? 0 : kit.effects[0].volume, c.played) << c.volume;
    }

    sound.SetSoundVolume(128);
    EXPECT_EQ(sound.PlaySoundA("laser.wav", 256, 7, true), 7);
    sound.SetChannelVolume(7, 100);
    EXPECT_EQ(kit.effects.back().volume, 50);
    EXPECT_TRUE(kit.effects.back().loop);
}

TEST_F(Sound, AnEffectIsLookedForOnlyOnceWhileTheKitIsOpen)
{
    sound.PlaySound(u"laser.wav", 256);
    sound.PlaySound(u"LASER.wav", 256);
    EXPECT_EQ(kit.samplesLoaded, 1);

    // A miss is remembered too, so the file written afterwards stays unheard until a change of
    // quality opens the kit anew.
    EXPECT_EQ(sound.PlaySound(u"late.wav", 256), CSoundManager::NoChannel);
    device.WriteFile("late.wav", "sound");
    EXPECT_EQ(sound.PlaySound(u"late.wav", 256), CSoundManager::NoChannel);
    sound.SetQuality(4);
    EXPECT_NE(sound.PlaySound(u"late.wav", 256), CSoundManager::NoChannel);
}

TEST_F(Sound, TheKitIsOpenWhileAnythingIsAudibleAndTheTuneComesBack)
{
    sound.PlayMusic(u"title.xm", 128);
    sound.SetMusicVolume(64);
    EXPECT_EQ(kit.music.value().volume, 32);
    EXPECT_EQ(kit.songsStarted, 1);

    sound.SetMusicVolume(0);
    EXPECT_TRUE(kit.format && !kit.music);
    sound.SetSoundVolume(0);
    EXPECT_FALSE(kit.format);

    // Asked for while music is silent, this tune is not taken up. The earlier one returns, at 128
    // * 128 / 256 = 64.
    sound.PlayMusic(u"battle.xm", 256);
    sound.SetMusicVolume(128);
    EXPECT_EQ(kit.music.value().name, "title.xm");
    EXPECT_EQ(kit.music.value().volume, 64);
    EXPECT_EQ(kit.songsStarted, 2);
}

TEST_F(Sound, ATuneGoesOnUntilAnotherIsAskedFor)
{
    sound.PlayMusic(u"title.xm", 256);
    // Case does not count in names, so this tune is already playing and even the new volume of 10
    // is passed over.
    sound.PlayMusicA("TITLE.XM", 10);
    EXPECT_EQ(kit.songsStarted, 1);
    EXPECT_EQ(kit.music.value().volume, 256);

    kit.songType = SongType::Mod;
    sound.PlayMusic(u"battle.xm", 100);
    EXPECT_EQ(kit.music.value().name, "battle.xm");
    EXPECT_EQ(kit.music.value().panSeparation, 85);

    sound.PlayMusic(u"missing.xm", 256);
    EXPECT_FALSE(kit.music);
}

TEST_F(Sound, AChangeOfQualityReopensTheKitAndRestartsTheTune)
{
    // Levels out of range are clamped, so 5 equals 4 and restarts nothing; nor does 2, the level
    // already set.
    const struct {
        int32_t level;
        Mixer mixer;
        int32_t rate, songsStarted;
    } cases[] = {
        {2, Mixer::QualityMono, 22050, 1},       {3, Mixer::Autodetect, 22050, 2},
        {-9999, Mixer::Mono, 11025, 3},          {4, Mixer::QualityAutodetect, 44100, 4},
        {5, Mixer::QualityAutodetect, 44100, 4},
    };
    sound.PlayMusic(u"title.xm", 256);
    for (const auto& c : cases) {
        sound.SetQuality(c.level);
        EXPECT_EQ(kit.format.value().mixer, c.mixer) << c.level;
        EXPECT_EQ(kit.format.value().rate, c.rate) << c.level;
        EXPECT_EQ(kit.songsStarted, c.songsStarted) << c.level;
    }
}

TEST_F(Sound, AKitThatFailsIsTried20TimesAndThenStaysSilent)
{
    const uint32_t start = device.host.clock.now;
    // Twenty tries with waits of 100 between them make 19 waits, or 1900, and leave one failure.
    // Playing an effect does not try again, but the next change of quality does and gets past that
    // last failure.
    kit.failingInits = 21;
    sound.SetQuality(0);
    EXPECT_EQ(kit.failingInits, 1);
    EXPECT_EQ(device.host.clock.now - start, 1900u);
    EXPECT_EQ(sound.PlaySound(u"laser.wav", 256), CSoundManager::NoChannel);

    sound.SetQuality(1);
    EXPECT_NE(sound.PlaySound(u"laser.wav", 256), CSoundManager::NoChannel);
}

}  // namespace

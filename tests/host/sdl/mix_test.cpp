/*
 * Plays generated tones through the sound manager and measures what is mixed. SDL's disk driver
 * writes the mix to a file in a temporary folder, and Loudness waits for a fresh stretch of it and
 * returns its level. The volume tests change a setting and then compare that level with a
 * calculated one or with an earlier measurement. The fixture sets the environment before it opens
 * the host, since SDL takes its drivers from there.
 */
#include "engine/base/byte_reader.h"
#include "engine/base/strings.h"
#include "engine/files/file_system.h"
#include "engine/sound/sound_manager.h"
#include "host/sdl/sdl_host.h"
#include "tests/host/sdl/child_process.h"
#include "tests/support/temp_folder.h"
#include "tools/formats/wav_writer.h"
#include "tools/formats/xm_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int32_t Amplitude = 16'000;
// The root mean square of a sine is its peak divided by the square root of two, here about 11,314.
constexpr double ToneLoudness = Amplitude / std::numbers::sqrt2;

// Whole periods let a loop join without a jump. At 22,050 samples a second, 50 to a period make
// 441 Hz.
std::vector<int16_t> Tone(int32_t periods)
{
    constexpr int32_t Period = 50;
    std::vector<int16_t> samples(periods * Period);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(Amplitude * std::sin(2 * std::numbers::pi * i / Period));
    return samples;
}

// The sound manager on the desktop host, whose mix goes to a file.
class Mix : public testing::Test {
protected:
    Mix()
    {
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", folder.PathOf("mix").c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "2", true);
        host = OpenSdlHost();
        g_FileSystem = std::make_unique<CFileSystem>();

        XmSong song;
        song.instruments = {{Tone(1), true}};
        song.channels = {{{.note = XmSong::MiddleC}, {}, {}, {}}};
        folder.WriteFile("tone.xm", WriteXm(song));
        folder.WriteFile("tone.wav", WriteWav(Tone(20), 22'050));
        folder.WriteFile("junk", "neither a sound nor a tune");
    }

    ~Mix() override { g_FileSystem.reset(); }

    std::u16string File(std::string_view name) const { return StrToWStr(folder.PathOf(name)); }

    // The root mean square of what is mixed next, once all that was on its way has been written.
    double Loudness() const
    {
        constexpr size_t Underway = 0x8000;
        constexpr size_t Samples = 0x8000;

        std::string mix = folder.ReadFile("mix");
        // A sample has two bytes, so the start is rounded down to an even offset: a file of 1001
        // bytes gives 33,768, not 33,769.
        const size_t start = (mix.size() + Underway) & ~size_t{1};
        EXPECT_TRUE(Eventually([&] { return (mix = folder.ReadFile("mix")).size() >= start + 2 * Samples; }));

        const Bytes bytes = ToBytes(mix);
        ByteReader reader(bytes);
        reader.Seek(start);
        double energy = 0;
        for (size_t i = 0; i < Samples; ++i)
            energy += std::pow(reader.I16(), 2);
        return std::sqrt(energy / Samples);
    }

    TempFolder folder;
    std::unique_ptr<Host> host;
    CSoundManager sound;
};

TEST_F(Mix, AnEffectIsHeardAtTheVolumeAsked)
{
    constexpr double Tolerance = ToneLoudness / 50;
    for (const int32_t quality : {0, 4}) {
        sound.Configure(quality, 0, 256);
        const int32_t channel = sound.PlaySound(File("tone.wav"), 256, CSoundManager::AnyChannel, true);
        EXPECT_NEAR(Loudness(), ToneLoudness, Tolerance);

        // Both volumes are halved, which leaves a quarter of the loudness. The call with NoChannel
        // must not change anything.
        sound.SetSoundVolume(128);
        sound.SetChannelVolume(channel, 128);
        sound.SetChannelVolume(CSoundManager::NoChannel, 0);
        EXPECT_NEAR(Loudness(), ToneLoudness / 4, Tolerance);

        // Takes the channel from the looping tone. The new one plays once for 1000 samples, about
        // 45 ms, and is over before the measured stretch.
        EXPECT_EQ(sound.PlaySound(File("tone.wav"), 256, channel), channel);
        EXPECT_EQ(Loudness(), 0);
    }
}

TEST_F(Mix, ATuneLoopsAtTheVolumeAsked)
{
    for (const int32_t quality : {2, 4}) {
        sound.Configure(quality, 256, 256);
        sound.PlayMusic(File("tone.xm"), 256);
        const double full = Loudness();
        EXPECT_GT(full, ToneLoudness / 10);

        sound.SetMusicVolume(64);
        EXPECT_NEAR(Loudness(), full / 4, full / 50);

        // A file that is no tune must still stop the one before it.
        sound.PlayMusic(File("junk"), 256);
        EXPECT_EQ(Loudness(), 0);
    }
}

TEST_F(Mix, Has48Channels)
{
    // The file that fails to load must not use up a channel, or the loop would not start at 0.
    // Channel 48 is one past the last. The tones loop so that all channels stay busy for the final
    // request.
    sound.Configure(2, 256, 256);
    EXPECT_EQ(sound.PlaySound(File("junk"), 256), CSoundManager::NoChannel);
    EXPECT_EQ(sound.PlaySound(File("tone.wav"), 256, 48), CSoundManager::NoChannel);
    for (int32_t channel = 0; channel < 48; ++channel)
        EXPECT_EQ(sound.PlaySound(File("tone.wav"), 4, CSoundManager::AnyChannel, true), channel);
    EXPECT_EQ(sound.PlaySound(File("tone.wav"), 256), CSoundManager::NoChannel);
}

TEST_F(Mix, WithoutASoundDeviceAllGoesOnInSilence)
{
    // No driver has this name, so no device can be opened, yet Init has to report success. The
    // missing file at the end shows that the fixture's disk driver was not used either.
    setenv("SDL_AUDIODRIVER", "none", true);
    EXPECT_TRUE(host->GetSoundKit().Init({Mixer::Mono, 22'050, 48, 75})) << "a failure would hold up the start";

    sound.Configure(2, 256, 256);
    sound.PlayMusic(File("tone.xm"), 256);
    sound.SetChannelVolume(0, 100);
    sound.SetQuality(4);
    EXPECT_EQ(sound.PlaySound(File("tone.wav"), 256), CSoundManager::NoChannel);
    EXPECT_FALSE(folder.HasFile("mix"));
}

}  // namespace

/*
 * Plays cached effects and one tune through the host's sound kit. The volume setters clamp and
 * store their value, then let UpdateOpenState open or close the kit to match. Closing drops the
 * song and the samples, while the tune's name and base volume stay, so that ResumeMusic can start
 * it again after the next opening. Until a setter has opened the kit, requests to play do nothing.
 */
#include "engine/sound/sound_manager.h"

#include "engine/base/strings.h"
#include "engine/files/file_system.h"
#include "host/clock.h"
#include "host/host.h"

#include <algorithm>

namespace {

// Indexed by the quality level. ClampQuality takes its upper limit from the size of this table, so
// a new row widens the range by itself.
constexpr struct {
    Mixer mixer;
    int32_t rate;
} Qualities[] = {
    {Mixer::Mono, 11025},
    {Mixer::Mono, 22050},
    {Mixer::QualityMono, 22050},
    {Mixer::Autodetect, 22050},
    {Mixer::QualityAutodetect, 44100},
};

constexpr int32_t ChannelCount = 48;
constexpr int32_t BufferMilliseconds = 75;
constexpr int32_t InitTries = 20;
constexpr uint32_t PauseBetweenTries = 100;  // milliseconds

// MOD and S3M tunes put their voices hard left and right.
constexpr int32_t SoftenedPanSeparation = 85;

SoundKit& Kit()
{
    return g_Host->GetSoundKit();
}

int32_t ClampVolume(int64_t volume)
{
    return static_cast<int32_t>(std::clamp<int64_t>(volume, 0, CSoundManager::FullVolume));
}

// Both volumes are parts of 256: 128 under a master of 64 gives 128 * 64 / 256 = 32. The product
// is taken in 64 bits so that a large volume cannot overflow before it is clamped.
int32_t Scaled(int32_t volume, int32_t masterVolume)
{
    return ClampVolume(int64_t{volume} * masterVolume / CSoundManager::FullVolume);
}

int32_t ClampQuality(int32_t level)
{
    return std::clamp<int32_t>(level, 0, std::ssize(Qualities) - 1);
}

}  // namespace

CSoundManager::~CSoundManager()
{
    if (open)
        Close();
}

void CSoundManager::Configure(int32_t newQuality, int32_t newMusicVolume, int32_t newEffectsVolume)
{
    // The quality goes first, so that a closed kit opens with the new one at once. While closed,
    // the music volume is merely stored: SetMusicVolume could open the kit on account of the old
    // effects volume, and SetSoundVolume might then close it again.
    SetQuality(newQuality);
    if (open)
        SetMusicVolume(newMusicVolume);
    else
        musicVolume = ClampVolume(newMusicVolume);
    SetSoundVolume(newEffectsVolume);
}

void CSoundManager::SetSoundVolume(int32_t volume)
{
    effectsVolume = ClampVolume(volume);
    UpdateOpenState();
}

void CSoundManager::SetMusicVolume(int32_t volume)
{
    musicVolume = ClampVolume(volume);
    UpdateOpenState();
    if (musicVolume == 0) {
        StopMusic();
        return;
    }

    // Does nothing if the opening above has already started the tune. The volume set next is for a
    // song that was playing all along.
    ResumeMusic();
    if (song)
        song->SetMasterVolume(Scaled(musicBaseVolume, musicVolume));
}

void CSoundManager::SetQuality(int32_t level)
{
    level = ClampQuality(level);
    if (level == quality)
        return;

    quality = level;
    // The format is handed over in Init, so an open kit has to be closed and opened again. This
    // empties the sample cache too.
    if (open) {
        Close();
        Open();
    }
}

void CSoundManager::UpdateOpenState()
{
    const bool audible = effectsVolume != 0 || musicVolume != 0;
    if (open && !audible)
        Close();
    else if (!open && audible)
        Open();
}

// A kit that never comes up counts as open all the same, and then plays nothing.
void CSoundManager::Open()
{
    const SoundFormat format{Qualities[quality].mixer, Qualities[quality].rate, ChannelCount, BufferMilliseconds};
    // Blocks the caller while it waits: 20 failed tries have 19 pauses between them, which makes
    // 1.9 seconds besides the time spent in Init.
    for (int32_t tries = 1; !Kit().Init(format) && tries < InitTries; ++tries)
        g_Host->GetClock().Sleep(PauseBetweenTries);

    open = true;
    ResumeMusic();
}

void CSoundManager::Close()
{
    open = false;
    // The song and the samples hold objects of the kit, so they go before the kit is closed.
    StopMusic();
    samples.DeleteAll();
    Kit().Close();
}

// The reference holds until Close empties the cache. A sample that failed to load stays in it
// without a handle, which spares the file system a search at every play, and gets another try
// after the kit has been reopened.
const SoundSample& CSoundManager::GetSample(std::u16string_view name)
{
    if (const SoundSample* known = samples.Find([name](const SoundSample& s) { return EqualsNoCase(s.name, name); }))
        return *known;

    auto sample = std::make_unique<SoundSample>();
    sample->name = name;
    if (const auto file = g_FileSystem->LoadFile(name))
        sample->handle = Kit().LoadSample(ToUtf8(name), file->Bytes());
    return samples.Append(std::move(sample));
}

int32_t CSoundManager::PlaySound(std::u16string_view name, int32_t volume, int32_t channel, bool loop)
{
    const int32_t played = Scaled(volume, effectsVolume);
    // Tested before the lookup, so that an inaudible effect is not loaded. Small volumes can round
    // down to 0: 1 under a master of 128 does.
    if (!open || played == 0)
        return NoChannel;

    const SoundSample& sample = GetSample(name);
    return sample.handle ? Kit().Play(*sample.handle, channel, played, loop) : NoChannel;
}

int32_t CSoundManager::PlaySoundA(std::string_view name, int32_t volume, int32_t channel, bool loop)
{
    return PlaySound(StrToWStr(name), volume, channel, loop);
}

void CSoundManager::SetChannelVolume(int32_t channel, int32_t volume)
{
    if (open)
        Kit().SetVolume(channel, Scaled(volume, effectsVolume));
}

void CSoundManager::PlayMusic(std::u16string_view name, int32_t baseVolume)
{
    if (!open || (song && EqualsNoCase(musicName, name)))
        return;

    StopMusic();
    musicName = name;
    musicBaseVolume = baseVolume;
    StartSong();
}

void CSoundManager::PlayMusicA(std::string_view name, int32_t baseVolume)
{
    PlayMusic(StrToWStr(name), baseVolume);
}

void CSoundManager::StopMusic()
{
    song.reset();
}

void CSoundManager::ResumeMusic()
{
    if (!song && !musicName.empty() && musicVolume != 0)
        StartSong();
}

// Expects that there is no song, since a missing file leaves the pointer as it was. PlayMusic
// stops the old one first, and ResumeMusic checks. After a failure the name is kept, so a later
// ResumeMusic tries again.
void CSoundManager::StartSong()
{
    if (const auto file = g_FileSystem->LoadFile(musicName))
        song = Kit().LoadSong(ToUtf8(musicName), file->Bytes());
    if (!song)
        return;

    const SongType type = song->GetType();
    if (type != SongType::It)
        song->SetMasterVolume(Scaled(musicBaseVolume, musicVolume));
    if (type == SongType::Mod || type == SongType::S3m)
        song->SetPanSeparation(SoftenedPanSeparation);
    song->Play();
}

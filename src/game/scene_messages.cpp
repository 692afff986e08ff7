/*
 * Feeds the HUD's text lines and plays sounds by distance. Log lines wait in a queue and appear
 * one at a time, as the HUD runs the timer down to 0, while a radio message replaces the one
 * before it at once.
 */
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/files/data_path.h"
#include "engine/sound/sound_manager.h"
#include "game/pilot.h"
#include "game/scene.h"
#include "objects/player.h"
#include "objects/steering.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr int32_t LogVolume = 128;
constexpr int32_t LoudestEffect = 255;
constexpr int32_t InaudibleVolume = 10;
constexpr int32_t ChatterSounds = 7;

// The time to read a text: so many ticks a character, and so many more to notice it.
struct ReadingPace {
    // A text of 20 characters stays for 20 * 2 + 70 = 110 ticks in the log and 160 on the radio.
    int32_t TicksFor(std::string_view text) const { return static_cast<int32_t>(text.size()) * perCharacter + extra; }

    int32_t perCharacter;
    int32_t extra;
};

constexpr ReadingPace LogPace{2, 70};
constexpr ReadingPace RadioPace{3, 100};

// The pilot's name as a speaker would say it: "JOHN" becomes "John".
std::string SpokenName(std::string_view name)
{
    // An empty name has no first character to take.
    return name.empty() ? std::string() : name.front() + ToLower(name.substr(1));
}

std::string AddressedTo(std::string_view name, std::string_view text)
{
    std::string addressed;
    for (const char character : text) {
        if (character == '@')
            addressed += name;
        else
            addressed += character;
    }
    return addressed;
}

std::u16string RandomChatter()
{
    // Seven sounds give the letters 'a' to 'g'.
    const auto letter = static_cast<char16_t>(u'a' + Rand() % ChatterSounds);
    return std::u16string(u"sounds/radio/message") + letter + u".wav";
}

// Falls with the distance: 384 at one unit, 64 at six.
int64_t Loudness(const SKObject& source, const SKObject& listener)
{
    // Distances are 16.16, so one unit is 0x10000: the quotient is 0x18000, and shifted by 8 it is
    // 384. The minimum of 1 prevents a division by zero when both stand at one point.
    return 0x180000000 / std::max<int64_t>(DistanceBetween(listener, source), 1) >> 8;
}

}  // namespace

void SKScene::QueueLogLine(std::string_view text)
{
    // The limit holds for the whole text, not for each line.
    for (const std::string_view line : SplitAt(text.substr(0, MaxTextLength), '\n'))
        LogQueue.emplace_back(line);
}

void SKScene::NextLogLine()
{
    if (LogTimer != 0 || LogQueue.empty())
        return;
    LogLine = std::move(LogQueue.front());
    LogQueue.erase(LogQueue.begin());
    LogTimer = LogPace.TicksFor(LogLine);
    // Without a player both pointers are null and compare equal, so the sound still plays at its
    // full volume.
    PlaySoundAt(Player, u"sounds/ingame/message2.wav", LogVolume);
}

void SKScene::RadioMessage(int32_t portrait, std::string_view text, std::string_view speech)
{
    if (HyperspaceState != HyperspacePhase::Off)
        return;
    GetBattle().MakeRoomForRadio();

    text = text.substr(0, MaxTextLength);
    // Timed before the name goes in, so an '@' counts as one character. The name may lengthen the
    // text, hence the second cut.
    RadioTimer = RadioPace.TicksFor(text);
    RadioPortrait = portrait;
    RadioText = AddressedTo(SpokenName(Pilot.Name), text).substr(0, MaxTextLength);

    if (speech.empty())
        Sound.PlaySound(RandomChatter(), CSoundManager::FullVolume);
    else
        PlaySoundAt(Player, u"sounds/speech/" + StrToWStr(speech) + u".wav", CSoundManager::FullVolume);
}

void SKScene::AppendSceneLog(std::string_view text) const
{
    std::ofstream(GetDataFilePath(u"SceneLog.txt"), std::ios::binary | std::ios::app) << "\r\n" << text;
}

int32_t SKScene::PlaySoundAt(const SKObject* source, std::u16string_view name, int32_t volume, int32_t channel)
{
    int64_t heard = volume;
    // The shift by 6 makes six units the distance at which a sound has its given volume. Volume
    // 128 becomes 64 at twelve units, and beyond 64 units it falls to 10 or less and is not
    // played.
    if (source != Player)
        heard = source && Player ? volume * Loudness(*source, *Player) >> 6 : 0;
    if (heard <= InaudibleVolume)
        return CSoundManager::NoChannel;
    return Sound.PlaySound(name, static_cast<int32_t>(std::min<int64_t>(heard, LoudestEffect)), channel);
}

void SKScene::SetChannelVolumeAt(const SKObject& source, int32_t channel, int32_t volume)
{
    // Full volume at the lowest effects level, and little enough for the sound manager to multiply.
    constexpr int64_t Ceiling = CSoundManager::FullVolume * CSoundManager::FullVolume;

    if (channel == CSoundManager::NoChannel || !Player)
        return;
    // Shifted by 7 here, so the given volume is reached at three units, where the loudness is 128.
    const int64_t heard = &source == Player ? volume : volume * Loudness(source, *Player) >> 7;
    Sound.SetChannelVolume(channel, static_cast<int32_t>(std::min(heard, Ceiling)));
}

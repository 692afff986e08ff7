/*
 * Plays the menus' sounds and music through the sound manager, the sounds at one fixed volume and
 * the music at full volume.
 */
#include "frontend/widgets/menu_sound.h"

#include "engine/base/random.h"
#include "engine/sound/sound_manager.h"

namespace {

constexpr int32_t MenuVolume = 70;

// In the order of MenuSound.
constexpr std::u16string_view Files[] = {
    u"sounds/menus/menuselect.wav",       u"sounds/menus/menucancel.wav",        u"sounds/menus/menucancel2.wav",
    u"sounds/menus/menuscroll.wav",       u"sounds/menus/menuemailselect.wav",   u"sounds/menus/menushipselect.wav",
    u"sounds/menus/menuscreenchange.wav", u"sounds/menus/menuscreenchange3.wav",
};

}  // namespace

void PlayMenuSound(CSoundManager& manager, MenuSound sound)
{
    // The enum's value is the index, so both lists must change together: Scroll is 3 and plays the
    // fourth file.
    manager.PlaySound(Files[static_cast<size_t>(sound)], MenuVolume);
}

void PlayPageChangeSound(CSoundManager& manager)
{
    PlayMenuSound(manager, Rand() % 5 == 0 ? MenuSound::ScreenChange3 : MenuSound::ScreenChange);
}

void PlayMenuMusic(CSoundManager& manager)
{
    manager.PlayMusic(u"music/v2title.xm", CSoundManager::FullVolume);
}

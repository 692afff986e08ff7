#pragma once

class CSoundManager;

// Each is the file sounds/menus/menu<name>.wav.
enum class MenuSound { Select, Cancel, Cancel2, Scroll, EmailSelect, ShipSelect, ScreenChange, ScreenChange3 };

void PlayMenuSound(CSoundManager& manager, MenuSound sound);

// ScreenChange, or one time in five ScreenChange3.
void PlayPageChangeSound(CSoundManager& manager);

void PlayMenuMusic(CSoundManager& manager);

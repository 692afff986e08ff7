#pragma once

#include "engine/base/ptr_array.h"
#include "engine/graphics/font.h"

#include <array>
#include <string>

// A mission of the campaign.
struct SKMissionEntry : Pooled {
    int32_t Index = 0;  // its place in the campaign, from 1
    std::string Name;
    std::string Text;
    std::string File;  // the mission's definition
};

// The look of the player's faction.
struct RaceLook {
    std::u16string DockBackground;
    std::u16string BriefingBackground;
    std::u16string HomeHead;
    std::u16string HomeBody;
    std::u16string HomeMail;
    CFont StandardFont;
    CFont HudFont;
    CFont TimeFont;
    std::array<std::string, 32> RankNames;  // lowest first
};

// The mission pack that the pilots fly through. It is read once, on construction, and never changes. Without a pack
// file it has no missions; a race file that is missing, or names a font that is, is fatal.
class SKCampaign : public Pooled {
public:
    static constexpr std::string_view PackName = "Skerrow Pack";

    SKCampaign();

    // In campaign order. A mission that the pack file skips is an empty entry, so the others keep their places.
    const PtrArray<SKMissionEntry>& GetMissions() const { return missions; }
    const RaceLook& GetRace() const { return race; }

private:
    void LoadMissions();
    void LoadRace();

    PtrArray<SKMissionEntry> missions;
    RaceLook race;
};

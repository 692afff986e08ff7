/*
 * Reads the campaign's data in two independent steps when it is constructed. The missions come
 * from numbered keys in the pack file, three texts to a key; the faction's look comes from the
 * "gfx" section of the race file, whose fonts are loaded as soon as their names are read.
 */
#include "game/campaign.h"

#include "engine/files/def_file.h"

namespace {

constexpr std::string_view PackFile = "missions/skerrowpack/skerrowpack.def";
constexpr std::string_view RaceFile = "config/race/pirate.def";

constexpr size_t MaxNameLength = 63;
constexpr size_t MaxTextLength = 511;
constexpr size_t MaxFileNameLength = 127;

}  // namespace

SKCampaign::SKCampaign()
{
    LoadMissions();
    LoadRace();
}

void SKCampaign::LoadMissions()
{
    CDefFile pack;
    pack.LoadA(PackFile);
    const DefSection* section = pack.FindSection("missions");
    // A missing section or instance ends up as a count of 0, so the loop below does not run.
    const DefInstance* list = section ? section->FindInstance(0) : nullptr;
    const int32_t count = list ? list->keys.Count() : 0;

    for (int32_t index = 1; index <= count; ++index) {
        // Keys are looked up by number, so their order in the file does not matter.
        const std::string key = "mission" + std::to_string(index);
        const auto text = [&](int32_t value) { return pack.GetString({}, key, "missions", 0, value); };

        // An entry is appended whatever the lookups return, which keeps Index one above the
        // position in the list: mission1 stands at 0.
        SKMissionEntry& mission = missions.Append(std::make_unique<SKMissionEntry>());
        mission.Index = index;
        mission.Name = text(0).substr(0, MaxNameLength);
        mission.Text = text(1).substr(0, MaxTextLength);
        mission.File = text(2).substr(0, MaxFileNameLength);
    }
}

void SKCampaign::LoadRace()
{
    CDefFile file;
    file.LoadA(RaceFile);
    const auto name = [&](std::string_view key) { return file.GetStringW({}, key, "gfx"); };

    race.DockBackground = name("DockBG");
    race.BriefingBackground = name("BriefingBG");
    race.StandardFont.Load(name("StandardFont"));
    race.HudFont.Load(name("HudFont"));
    race.TimeFont.Load(name("TimeFont"));
    race.HomeHead = name("HomeUIHead");
    race.HomeBody = name("HomeUIBody");
    race.HomeMail = name("HomeUIMail");
    // One key holds all the rank names, and a value's index in it is the rank.
    for (int32_t rank = 0; rank < std::ssize(race.RankNames); ++rank)
        race.RankNames[rank] = file.GetString({}, "RankNames", "gfx", 0, rank).substr(0, MaxNameLength);
}

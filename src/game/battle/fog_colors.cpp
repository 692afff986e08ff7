/*
 * Opens the ini file once, then turns one key of six numbers into a pair of colours at each
 * lookup.
 */
#include "game/battle/fog_colors.h"

#include <array>
#include <string>

FogColorFile::FogColorFile()
{
    reader.Open("FogColors.ini");
}

FogColorPair FogColorFile::Find(int32_t missionIndex, int32_t state)
{
    // Sections count the missions from 1, so index 0 reads MISSION1.
    if (!reader.SelectSection("MISSION" + std::to_string(missionIndex + 1)))
        return {};

    const std::string key = "state" + std::to_string(state);
    std::array<int32_t, 6> values{};
    for (int32_t i = 0; i < std::ssize(values); ++i) {
        values[i] = reader.GetInt(0, key, i);
        // One missing value discards the whole pair, so a half-read colour is not returned.
        if (values[i] == CIniReader::Missing)
            return {};
    }

    // The file gives the second colour's blue before its green.
    return {{values[0], values[1], values[2]}, {values[3], values[5], values[4]}};
}

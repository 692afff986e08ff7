/*
 * Gives the menu tests the rows of the main page, a measure of brightness and a quick way to pass
 * time.
 */
#pragma once

#include "tests/support/test_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

enum MainRow { Campaign, FreeGame, Profile, Settings, Help, Credits };

constexpr Point RowOf(MainRow row)
{
    return {100, 230 + 48 * row};
}

inline int64_t Brightness(const std::vector<Pixel>& frame)
{
    return std::accumulate(frame.begin(), frame.end(), int64_t{0},
                           [](int64_t sum, Pixel pixel) { return sum + GreenOf(pixel); });
}

// Lets ticks pass with as few frames as the clock allows.
inline void Skip(TestMenu& game, int32_t ticks)
{
    // For example, 200 ticks pass in stalls of 80, 80 and 40; a game that ends stops the loop
    // early.
    constexpr int32_t Stride = 80;
    for (; ticks > 0 && game.IsRunning(); ticks -= Stride)
        game.Stall(std::min(ticks, Stride) * game.Menu().GetUpdatePeriod());
}

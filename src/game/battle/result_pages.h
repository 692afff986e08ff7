#pragma once

#include <cstdint>

class CUIPageSet;
struct SKPilot;

// Both turn to the page that fits and fill in the pilot's figures, before the mission has been booked. The caller
// draws.
void ShowMissionResult(CUIPageSet& pages, const SKPilot& pilot, int32_t missionIndex, bool won);
void ShowSurvivalResult(CUIPageSet& pages, const SKPilot& pilot);

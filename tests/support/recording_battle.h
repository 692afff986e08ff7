/*
 * Replaces the battle screen with plain data that a test can set and read. The getters answer from
 * public fields that the test fills in beforehand. The counting calls and EndMission update fields
 * of their own, while the remaining calls become lines in one list. Therefore the order of calls
 * is known within that list, but not between it and the counters.
 */
#pragma once

#include "engine/graphics/sprite_layer.h"
#include "game/battle_link.h"

#include <string>
#include <vector>

// Stands in the battle screen's place, and writes down what it is asked to do.
class RecordingBattle final : public BattleLink {
public:
    Difficulty GetDifficulty() const override { return difficulty; }
    bool IsSurvival() const override { return survival; }
    StickState GetStick() const override { return stick; }
    // A later call overwrites an earlier one, so a test sees the last result.
    void EndMission(MissionResult ended) override { result = ended; }
    // The layer remains a member of this object, so the pointer must not be deleted or outlive it.
    CSpriteLayer* GetCockpitLayer() override { return &cockpit; }

    // One call may stand for several beams: calls with 2 and then 4 leave laserShots at 6.
    void CountLaserShots(int32_t beams) override { laserShots += beams; }
    void CountMissileLaunch() override { ++missilesLaunched; }
    void CountLaserHit() override { ++laserHits; }
    void CountMissileHit() override { ++missileHits; }
    void CountLaserKill() override { ++laserKills; }
    void CountMissileKill() override { ++missileKills; }

    void WidenView() override;
    void ShowDeathView() override;
    void ShowLives() override;
    void MakeRoomForRadio() override;
    void SetFadeLayer(int32_t red, int32_t green, int32_t blue, int32_t level, int32_t ticksPerLevel) override;
    void SetFogColors(int32_t red1, int32_t green1, int32_t blue1, int32_t red2, int32_t green2,
                      int32_t blue2) override;
    void SetFogColor2(int32_t state) override;
    void SetPackageIcon(int32_t frame, std::string_view text) override;
    void WriteText(std::string_view text, int32_t x, int32_t y, int32_t time) override;
    void WriteText2(std::string_view text, int32_t x, int32_t y, int32_t time) override;
    void PauseGame(int32_t ticks) override;
    void PressJump(int32_t ticks) override;
    void ChangeTunnelTexture(std::string_view fileName) override;
    void SetWarpColors() override;
    void EndWarpColors() override;

    // These are inputs: no method here changes the difficulty, the survival flag or the stick.
    Difficulty difficulty = Difficulty::Easy;
    bool survival = false;
    StickState stick;
    CSpriteLayer cockpit;

    // None means that EndMission has not yet reported another result.
    MissionResult result = MissionResult::None;
    int32_t laserShots = 0;
    int32_t missilesLaunched = 0;
    int32_t laserHits = 0;
    int32_t missileHits = 0;
    int32_t laserKills = 0;
    int32_t missileKills = 0;
    std::vector<std::string> calls;  // all the others, such as "PauseGame(10)" or "WriteText(Hello, -1, 66, 64)"

private:
    template <typename... Arguments>
    void Record(std::string_view name, const Arguments&... arguments);
};

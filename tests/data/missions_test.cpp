/*
 * Launches missions directly and checks how they end when the player does nothing, loses a ship
 * that had to survive, is too slow or dies late; the last test collects prizes in survival. The
 * fixture joins a googletest fixture with TestGame. A test launches a mission, changes fields of
 * the pilot, the player or the scene, lets WaitForResult run the game, and then reads the outcome
 * from the pilot's counters.
 */
#include "game/campaign.h"
#include "objects/player.h"
#include "tests/support/default_data.h"
#include "tests/support/test_game.h"

#include <gtest/gtest.h>

namespace {

// Starts missions without going through the menus. They are numbered from 1.
class Missions : public testing::Test, public TestGame {
protected:
    Missions() { Start(); }

    void LaunchMission(int32_t number)
    {
        // Progress is the number of missions already won, so mission 10 starts with a Progress of
        // 9, which is also its index in the list.
        Pilot().Progress = number - 1;
        Launch(SKCampaign().GetMissions().At(number - 1).File);
    }

    // Draws a frame only when the game's clock would otherwise drop updates.
    void WaitForResult(uint64_t ticks)
    {
        // Time passes in strides of 50 updates, so the limit is rounded up to a multiple of 50.
        // The wait also ends when the flight does, and callers have to find out for themselves
        // which it was.
        constexpr int32_t Stride = 50;
        for (uint64_t passed = 0; passed < ticks && IsFlying(); passed += Stride)
            Stall(Stride * Battle().GetUpdatePeriod());
    }
};

class LeftAlone : public Missions, public testing::WithParamInterface<int32_t> {};

TEST_P(LeftAlone, MissionStaysOpenOrIsLost)
{
    constexpr uint64_t FiveMinutes = 8600;
    LaunchMission(GetParam());
    WaitForResult(FiveMinutes);

    ASSERT_TRUE(IsInBattle()) << host.dialogs.debugOutput;
    EXPECT_EQ(Pilot().Progress, GetParam() - 1);
    EXPECT_NE(Scene().ScriptResult, MissionResult::Success);
    // A menu means that the mission has ended, which must have raised exactly one of the two
    // counters. Otherwise the scene must have kept running: more than 7740 of the 8600 ticks,
    // which leaves a tenth of slack.
    if (IsMenuShown())
        EXPECT_EQ(Pilot().ShipsLost + Pilot().Status2Count, 1);
    else
        EXPECT_GT(Scene().TickCount, FiveMinutes * 9 / 10);
}

// The end of a Range is left out, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Campaign, LeftAlone, testing::Range(1, DefaultMissionCount + 1),
                         testing::PrintToStringParamName());

TEST_F(Missions, AreFailedWithTheShipThatHadToSurvive)
{
    const struct {
        int32_t mission;
        std::string_view ship;
    } cases[] = {{3, "Old Mule"}, {8, "Shuttle"}, {10, "The Rookery"}, {13, "The Elder"}, {15, "Lantern"}};

    for (const auto& c : cases) {
        // The pilot is the same in all cases, so the count has to start from 0 again for the check
        // against 1 to hold.
        Pilot().Status2Count = 0;
        LaunchMission(c.mission);
        Scene().FindObject(c.ship)->Hull = 0;
        WaitForResult(200);
        EXPECT_EQ(Pilot().Status2Count, 1) << c.ship;
    }
}

TEST_F(Missions, AreFailedWhenThePlayerIsTooSlow)
{
    constexpr int32_t Race = 6, Chase = 8, Finale = 16;
    for (const int32_t mission : {Race, Chase, Finale}) {
        Pilot().Status2Count = 0;
        LaunchMission(mission);
        // Rules out death as the reason for the failure, which leaves the lack of speed.
        Player().Invulnerable = true;
        Player().TargetSpeed = 0;
        WaitForResult(10'000);
        EXPECT_EQ(Pilot().Status2Count, 1) << mission;
    }
}

// The wreck burns for longer than the mission's last words take.
TEST_F(Missions, AreNotWonByAPilotWhoDiesAfterTheLastFight)
{
    constexpr int32_t Defence = 10;
    LaunchMission(Defence);
    // Asked again and again by SkipUntil, so groups that arrive later are destroyed as well, until
    // the last radio message has begun.
    const auto winFights = [&] {
        Scene().DestroyGroup("Enemy", false);
        Scene().DestroyGroup("Capitals", false);
        return Scene().RadioText.starts_with("Still here");
    };
    ASSERT_TRUE(SkipUntil(winFights, 2000));
    // Lets some of the closing words pass, so that the player dies after the fights but before the
    // mission is won.
    WaitForResult(150);
    Player().Hull = 0;
    WaitForResult(300);

    EXPECT_EQ(Pilot().ShipsLost, 1);
    EXPECT_EQ(Pilot().Progress, Defence - 1);
}

TEST_F(Missions, SurvivalPrizesGiveALifeAndABombThatClearsTheSky)
{
    Launch("missions/skerrowpack/scenes/freegame/free_m1.def", MODE_SURVIVAL);
    Player().Invulnerable = true;
    const auto collect = [&](std::string_view prize) {
        // Destroys wave after wave until the prize is there, and leaves the enemies alone once it
        // is.
        const auto winWave = [&] {
            if (!Scene().FindObject(prize))
                Scene().DestroyGroup("Enemy", false);
            return Scene().FindObject(prize) != nullptr;
        };
        // A failure here leaves just the lambda, not the whole test.
        ASSERT_TRUE(SkipUntil(winWave, 500));
        // These waves die while they jump in, far away.
        EXPECT_TRUE((Scene().FindObject(prize)->Position - Player().Position).IsWithin(ToFixed(100)));
        // Puts the prize where the player is, and two ticks let it be picked up.
        Scene().FindObject(prize)->Position = Player().Position;
        Tick(2);
    };

    collect("Smart bomb");
    EXPECT_EQ(Player().GetWeapon(3)->Ammo, 2);
    collect("Spare ship");
    EXPECT_EQ(Pilot().Lives, 4);

    WaitForResult(200);
    const int32_t score = Pilot().MissionScore;
    Player().SelectBay(3);
    Press(KeyButton1);
    Tick(2);
    EXPECT_GT(Pilot().MissionScore, score);
    // Wrecks stay in the list while they explode, so an enemy may still be found here as long as
    // it is exploding.
    for (const SKObject& object : Scene().Objects)
        EXPECT_TRUE(object.Group != "Enemy" || object.Exploding);
}

}  // namespace

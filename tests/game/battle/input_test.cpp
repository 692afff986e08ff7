/*
 * Flies a small scripted mission and checks what keys, taps and drags do in the cockpit, during a
 * jump, in the pause menu and on the result page. The effects are read from the player's ship, the
 * pilot's counters, the scene, the sounds and single pixels. Several tests carry a held key or
 * stylus from one of these states into the next.
 */
#include "game/hud/cockpit_file.h"
#include "game/mission.h"
#include "tests/game/battle/battle_fixture.h"
#include "tests/support/snapshot.h"

namespace {

class BattleInput : public BattleFixture {
protected:
    BattleInput()
    {
        // The score records the jump: 1 for a press that is accepted, 100 for the arrival.
        LaunchScript(R"(
            void Init() { LoadBackground("Home"); SetFogColor(10, 30, 74, 2, 4, 20); EnableHyperJump(1); SetJumpFlag(0); }
            void cb_HyperSpaceJumpPressed() { AddScore(1); DoHyperJump("Arrive"); }
            void Arrive() { LoadBackground("Belt"); AddScore(100); }
        )");
    }

    // Just inside the top left corner of a part of the cockpit.
    Point CornerOf(std::string_view key)
    {
        const Point corner = CockpitFile(App().Mission->LoadShipDef(Player()), "").ReadPoint(key);
        return {corner.x + 1, corner.y + 1};
    }

    // Moves the battle on by 12 ticks, which callers also use to let other held keys take effect.
    bool FiresInTheNextTicks()
    {
        const int32_t before = Pilot().MissionLaserShots;
        Tick(12);
        return Pilot().MissionLaserShots > before;
    }
};

TEST_F(BattleInput, KeysActAsTheyAreBound)
{
    Press(KeyButton1);
    Press(KeyButton3);
    EXPECT_TRUE(FiresInTheNextTicks());
    Release(KeyButton1);
    // Button3 is still down. The check below lets 12 ticks pass, in which it must raise the speed
    // although nothing fires.
    const Fixed throttle = Player().TargetSpeed;
    EXPECT_FALSE(FiresInTheNextTicks());
    EXPECT_GT(Player().TargetSpeed, throttle);
    EXPECT_EQ(Pilot().LaserShots, Pilot().MissionLaserShots);

    App().Keys.BattleKeyTable.fill(ControlFire);
    // Even with fire in every entry of the table these keys do not fire, nor does Button3, which
    // went down before the change.
    for (const int32_t key : std::initializer_list<int32_t>{KeySpace, KeyEscape, KeyBackspace, 'Z'})
        Press(key);
    EXPECT_FALSE(FiresInTheNextTicks());
    Press(KeyLeft);
    EXPECT_TRUE(FiresInTheNextTicks());
}

TEST_F(BattleInput, TapsWorkTheCockpitsButtons)
{
    StylusDown(FireButton);
    EXPECT_TRUE(FiresInTheNextTicks());
    // Sliding off the button and back does not press it again; that takes a new touch.
    StylusMove({240, 100});
    StylusMove(FireButton);
    EXPECT_FALSE(FiresInTheNextTicks());
    StylusUp(FireButton);

    Tap(CornerOf("AutoFire"));
    EXPECT_TRUE(Player().AutoFire);
    Tap(CornerOf("AutoFire"));
    EXPECT_FALSE(Player().AutoFire);

    const Point top = CornerOf("speed");
    // One pixel above CornerOf() is the top line of the speed control and gives full speed; 21
    // pixels below that line gives less.
    Tap({top.x, top.y - 1});
    EXPECT_EQ(Player().TargetSpeed, Player().MaxSpeed);
    Tap({top.x, top.y + 20});
    EXPECT_LT(Player().TargetSpeed, Player().MaxSpeed);

    Tap(NextWeaponButton);
    EXPECT_EQ(Player().SelectedBay, 1);
    StylusDown(FireButton);
    Tick(40);
    EXPECT_GT(Pilot().MissionMissilesLaunched, 0);
    EXPECT_EQ(Pilot().MissilesLaunched, Player().Bays[1]->Load - Player().Bays[1]->Ammo);
}

TEST_F(BattleInput, ADragFromThePadSteersAndPressesNothingWhereItEnds)
{
    StylusDown(CornerOf("StylusControlArea"));
    StylusMove({PauseButton.x, PauseButton.y});
    Tick(5);
    EXPECT_GT(Player().Forward().x, 0);

    StylusUp(PauseButton);
    EXPECT_FALSE(IsMenuShown());
    const Vec3 heading = Player().Forward();
    Tick(5);
    // With the stylus lifted the steering ends, and the heading may drift by 16 at most.
    EXPECT_NEAR(Player().Forward().x, heading.x, 16);
}

TEST_F(BattleInput, AJumpIsFlownWithTheWeaponButtonsDead)
{
    Tap(JumpButton);
    EXPECT_EQ(Pilot().MissionScore, 1);  // the lifting of the stylus asks again, and is refused
    Tap(NextWeaponButton);
    StylusDown(FireButton);
    EXPECT_EQ(Player().SelectedBay, 0);
    EXPECT_FALSE(Player().FireHeld);

    ASSERT_TRUE(SkipUntil([&] { return Scene().HyperspaceState == HyperspacePhase::Tunnel; }, 1000));
    Tick(60);
    Snapshot("tunnel", Frame());
    ASSERT_TRUE(SkipUntil([&] { return Scene().HyperspaceState == HyperspacePhase::Off; }, 2000));
    EXPECT_EQ(Pilot().MissionScore, 101);
}

TEST_F(BattleInput, ThePauseMenuHoldsTheGameAndLeavesNoTrace)
{
    Tick(3);
    const Pixel cockpit = PixelAt(240, 630);
    Tap(PauseButton);
    const uint64_t ticks = Scene().TickCount;
    // This key goes down in the pause and is not let go; it must not fire once the menu has
    // closed.
    Press(KeyButton1);
    Tick(10);
    Snapshot("pause", Frame());
    EXPECT_EQ(Scene().TickCount, ticks);
    EXPECT_NE(PixelAt(240, 630), cockpit);

    // A tap on nothing drops the focus, and the next key only brings it back.
    Tap({5, 300});
    Hit(KeyEnter);
    Hit(KeyDown);
    Hit(KeyUp);
    // Enter acts when it is let go, so the page is still shown while the key is down.
    Press(KeyEnter);
    EXPECT_EQ(ShownPage(), "PAUSE");
    Release(KeyEnter);
    EXPECT_EQ(TimesHeard("sounds/menus/menuselect.wav"), 5);

    EXPECT_FALSE(FiresInTheNextTicks());
    EXPECT_GT(Scene().TickCount, ticks);
    EXPECT_EQ(PixelAt(240, 630), cockpit);
}

TEST_F(BattleInput, AKeyThatIsLetGoDuringThePauseDoesNotStayHeld)
{
    Press(KeyButton1);
    Press(KeyButton3);
    Tap(PauseButton);
    // Only Button1 is let go. Button3 stays down through the pause and must still raise the speed
    // afterwards.
    Release(KeyButton1);
    TapOn("RESUME");

    const Fixed throttle = Player().TargetSpeed;
    EXPECT_FALSE(FiresInTheNextTicks());
    EXPECT_GT(Player().TargetSpeed, throttle);
}

TEST_F(BattleInput, WhatIsHeldWhenTheMissionEndsChoosesNothingOnTheResultPage)
{
    Press(KeyEnter);
    Press(KeyRight);
    StylusDown(CornerOf("StylusControlArea"));
    Scene().ScriptResult = MissionResult::Failure;
    ASSERT_TRUE(SkipToResults());

    const Point onExit{BoxOf("EXIT").left + 2, BoxOf("EXIT").top + 2};
    StylusMove(onExit);
    // The stylus went down during the flight, so lifting it on EXIT must not end the game.
    StylusUp(onExit);
    ASSERT_TRUE(IsRunning());
    Release(KeyRight);
    Release(KeyEnter);
    ASSERT_EQ(ShownPage(), "BAD2");

    // A fresh press does count, and starts the mission again.
    Hit(KeyEnter);
    EXPECT_EQ(Pilot().MissionRestarts, 1);
}

TEST_F(BattleInput, TheFireButtonCanBeLetGoDuringAJump)
{
    StylusDown(FireButton);
    Hit(KeyButton5);
    ASSERT_NE(Scene().HyperspaceState, HyperspacePhase::Off);
    // The weapon buttons are dead during a jump, but the lifting has to get through, or the
    // trigger would stay held with no stylus on it.
    StylusUp(FireButton);
    EXPECT_FALSE(Player().FireHeld);
}

TEST_F(BattleInput, OneVolumeSliderLeavesTheOtherVolumeAlone)
{
    const int32_t musicLevel = App().Settings.MusicVolume;
    ASSERT_GT(musicLevel, 0);
    Tap(PauseButton);
    Tap({BoxOf("SOUND").right - 2, BoxOf("SOUND").top + 2});
    EXPECT_EQ(App().Settings.SoundVolume, 4);
    EXPECT_EQ(App().Settings.MusicVolume, musicLevel);
    EXPECT_EQ(TimesHeard("sounds/click.wav"), 1);

    // The middle of the slider is level 2, which plays at volume 128 and is found in the file
    // below as MusicVolume=2.
    TapOn("MUSIC");
    EXPECT_EQ(host.sound.music.value().volume, 128);

    TapOn("EXIT");
    EXPECT_FALSE(IsRunning());
    EXPECT_NE(ReadFile("gamesettings.ini").find("SoundVolume=4\nMusicVolume=2\n"), std::string::npos);
}

}  // namespace

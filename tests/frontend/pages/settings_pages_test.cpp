/*
 * Works the settings and controls pages by keys and taps, and checks the outcome in the game's
 * settings, its key table, the sounds heard and single pixels. The two menu fixtures build on each
 * other: the constructor of ControlsMenu goes on from the page that SettingsMenu has opened. Their
 * tests therefore begin on the page itself.
 */
#include "tests/frontend/pages/page_fixture.h"
#include "tests/support/picture_files.h"

namespace {

class SettingsMenu : public PageFixture {
protected:
    SettingsMenu()
    {
        OpenMainPage();
        Open(PAGE_SETTINGS);
    }

    GameSettings& Settings() const { return App().Settings; }
};

class ControlsMenu : public SettingsMenu {
protected:
    static constexpr int32_t FireRow = 7;

    ControlsMenu() { Next(); }

    uint32_t ActionOf(GameKey key) const { return App().Keys.BattleKeyTable[static_cast<size_t>(key)]; }
    // Compares the battle table alone; a change in the other key tables goes unnoticed.
    bool HasDefaultKeys() const { return App().Keys.BattleKeyTable == KeyTables().BattleKeyTable; }
    void TapAction(int32_t row) { Tap(RowOf("CONTROLS", "controls_butt", row)); }

    bool IsLit(std::string_view button) const
    {
        const Point spot = PointOf("CONTROLS", button, {7, 21});
        return RedOf(PixelAt(spot.x, spot.y)) > MaxRed * 3 / 4;
    }
};

TEST_F(SettingsMenu, TogglesEachCheckByEnterAndBackByATap)
{
    const auto marks = [&] {
        // ModLod is turned round so that all five marks start as true.
        return std::vector{Settings().IsLight, Settings().ModLod == 0, Settings().DrawNebulas, Settings().DrawGradient,
                           Settings().EngineTrails};
    };
    const LayoutSection layout("SETTINGS");
    for (int32_t row = 4; row >= 0; --row) {
        std::vector expected(5, true);
        expected[static_cast<size_t>(row)] = false;
        // One KeyUp a pass climbs from the last check to the first, which is why the loop counts
        // down.
        Hit(KeyUp);
        Hit(KeyEnter);
        EXPECT_EQ(marks(), expected);

        Tap({0, layout.GetInt("settings_check_y") + row * layout.GetInt("settings_butt_dy")});
        EXPECT_EQ(marks(), std::vector(5, true));
    }
}

TEST_F(SettingsMenu, StopsTheMusicAtZeroAndStartsItAgain)
{
    Hit(KeyEnter);
    EXPECT_EQ(Settings().MusicVolume, 4);
    Hit(KeyEnter);
    EXPECT_FALSE(host.sound.music);
    Hit(KeyEnter);
    EXPECT_EQ(Settings().MusicVolume, 1);
    EXPECT_EQ(host.sound.music.value().name, "music/v2title.xm");
}

// Not a SettingsMenu, whose constructor would open the page before the test has replaced the
// slider's picture.
class UnevenSlider : public PageFixture {};

TEST_F(UnevenSlider, TakesTheFifthThatIsTappedAndAtMostTheLast)
{
    WriteSprite(*this, "ui/ui_slider_s.spr", 104, 20, 5);
    OpenMainPage();
    Open(PAGE_SETTINGS);

    const LayoutSection layout("SETTINGS");
    const struct {
        // A width of 104 gives fifths of 20 pixels with 4 left over: 20 is level 1, 50 is level 2,
        // and 103, which divides to 5, is held at 4. Taps at 104 and -1 miss the slider and leave
        // the level 2 set before them.
        int32_t x, level;
    } taps[] = {{0, 0}, {103, 4}, {50, 2}, {104, 2}, {-1, 2}, {20, 1}};
    for (const auto& tap : taps) {
        Tap({layout.GetInt("settings_slider_x") + tap.x, layout.GetInt("settings_sounds_y")});
        EXPECT_EQ(App().Settings.SoundVolume, tap.level) << tap.x;
    }
}

TEST_F(ControlsMenu, BindsTheFirstKeyAfterEnterAndLetsTheOldOneKeepItsAction)
{
    for (int32_t row = 0; row < FireRow; ++row)
        Hit(KeyDown);
    Hit(KeyEnter);
    // Both keys are down at once, but the wait ended with Button3, so Button2 keeps its own
    // action.
    Press(KeyButton3);
    Press(KeyButton2);
    Release(KeyButton3);
    Rest();

    EXPECT_EQ(ActionOf(GameKey::Button3), ControlFire);
    EXPECT_EQ(ActionOf(GameKey::Button1), ControlFire);
    EXPECT_EQ(ActionOf(GameKey::Button2), ControlNextWeapon);
    EXPECT_TRUE(Shows(&MenuFonts::yellow12, u"Key: 195"));
    EXPECT_TRUE(IsLit("controls_acc"));
    EXPECT_FALSE(IsLit("controls_fire"));
}

TEST_F(ControlsMenu, KeepsEvenTheBackKeyToItselfWhileARowWaits)
{
    TapAction(FireRow);
    Go(KeyLeft);
    EXPECT_EQ(Page(), PAGE_CONTROLS);
    EXPECT_EQ(ActionOf(GameKey::Left), ControlFire);
    Go(KeyLeft);
    EXPECT_EQ(Page(), PAGE_SETTINGS);
}

TEST_F(ControlsMenu, EndsTheWaitWithoutAKeyOnSpaceOrOnASecondTap)
{
    TapAction(FireRow);
    Hit(KeySpace);
    // Were the row still waiting, this key would turn into a fire key and the table would differ
    // from the default.
    Hit(KeyButton2);
    TapAction(FireRow);
    TapAction(FireRow);
    Hit(KeyButton2);
    EXPECT_TRUE(HasDefaultKeys());
}

TEST_F(ControlsMenu, RestoresTheDefaultsWithASoundOnlyForTheKey)
{
    for (const bool byKey : {false, true}) {
        TapAction(FireRow);
        Hit(KeyButton2);
        ASSERT_FALSE(HasDefaultKeys());
        byKey ? Hit(KeyButton4) : Tap(NextButton);
        EXPECT_TRUE(HasDefaultKeys());
        // The tap comes first and must leave the count at 0. The key then raises it to 1, and
        // byKey compares as just these numbers.
        EXPECT_EQ(TimesHeard("sounds/menus/menucancel2.wav"), byKey);
    }
}

TEST_F(ControlsMenu, BringsTheBlinkingBarBackWhenAResetEndsTheWait)
{
    const auto showsBar = [&] { return RedOf(PixelAt(2, RowOf("CONTROLS", "controls_butt", 0).y)) > MaxRed / 2; };
    TapAction(0);
    TickMenu(19);
    EXPECT_TRUE(showsBar());
    TickMenu(1);
    EXPECT_FALSE(showsBar());
    // The reset falls into the dark phase of the blinking, so the bar has to be switched on again.
    Tap(NextButton);
    Rest();
    EXPECT_TRUE(showsBar());
}

}  // namespace

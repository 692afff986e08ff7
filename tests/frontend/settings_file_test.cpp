/*
 * Puts settings texts on a test device, reads them into a SavedState, and checks both that state
 * and the files that a later save leaves behind. A save goes through a draft,
 * gamesettings.ini.tmp, so that a failure spares the old file. A file whose pilots could not be
 * read is kept under a numbered name when the next save replaces it.
 */
#include "frontend/settings_file.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr std::string_view FileName = "gamesettings.ini";

// No value is its default. Fire is bound to Enter, and Up to the third button.
constexpr std::string_view WholeFile = R"([SETTINGS]
ModLod=1
IsLight=0
DrawNebulas=0
EngineTrails=0
SoundVolume=2
MusicVolume=3
SoundQuality=4
ReverseControl=1
DrawGradient=1
AutoTarget=1
ActPilot=4
FirstRun=0

[PILOTS]
Pilot="ADA; THE 1ST, X",15,2,3,4,5,6,7,8,9,10,11,12,13,-2147483648
Pilot="",0,0,0,0,0,0,0,0,0,0,0,0,0,0
Pilot="42",1,1,0,0,0,0,0,0,0,0,0,0,0,0
Pilot="D\nE\\n",2,0,0,0,0,0,0,0,0,0,0,0,0,0
Pilot="E",3,0,0,0,0,0,0,0,0,0,0,0,0,0

[CONTROLS]
Key0=195
Key1=40
Key2=37
Key3=39
Key4=51
Key5=52
Key6=13
Key7=13
Key8=50
Key9=82
KeyIsNormal0=10
KeyIsNormal1=3
KeyIsNormal2=0
KeyIsNormal3=1
KeyIsNormal4=10
KeyIsNormal5=11
KeyIsNormal6=6
KeyIsNormal7=6
KeyIsNormal8=9
KeyIsNormal9=7
g_BattleKeyTable0=1
g_BattleKeyTable1=2
g_BattleKeyTable2=4
g_BattleKeyTable3=8
g_BattleKeyTable4=0
g_BattleKeyTable5=0
g_BattleKeyTable6=256
g_BattleKeyTable7=128
g_BattleKeyTable8=256
g_BattleKeyTable9=512
g_BattleKeyTable10=4
g_BattleKeyTable11=2048
g_BattleKeyTable12=0
g_BattleKeyTable13=0
g_BattleKeyTable14=0
g_BattleKeyTable15=0
g_BattleKeyTable16=0
g_BattleKeyTable17=0
g_BattleKeyTable18=0
g_BattleKeyTable19=0
g_BattleKeyTable20=0
g_BattleKeyTable21=0
)";

class SettingsFile : public testing::Test {
protected:
    SavedState Read(std::string_view text)
    {
        device.WriteFile(FileName, text);
        return ReadSettingsFile();
    }

    TestDevice device;
};

TEST_F(SettingsFile, IsWrittenAsItWasRead)
{
    SavedState state = Read(WholeFile);

    // The first pilot's name holds a semicolon and a comma, which inside the quotes neither start
    // a comment nor end the value.
    const SKPilot& ada = state.Pilots.At(0);
    EXPECT_EQ(ada.Difficulty, Difficulty::Hard);
    EXPECT_EQ((std::array{ada.MissionsPlayed, ada.MissionsCompleted, ada.Status2Count, ada.ShipsLost, ada.PlayingTime,
                          ada.LaserShots, ada.MissilesLaunched, ada.LaserHits, ada.MissileHits, ada.LaserKills,
                          ada.MissileKills, ada.BestScore}),
              (std::array{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, INT32_MIN}));
    EXPECT_FALSE(state.FirstRun);

    KeyTables rebound;
    // Row 0 must match Key0=195, KeyIsNormal0=10 and g_BattleKeyTable10=4, while entry 2 keeps its
    // 4, for binding a new key does not unbind the old one. In the same way row 7 puts 256 into
    // entry 6, and entry 8 keeps its own.
    rebound.Bind(KeyRows[0], GameKey::Button3, KeyButton3);
    rebound.Bind(KeyRows[7], GameKey::Enter, KeyEnter);
    EXPECT_EQ(state.Keys.KeyBindings, rebound.KeyBindings);
    EXPECT_EQ(state.Keys.KeyIsNormal, rebound.KeyIsNormal);
    EXPECT_EQ(state.Keys.BattleKeyTable, rebound.BattleKeyTable);

    // The file says FirstRun=0 whatever the state holds, so the text must still be the same after
    // this change.
    state.FirstRun = true;
    // The pilots were read without trouble, so the save replaces even this text without keeping a
    // copy of it.
    device.WriteFile(FileName, "stale");
    WriteSettingsFile(state);
    EXPECT_EQ(device.ReadFile(FileName), WholeFile);
    EXPECT_FALSE(device.HasFile("gamesettings.ini.1"));
}

TEST_F(SettingsFile, KeepsTheDefaultOfWhatIsMissing)
{
    // Has to come before Read(), which creates the file.
    SavedState withoutFile = ReadSettingsFile();
    SavedState sparse = Read("[SETTINGS]\nModLod=\"high\"\n[PILOTS]\nPilot=\"A\"\n[CONTROLS]\nKey0=38\n");

    for (SavedState* state : {&withoutFile, &sparse}) {
        EXPECT_TRUE(state->FirstRun);
        EXPECT_TRUE(state->Settings.IsLight);
        EXPECT_FALSE(state->Settings.AutoTarget);
        EXPECT_EQ(state->Pilots.Count(), 4);
        EXPECT_EQ(state->Keys.BattleKeyTable, KeyTables().BattleKeyTable);

        WriteSettingsFile(*state);
        EXPECT_EQ(device.ReadFile(FileName).find("-9999"), std::string::npos);
    }
}

TEST_F(SettingsFile, BringsValuesIntoRange)
{
    const SavedState state = Read(R"([SETTINGS]
ModLod=3
SoundVolume=5
MusicVolume=-1
SoundQuality=99
ActPilot=4
[PILOTS]
Pilot="ABCDEFGHIJKLMNOPQRST",16,3
Pilot="B",-1,-1
Pilot=7,5
Pilot="AFTER THE END",9
[CONTROLS]
KeyIsNormal0=99
)");

    EXPECT_EQ(state.Settings.ModLod, 2);
    EXPECT_EQ(state.Settings.SoundVolume, 4);
    EXPECT_EQ(state.Settings.MusicVolume, 0);
    EXPECT_EQ(state.Settings.SoundQuality, 4);
    // ActPilot is an index: with four pilots, 4 becomes 3.
    EXPECT_EQ(state.ActPilot, 3);
    // A key number out of range is not brought to the nearest valid one; the default takes its
    // place.
    EXPECT_EQ(state.Keys.KeyIsNormal, KeyTables().KeyIsNormal);

    ASSERT_EQ(state.Pilots.Count(), 4);
    EXPECT_EQ(state.Pilots.At(0).Name, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(state.Pilots.At(0).Progress, 15);
    EXPECT_EQ(state.Pilots.At(0).Difficulty, Difficulty::Hard);
    EXPECT_EQ(state.Pilots.At(1).Progress, 0);
    EXPECT_EQ(state.Pilots.At(1).Difficulty, Difficulty::Easy);
    // Pilot=7 has no quoted name and ends the list, so the 9 of the line after it must not turn
    // up. A progress below 0 is raised to 0, so a sum of 0 means two zeros.
    EXPECT_EQ(state.Pilots.At(2).Progress + state.Pilots.At(3).Progress, 0);
}

TEST_F(SettingsFile, StaysWholeWhenASaveFails)
{
    // A link in the place of the draft makes one step of the save fail.
    const struct {
        const char* step;
        // The root directory cannot be opened for writing, /dev/full takes no data, and /dev/null
        // can be opened and written but not synced.
        const char* draftLeadsTo;
    } cases[] = {{"open", "/"}, {"write", "/dev/full"}, {"sync", "/dev/null"}};

    SavedState state = Read(WholeFile);
    state.Pilots.At(0).Name = "CHANGED";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        device.host.dialogs.debugOutput.clear();
        // Throws if the name is taken, so each failed save must have removed its draft before the
        // next pass.
        std::filesystem::create_symlink(c.draftLeadsTo, device.PathOf("gamesettings.ini.tmp"));

        WriteSettingsFile(state);
        EXPECT_EQ(device.ReadFile(FileName), WholeFile);
        EXPECT_EQ(device.host.dialogs.debugOutput, "Could not save gamesettings.ini\n");
    }

    // What a crash has left behind is no obstacle.
    device.WriteFile("gamesettings.ini.tmp", "[SETTI");
    WriteSettingsFile(state);
    EXPECT_EQ(ReadSettingsFile().Pilots.At(0).Name, "CHANGED");
}

TEST_F(SettingsFile, WithFewerPilotsIsReadAndSavedOverAsWhole)
{
    std::string text = "[PILOTS]\n";
    for (int32_t count = 1; count < SavedState::MinPilotCount; ++count) {
        const std::string name = "P" + std::to_string(count);
        // The text grows by one pilot a pass, so the newest sits at index count - 1, and the
        // places behind it are filled up to the minimum.
        text += "Pilot=\"" + name + "\",1,2\n";
        SavedState state = Read(text);
        ASSERT_EQ(state.Pilots.Count(), SavedState::MinPilotCount);
        EXPECT_EQ(state.Pilots.At(count - 1).Name, name);

        WriteSettingsFile(state);
        // A short list counts as read, not as damaged, so no copy is kept.
        EXPECT_FALSE(device.HasFile("gamesettings.ini.1")) << count;
        EXPECT_EQ(ReadSettingsFile().Pilots.At(count - 1).Difficulty, Difficulty::Hard);
    }
}

TEST_F(SettingsFile, IsKeptAsideWhenItsPilotsCouldNotBeRead)
{
    // The first damage hides the whole section of pilots, the second only spoils the name of the
    // fifth and last one.
    const std::pair<std::string_view, std::string_view> damages[] = {{"[PILOTS]", "[PIL?TS]"}, {"\"E\"", "?E\""}};
    int32_t kept = 0;
    for (const auto& [sound, broken] : damages) {
        std::string text(WholeFile);
        text.replace(text.find(sound), sound.size(), broken);
        SavedState state = Read(text);
        WriteSettingsFile(state);
        // A second save must not set the fresh file aside as well. Two rounds leave the copies 1
        // and 2, where a copy for each save would have made four.
        WriteSettingsFile(state);
        EXPECT_EQ(device.ReadFile("gamesettings.ini." + std::to_string(++kept)), text);
        EXPECT_TRUE(device.HasFile(FileName));
    }
    EXPECT_FALSE(device.HasFile("gamesettings.ini.3"));
}

}  // namespace

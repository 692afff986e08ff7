/*
 * Feeds ship, target, radio and weapon state to the HUD and reads back what its sprites show. A
 * layout made for these tests puts each instrument on its own row, so a sprite is found by its y
 * alone and its frame, text or alpha gives the reading. The state is changed directly on the
 * player or the scene, and Update must run before the HUD shows it. Loading builds a new HUD, so
 * tests that vary the layout, the difficulty or the settings load again.
 */
#include "engine/base/fatal.h"
#include "engine/graphics/draw_target.h"
#include "engine/graphics/layer_group.h"
#include "game/hud/cockpit_file.h"
#include "game/hud/hud.h"
#include "objects/player.h"
#include "tests/support/picture_files.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

// Every instrument has a row of the screen to itself, by which the tests find it.
enum Row : int32_t {
    SpeedRow = 1,
    ShieldRow,
    HullRow,
    JumpRow,
    TargetIconRow,
    TargetShieldRow,
    TargetHullRow,
    TargetSystemRow,
    NameRow,
    DistanceRow,
    FaceRow,
    RadioRow,
    LogRow,
    CrosshatchRow,
    WeaponIconRow,
    AmmoRow,
    // The four bays have their lights on rows 17 to 20.
    FirstLightRow,
    DisabledRow = 24,
};

// Positions are written as x, y, and the y of each entry must agree with Row. WeaponPos holds
// three pairs for each of four bays; the first pair is the bay's light, and the icon and
// ammunition appear on rows 15 and 16 given with the first bay. The x values matter only where a
// test checks them, as for speed, AutoFire and MsgPos.
constexpr std::string_view Layout = R"([gfx]
HudFont = "font"
TopMsgFont = "font"
radar = 0, 30, "strip.spr"
top = 0, 31, "strip.spr"
AutoFire = 40, 32, "strip.spr"
StylusControlArea = 100, 200, 300, 400
speed = 50, 1, "strip.spr"
shield = 0, 2, "strip.spr"
hull = 0, 3
jumpbutton = 0, 4, "strip.spr"
ships = 0, 5, "strip.spr"
TShield = 0, 6, "strip.spr"
THull = 0, 7, "strip.spr"
TSystem = 0, 8, "strip.spr"
TextPos = 200, 9, 200, 10, 0, 0, 0, 0
TopMsgFace = 0, 11, "strip.spr"
TopMsgPos = 390, 12
MsgPos = 20, 13
crosshatch = 0, 14, "strip.spr"
WeaponIcon = "strip.spr"
WeaponLed = "strip.spr"
WeaponPos = 0, 17, 0, 15, 0, 16, 0, 18, 0, 0, 0, 0, 0, 19, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0
DisabledBay = 0, 20, "strip.spr"
crosshatchauto_easy_0 = 0, 100, "easy_0.bmp"
crosshatchauto_easy_1 = 0, 100, "easy_1.bmp"
crosshatchauto_normal_0 = 0, 100, "normal_0.bmp"
crosshatchauto_normal_1 = 0, 100, "normal_1.bmp"
)";

constexpr int32_t SightRow = 100;
// Each crosshair picture is filled with its own colour and spans the whole row, so a single pixel
// tells which one is up.
constexpr Pixel EasySearching = 1, EasyHolding = 2, NormalSearching = 3, NormalHolding = 4;

class Hud : public testing::Test {
protected:
    Hud()
    {
        WriteFont(world.device, "font");
        // Frames run from 0 to 20, so a full bar ends at frame 20.
        WriteSprite(world.device, "strip.spr", 4, 2, 21);
        WriteSprite(world.device, "gfx/pilotfaceframe.spr", 4, 2, 3);
        // The layout names no sprite for the hull. This one is found through the ship's name,
        // which is why a ship the HUD does not know shows no hull.
        WriteSprite(world.device, "gfx/hud_fed/hull_fed3.spr", 4, 2, 10);
        WriteImage(world.device, "easy_0.bmp", ScreenWidth, 1, EasySearching);
        WriteImage(world.device, "easy_1.bmp", ScreenWidth, 1, EasyHolding);
        WriteImage(world.device, "normal_0.bmp", ScreenWidth, 1, NormalSearching);
        WriteImage(world.device, "normal_1.bmp", ScreenWidth, 1, NormalHolding);
        Load();
    }

    void Load(std::string_view layout = Layout, std::string_view ship = "S_Player_Owl")
    {
        CDefFile shipDef;
        shipDef.Parse(layout);
        // The previous HUD is destroyed here, before the new one loads into the same group.
        hud = std::make_unique<SKHud>();
        hud->Load(CockpitFile(shipDef, "ship.def"), ship, player, group);
    }

    void Update(int32_t count = 1)
    {
        for (; count > 0; --count)
            hud->Update(player);
    }

    // The lowest sprite that shows in that row, or null.
    const CSprite* Shown(int32_t row) const
    {
        for (const auto& entry : hud->GetSprites()) {
            if (entry.item->GetY() == row && entry.item->IsVisible())
                return entry.item.get();
        }
        return nullptr;
    }

    static constexpr int32_t Hidden = -1;
    // Lets a test compare frames without checking first whether the row shows anything.
    int32_t FrameIn(int32_t row) const { return Shown(row) ? Shown(row)->GetFrame() : Hidden; }
    std::string TextIn(int32_t row) const { return Shown(row) ? ReadText(*Shown(row)) : ""; }

    std::vector<int32_t> Lights() const
    {
        return {FrameIn(FirstLightRow), FrameIn(FirstLightRow + 1), FrameIn(FirstLightRow + 2),
                FrameIn(FirstLightRow + 3)};
    }

    Pixel SightColor()
    {
        // The buffer starts at zero, so 0 means that no crosshair was drawn. The whole group is
        // invalidated first because the buffer is new and holds nothing from earlier drawing.
        std::vector<Pixel> frame(ScreenWidth * ScreenHeight);
        group.InvalidateAll();
        group.Render(DrawTarget::Over(frame.data(), ScreenWidth, ScreenHeight));
        return frame[SightRow * ScreenWidth];
    }

    // The world comes first, as scene and player are references into it, and the HUD comes last so
    // that it is destroyed before all of them.
    TestWorld world;
    SKScene& scene = *world.scene;
    SKPlayer& player = world.Player();
    CLayerGroup group{{0, 0, ScreenWidth, ScreenHeight}};
    std::unique_ptr<SKHud> hud;
};

TEST_F(Hud, SpeedBarRunsToItsLastFrameAndIsFullInTheTunnel)
{
    // The frame is 20 * speed / maxSpeed, rounded down and held at 20: 49 of 1000 gives 0.98 and
    // so frame 0. A maximum of 0 must not be divided by, and the tunnel shows a full bar even at
    // speed 0.
    const struct {
        Fixed speed, maxSpeed;
        bool inTunnel;
        int32_t frame;
    } cases[] = {
        {500, 1000, false, 10}, {49, 1000, false, 0}, {9000, 1000, false, 20}, {500, 0, false, 0}, {0, 1000, true, 20}};
    for (const auto& c : cases) {
        player.Speed = c.speed;
        player.MaxSpeed = c.maxSpeed;
        player.InHyperspace = c.inTunnel;
        player.HyperPhase = HyperspacePhase::Tunnel;
        Update();
        EXPECT_EQ(FrameIn(SpeedRow), c.frame) << c.speed << " of " << c.maxSpeed;
    }
}

TEST_F(Hud, ShieldAndHullFollowTheShipWhateverItsMaxima)
{
    // Exactly half a hull is frame 4, and one point more is frame 5. The shield's alpha is cut
    // instead, so 1601 of 3200 stays at 16. Values below zero and a maximum of 0 both read as
    // empty.
    const struct {
        int32_t value, maximum, shieldAlpha, hullFrame;
    } cases[] = {{3200, 3200, 32, 9}, {1600, 3200, 16, 4}, {1601, 3200, 16, 5}, {-400, 3200, 0, 0},
                 {10, 20, 16, 4},     {0, 8, 0, 0},        {5, 0, 0, 0}};
    for (const auto& c : cases) {
        player.Shield = player.Hull = c.value;
        player.MaxShield = player.MaxHull = c.maximum;
        Update();
        EXPECT_EQ(Shown(ShieldRow)->GetAlpha(), c.shieldAlpha) << c.value << " of " << c.maximum;
        EXPECT_EQ(FrameIn(HullRow), c.hullFrame) << c.value << " of " << c.maximum;
    }
}

TEST_F(Hud, CopesWithAnUnknownShipAndSpritesWithoutFrames)
{
    world.device.WriteFile("plain.spr", "bmp = \"easy_0.bmp\"\n");
    // The added speed line stands before the layout's own and is the one that counts: at full
    // speed the usual strip would show frame 20, but a sprite without frames has to stay at 0.
    Load("[gfx]\nspeed = 0, 1, \"plain.spr\"\n" + std::string(Layout), "Player_Unheard_Of");
    player.Speed = player.MaxSpeed;
    Update();
    EXPECT_EQ(FrameIn(SpeedRow), 0);
    EXPECT_EQ(FrameIn(HullRow), Hidden);
}

TEST_F(Hud, JumpButtonBlinksOnlyWhileAJumpIsAllowed)
{
    // Twenty updates hold whole blinks, so the count is 10 wherever the blinking stands when it
    // starts.
    const auto litOfTwenty = [&] {
        int32_t lit = 0;
        for (int32_t i = 0; i < 20; ++i) {
            Update();
            lit += FrameIn(JumpRow) == 2 ? 1 : 0;
        }
        return lit;
    };

    player.JumpFlag = 2;
    EXPECT_EQ(litOfTwenty(), 10);
    // Shifts the blinking before the tunnel is entered, so that the button is not always tested
    // from the same point.
    Update(10);
    player.InHyperspace = true;
    EXPECT_EQ(litOfTwenty(), 0);
    player.InHyperspace = false;
    player.JumpFlag = SKPlayer::NoJump;
    EXPECT_EQ(litOfTwenty(), 0);
}

TEST_F(Hud, DescribesTheTargetUntilItIsGone)
{
    SKObject& raider = world.Spawn("Fighter", "Raider 1");
    TestWorld::Configure(raider, "HUDIcon = 3\nShield = 50");
    player.SetTarget(&raider);

    const std::pair<int64_t, std::string_view> distances[] = {
        {800, "800 m"}, {1000, "1000 m"}, {1001, "1.00 km"}, {25600, "25.60 km"}};
    for (const auto& [metres, text] : distances) {
        // A metre is 1024 units of position, and 512 are the half.
        raider.Position = {0, 0, (metres << 10) + 512};  // half a metre more, since the root rounds down
        Update();
        // Up to and including 1000 the distance is in metres, and from 1001 in kilometres with two
        // decimals.
        EXPECT_EQ(TextIn(DistanceRow), text);
    }
    EXPECT_EQ(TextIn(NameRow), "Raider 1");
    EXPECT_EQ(FrameIn(TargetIconRow), 3);
    EXPECT_EQ(FrameIn(TargetShieldRow), 9);
    EXPECT_EQ(FrameIn(TargetHullRow), 19);
    EXPECT_EQ(FrameIn(TargetSystemRow), Hidden);

    // A target that has no shield at all gets no bar, which differs from an empty one.
    raider.MaxShield = 0;
    Update();
    EXPECT_EQ(FrameIn(TargetShieldRow), Hidden);

    // The reference raider must not be used after this. The HUD has to notice that the target is
    // gone: the icon falls back to frame 0, and name, distance and hull disappear.
    scene.DeleteObject(raider);
    Update();
    EXPECT_EQ(FrameIn(TargetIconRow), 0);
    for (const Row row : {NameRow, DistanceRow, TargetHullRow})
        EXPECT_EQ(Shown(row), nullptr) << row;
}

TEST_F(Hud, RadioMessageWrapsAndStaysForItsTimerWhileTheHudIsActive)
{
    scene.RadioText = "Break left now";
    scene.RadioPortrait = 5;
    // Three updates' worth of showing: one before the HUD is switched off and two after. The ten
    // between them must not use up any, so the message goes with the fourth active update.
    scene.RadioTimer = 3;
    Update();
    hud->Active = false;
    Update(10);
    hud->Active = true;
    Update(2);
    EXPECT_EQ(FrameIn(FaceRow), 5);
    EXPECT_EQ(TextIn(RadioRow), "Break\nleft now");

    Update();
    EXPECT_EQ(Shown(FaceRow), nullptr);
    EXPECT_EQ(Shown(RadioRow), nullptr);
}

TEST_F(Hud, LogLineSlidesOffAndReturnsWhenItIsRepeated)
{
    scene.LogLine = "Mines ahead";
    scene.LogTimer = 2;
    Update(2);
    EXPECT_EQ(TextIn(LogRow), "MINES AHEAD");
    EXPECT_EQ(Shown(LogRow)->GetX(), 20);
    // When the timer has run out, the line moves 8 pixels to the left with each update, so three
    // bring it from 20 to -4.
    Update(3);
    EXPECT_EQ(Shown(LogRow)->GetX(), 20 - 3 * 8);

    // Setting the timer again is enough to bring the line back to its place, though the text is
    // the same.
    scene.LogTimer = 1;
    Update();
    EXPECT_EQ(Shown(LogRow)->GetX(), 20);
    // The update above still holds the line at 20. After 59 more it has moved 472 pixels and still
    // counts as visible; the sixtieth makes it 480 and hides it.
    Update(59);
    EXPECT_NE(Shown(LogRow), nullptr);
    Update();
    EXPECT_EQ(Shown(LogRow), nullptr);
}

TEST_F(Hud, ShowsTheSelectedBayEvenOneThatIsFilledLater)
{
    Update();
    // A light shows the number of its bay as its frame, and the lights of the bays not selected
    // are hidden.
    EXPECT_EQ(Lights(), (std::vector{0, Hidden, Hidden, Hidden}));
    EXPECT_EQ(Shown(AmmoRow), nullptr);

    player.NextWeapon();
    player.NextWeapon();
    Update();
    EXPECT_EQ(Lights(), (std::vector{Hidden, Hidden, 2, Hidden}));
    EXPECT_EQ(FrameIn(WeaponIconRow), 3);
    EXPECT_EQ(FrameIn(CrosshatchRow), 5);
    EXPECT_EQ(TextIn(AmmoRow), "6");

    player.GetSelectedWeapon()->Ammo = 5;
    // Tells the HUD to write the number anew; Update clears the flag, along with WeaponsChanged.
    player.AmmoChanged = true;
    Update();
    EXPECT_EQ(TextIn(AmmoRow), "5");
    EXPECT_FALSE(player.AmmoChanged || player.WeaponsChanged);

    // The bay is filled after the HUD was loaded, so its light and icon cannot depend on what was
    // there at that time. A clone leaves the mission's own record out of the player's hands.
    player.Bays[3] = world.mission.FindRecordByName("Ion")->Clone();
    player.NextWeapon();
    Update();
    EXPECT_EQ(Lights(), (std::vector{Hidden, Hidden, Hidden, 3}));
    EXPECT_EQ(Shown(AmmoRow), nullptr);
    EXPECT_EQ(Shown(DisabledRow), nullptr);

    // The mark for a disabled bay must appear although the bay is still the selected one.
    scene.SetWeaponBay(3, false);
    Update();
    EXPECT_NE(Shown(DisabledRow), nullptr);
}

TEST_F(Hud, CrosshatchOfAHomingMissileFollowsTheLock)
{
    player.NextWeapon();
    // None comes last, so that the crosshatch also has to return from the locked frame to the
    // plain one.
    const std::pair<LockStatus, int32_t> cases[] = {
        {LockStatus::Locking, 3}, {LockStatus::Locked, 4}, {LockStatus::None, 2}};
    for (const auto& [state, frame] : cases) {
        player.LockState = state;
        Update();
        EXPECT_EQ(FrameIn(CrosshatchRow), frame);
    }
}

TEST_F(Hud, AutoAimCrosshairsGoByDifficultyAndSetting)
{
    const struct {
        Difficulty difficulty;
        bool autoTarget;
        Pixel searching, holding;
    } cases[] = {{Difficulty::Easy, true, EasySearching, EasyHolding},
                 {Difficulty::Normal, true, NormalSearching, NormalHolding},
                 {Difficulty::Hard, true, 0, 0},
                 {Difficulty::Easy, false, 0, 0}};
    for (const auto& c : cases) {
        world.battle.difficulty = c.difficulty;
        world.settings.AutoTarget = c.autoTarget;
        // A new HUD for each case, loaded after difficulty and setting are in place.
        Load();
        for (const bool holding : {false, true}) {
            player.InCrosshair = holding;
            Update();
            EXPECT_EQ(SightColor(), holding ? c.holding : c.searching);
        }
        // The last update left the ship holding a target, so hiding is tried while a crosshair may
        // be up.
        hud->HideCrosshairs();
        EXPECT_EQ(SightColor(), 0);
    }
}

TEST_F(Hud, TouchAreasComeFromTheLayout)
{
    EXPECT_EQ(hud->GetSteeringPad(), (Rect{100, 200, 300, 400}));
    // The area is the sprite's position plus its size of 4 by 2. The throttle reaches 3 pixels
    // further on either side: 50 - 3 = 47 and 50 + 4 + 3 = 57.
    EXPECT_EQ(hud->GetAutoFireArea(), (Rect{40, 32, 44, 34}));
    EXPECT_EQ(hud->GetThrottleArea(), (Rect{47, 1, 57, 3}));
}

TEST_F(Hud, AnyNeededKeyThatIsMissingIsReportedWithTheShipFile)
{
    for (const std::string_view key : {"HudFont", "speed", "hull", "TextPos", "WeaponPos", "crosshatchauto_easy_1"}) {
        std::string layout(Layout);
        // A semicolon at the start of the line turns the key into a comment. The newline in the
        // search keeps hull from matching inside THull.
        layout.insert(layout.find("\n" + std::string(key)) + 1, ";");
        // Empties the log, so that a report left by the previous key cannot satisfy the check.
        world.device.WriteFile("lumenrix_error.txt", "");
        EXPECT_THROW(Load(layout), FatalExit) << key;
        EXPECT_NE(world.device.ErrorLog().find("ship.def"), std::string::npos) << key;
    }
}

}  // namespace

/*
 * Sends key and stylus input through the running shell and reads from the sample application's log
 * what reached the first screen. Key lines hold 1 for a press or 2 for a release, then the game
 * key and the virtual key; stylus lines hold 4, 3 or 5 for down, move and up.
 */
#include "platform/win32/ce/keys.h"
#include "tests/platform/running_shell.h"

namespace {

using Input = RunningShell;

TEST_F(Input, KeysAreRemappedByTheDeviceModel)
{
    const struct {
        std::u16string oemText;
        int32_t key;
        std::string arrives;  // the game key and the virtual key
    } cases[] = {
        {u"", 37, "0 37"},
        {u"", 8, "15 8"},
        {u"", 197, "7 197"},
        {u"", 'A', "65 65"},
        {u"", 134, ""},
        {u"", 0, ""},
        {u"Asus MyPal", 213, "8 193"},
        {u"Asus MyPal", 211, ""},
        {u"Dell Axim X51v", 202, "7 197"},
        {u"Dell Axim X30", 194, "8 193"},
        {u"Pocket LOOX 720", 200, "9 194"},
        {u"hp iPAQ rz1710", 134, "6 13"},
        {u"hp iPAQ rz1710", 13, ""},
        {u"hp iPAQ hx2410", 203, "8 193"},
        {u"hp iPAQ hx2750", 193, ""},
        {u"hp iPAQ rx3715", 202, "7 197"},
        {u"hp iPAQ hx4700", 202, "11 196"},
        {u"hp iPAQ hw6515", 117, "2 38"},
        {u"hp iPAQ hw6515", 242, ""},
        {u"PH20B", 200, "7 197"},
        {u"PH10B by ASUS", 193, "10 195"},
    };
    // Each model name gets a shell of its own, so the name is set before Start and the shell is
    // closed at the end of the round.
    for (const auto& c : cases) {
        host.system.oemText = c.oemText;
        Start();
        driver.Hit(c.key);
        const Lines both{"First: key 1 " + c.arrives, "First: key 2 " + c.arrives};
        EXPECT_EQ(app.TakeLog(), c.arrives.empty() ? Lines{} : both) << c.key;
        driver.Close();
    }
}

TEST_F(Input, AHeldKeyArrivesOnceAndStaysHeldUntilItsRelease)
{
    Start();
    driver.Press(KeyUp);
    driver.Press(24);
    driver.Press(20);
    driver.Press('A');
    // Bit n stands for game key n. 'A', which is game key 65 in the table above, leaves no bit.
    EXPECT_EQ(app.first->GetHeldKeys(), 1u << 2 | 1u << 22);
    app.TakeLog();

    driver.Send({MessageId::KeyDown, KeyUp, KeyRepeatBit});
    // Windows sets the repeat bit on every release, so it may only suppress presses.
    driver.Send({MessageId::KeyUp, KeyUp, KeyRepeatBit});
    EXPECT_EQ(app.TakeLog(), Lines{"First: key 2 2 38"});
    EXPECT_EQ(app.first->GetHeldKeys(), 1u << 22);
}

TEST_F(Input, TheStylusIsDoubledUnlessTheScreenIsTwiceTheSurface)
{
    host.system.screenSize = {240, 320};
    Start();
    driver.StylusDown({10, 319});
    EXPECT_TRUE(host.window.stylusCaptured);
    driver.StylusMove({11, 300});
    driver.StylusUp({12, 0});
    EXPECT_FALSE(host.window.stylusCaptured);
    EXPECT_EQ(app.TakeLog(), (Lines{"First: stylus 4 20 638", "First: stylus 3 22 600", "First: stylus 5 24 0"}));
    driver.Close();

    // Here the coordinates arrive unchanged, while on the small screen 10, 319 became 20, 638.
    host.system.screenSize = {960, 1280};
    Start();
    driver.StylusDown({479, 301});
    EXPECT_EQ(app.TakeLog(), Lines{"First: stylus 4 479 301"});
}

}  // namespace

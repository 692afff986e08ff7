/*
 * Takes the shell through its whole life on a memory host: start, refusal to start, second
 * instance, loss of focus, remote commands, lost pictures, failures and shortage of memory. Some
 * tests call WinMain, which returns only after the program has ended; the others start the driver
 * and send messages or let time pass. Results are read from the host's window, display and dialogs
 * and from the application's log, which TakeLog empties so that each check sees only the lines
 * since the last one.
 */
#include "engine/base/fatal.h"
#include "tests/platform/running_shell.h"
#include "tests/support/frames.h"

namespace {

using Lifecycle = RunningShell;

TEST_F(Lifecycle, RunsFromWinMainToTheCloseAndPutsTheOrientationBack)
{
    host.display.orientation = 2;
    const uint32_t launch = host.clock.now;
    // The state has to be checked at the moment the first screen is entered, because WinMain does
    // not return before everything is put back.
    app.onLog = [&](const std::string& line) {
        if (line != "First: enter 0")
            return;
        EXPECT_EQ(host.clock.now - launch, 100u);
        EXPECT_EQ(host.display.orientation, 0);
        EXPECT_EQ(host.window.height, 1280);
        EXPECT_EQ(host.window.hiddenBars, 0x2Au);
        EXPECT_TRUE(host.window.buttonInputOpen);
        // Without this WinMain would not come back. The second Quit must not make the screen leave
        // twice, so the log below holds a single leave.
        app.first->onUpdate = [&] {
            app.first->GetManager()->Quit();
            app.first->GetManager()->Quit();
        };
    };

    EXPECT_EQ(WinMain(app.AsApplication()), 0);
    EXPECT_EQ(app.TakeLog(), (Lines{"First: enter 0", "First: leave"}));
    EXPECT_EQ(host.window.title, "Quillmoor - Vesperon2");
    EXPECT_FALSE(host.window.exists || host.window.buttonInputOpen);
    EXPECT_EQ(host.display.orientation, 2);
}

TEST_F(Lifecycle, RefusesALandscapeScreenAndTooLittleMemory)
{
    host.display.orientation = 1;
    host.system.screenSize = {320, 240};
    EXPECT_EQ(WinMain(app.AsApplication()), 1);

    // A square screen passes the portrait check, so the second refusal is about memory alone. The
    // value is one byte short of 6 MB, and 0x600000 below is exactly enough.
    host.system.screenSize = {240, 240};
    host.system.availableMemory = 0x5FFFFF;
    EXPECT_EQ(WinMain(app.AsApplication()), 1);

    ASSERT_EQ(host.dialogs.boxes.size(), 2u);
    EXPECT_TRUE(host.dialogs.boxes[0].text.starts_with("This application can only run in Portrait mode"));
    EXPECT_TRUE(host.dialogs.boxes[1].text.starts_with("You need at least 6 MB of free RAM"));
    EXPECT_EQ(host.display.orientation, 1);
    EXPECT_EQ(app.TakeLog(), Lines{});

    host.system.availableMemory = 0x600000;
    Start();
    EXPECT_TRUE(driver.IsRunning());
}

TEST_F(Lifecycle, ASecondInstanceRaisesTheFirstAndEnds)
{
    host.instance.otherIsRunning = true;
    EXPECT_EQ(WinMain(app.AsApplication()), 0);
    EXPECT_EQ(host.instance.raisedTitle, "Quillmoor - Vesperon2");
    EXPECT_FALSE(host.window.exists);
}

TEST_F(Lifecycle, WithoutTheFocusNothingTicksAndAfterwardsNothingIsMadeUp)
{
    Start();
    driver.Advance(10);
    driver.SetFocus(false);
    // Losing the focus twice must log only one deactivate.
    driver.SetFocus(false);
    const int32_t timesFocused = host.window.timesFocused;
    driver.Advance(6000);
    EXPECT_EQ(app.first->updates, 1);
    EXPECT_EQ(host.window.timesFocused, timesFocused);
    EXPECT_FALSE(host.window.buttonInputOpen);

    // Changed while nothing is drawn, so the new colour on the screen later shows that the return
    // of the focus repaints the picture.
    app.first->backdrop->color = Green;
    driver.SetFocus(true);
    driver.Advance(5);
    EXPECT_EQ(app.TakeLog(), (Lines{"deactivate", "activate"}));
    // One update follows the return; the 6000 ms without the focus are not made up.
    EXPECT_EQ(app.first->updates, 2);
    EXPECT_EQ(driver.PixelAt(0, 0), Green);
    EXPECT_TRUE(host.window.buttonInputOpen);

    driver.Advance(5000);
    EXPECT_EQ(host.window.timesFocused, timesFocused + 1);
    EXPECT_EQ(host.window.height, 1280);
}

TEST_F(Lifecycle, PcCommandsRestartOrCloseTheGame)
{
    const Lines restarted{"First: leave", "First: enter 0"};
    // The number of boxes is the total so far, so command 3 still counts the box of command 6.
    // Command 3 comes last because it ends the program.
    const struct {
        uint32_t command;
        Lines log;
        size_t boxes;
    } cases[] = {
        {1, restarted, 0}, {2, restarted, 0}, {0xABCD0004, restarted, 0},
        {5, {}, 0},        {6, {}, 1},        {3, {"First: leave"}, 1},
    };

    Start();
    for (const auto& c : cases) {
        driver.SetFocus(false);
        // Drops the deactivate line, so that only the effect of the command is compared.
        app.TakeLog();
        driver.Send({MessageId::PcCommand, c.command});
        driver.Advance(200);
        EXPECT_EQ(app.TakeLog(), c.log) << c.command;
        EXPECT_EQ(driver.IsRunning(), c.command != 3) << c.command;
        ASSERT_EQ(host.dialogs.boxes.size(), c.boxes) << c.command;
    }
    EXPECT_EQ(host.dialogs.boxes[0].text, "Unsupported PC command!");
    EXPECT_EQ(driver.ExitCode(), 0);
}

TEST_F(Lifecycle, OnlyTheRightRequestsRaiseTheWindow)
{
    // Message 55556 counts only with 513 as its second parameter, and 0x281 only with 1 as its
    // first; the latter also draws a frame.
    const struct {
        Message message;
        int32_t raised, frames;
    } cases[] = {
        {{MessageId{3499}}, 1, 0},
        {{MessageId{55556}, 55555, 513}, 1, 0},
        {{MessageId{55556}, 55555, 514}, 0, 0},
        {{MessageId{0x281}, 1, 0xC000000F}, 1, 1},
        {{MessageId{0x281}, 0, 0xC000000F}, 0, 0},
    };
    Start();
    for (const auto& c : cases) {
        host.window.timesRaised = app.first->frames = 0;
        driver.Send(c.message);
        EXPECT_EQ(host.window.timesRaised, c.raised);
        EXPECT_EQ(app.first->frames, c.frames);
    }
}

TEST_F(Lifecycle, APaintOrEraseMessageBringsBackALostPicture)
{
    Start();
    driver.Advance(100);
    const std::vector<Pixel> picture = driver.Frame();
    for (const MessageId id : {MessageId::Paint, MessageId::EraseBackground}) {
        // Wipes the frame buffer behind the shell's back. Nothing on the screen object has
        // changed, so only a repaint of everything can restore the picture.
        std::fill_n(static_cast<Pixel*>(host.display.QueryRawFrameBuffer().pFramePointer), picture.size(), 0);
        driver.Send({id});
        driver.Advance(100);
        EXPECT_TRUE(driver.Frame() == picture);
    }
}

TEST_F(Lifecycle, AFailureEndsTheProgramWithOneAndLeavesNoScreen)
{
    // One failure is reported by a function call, the other is an exception that leaves the
    // update; both must end in a box and exit code 1.
    const struct {
        std::function<void()> fail;
        std::string text;
    } cases[] = {
        {[] { FatalFileError(u"ship.bmp"); }, "Failed to open file:\nship.bmp\nexiting application."},
        {[] { throw std::bad_alloc(); }, "Not enough memory at 5"},
    };
    for (const auto& c : cases) {
        Start();
        app.first->onUpdate = c.fail;
        driver.Advance(100);
        EXPECT_FALSE(driver.IsRunning());
        EXPECT_EQ(driver.ExitCode(), 1);
        EXPECT_EQ(host.dialogs.boxes.back().text, c.text);
        // A failing program does not send the screen its leave call.
        EXPECT_EQ(app.TakeLog(), Lines{});
    }
}

TEST_F(Lifecycle, TheNextMessageAfterAReliefTakesANewReserve)
{
    Start();
    for (const MessageId id : {MessageId::KeyDown, MessageId::KeyUp, MessageId::StylusMove, MessageId::Timer}) {
        host.heap.Refuse(1);
        // The refused allocation makes MemAlloc give up the reserve to succeed. Freeing the block
        // at once leaves the missing reserve as the only difference to measure.
        MemFree(MemAlloc(1000));
        const size_t withoutReserve = host.heap.BytesInUse();
        driver.Send({id});
        // Each kind of message must bring back the full 0x80000 bytes, 512 KB.
        EXPECT_EQ(host.heap.BytesInUse(), withoutReserve + 0x80000);
    }
}

}  // namespace

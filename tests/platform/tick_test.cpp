/*
 * Checks how the shell turns elapsed time into updates, renders and frames, and how screen
 * switches and idling fit in between. Advance lets time pass in the normal way, while Stall puts
 * the whole gap before the shell at once, so that missed steps have to be caught up. The last test
 * leaves the driver aside and runs a shell turn by turn, because idling is decided in each turn.
 */
#include "tests/platform/running_shell.h"
#include "tests/support/frames.h"

namespace {

using Tick = RunningShell;

TEST_F(Tick, DrawsAFrameOnlyWhenAStepWasDue)
{
    Start();
    app.first->SetUpdatePeriod(40);
    driver.Advance(1000);

    // Updates fall due after 0, 40, ... 960 ms and renders after 0, 100, ... 900 ms; five of them coincide.
    EXPECT_EQ(app.first->updates, 25);
    EXPECT_EQ(app.first->renders, 10);
    // 25 updates and 10 renders, less the five that share a frame.
    EXPECT_EQ(app.first->frames, 30);
    EXPECT_EQ(driver.PixelAt(99, 200), SampleApp::BackdropColor);
    EXPECT_EQ(driver.PixelAt(100, 200), SampleApp::MarkerColor);
}

TEST_F(Tick, MakesUpMissedStepsForTwoSecondsWhereverTheCountStands)
{
    // With steps of 25 ms and renders of 100 ms, 1500 ms give 60 and 15. Past 2000 ms the backlog
    // is dropped and one step of each remains.
    const struct {
        int32_t gap, updates, renders;
    } cases[] = {{1500, 60, 15}, {2000, 80, 20}, {2001, 1, 1}, {4000, 1, 1}};

    // A gap of 1500 ms from 0u - 1000 runs through the wrap to zero, and one from 0x80000000u -
    // 1000 through the change of the sign bit. Neither may alter the counts.
    for (const uint32_t tickCount : {0u, 50'000u, 0u - 1000, 0u - 100, 0x80000000u - 1000}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.gap << " ms from " << tickCount);
            host.clock.now = tickCount;
            Start();
            app.first->SetUpdatePeriod(25);
            driver.Stall(c.gap);
            EXPECT_EQ(app.first->updates, c.updates);
            EXPECT_EQ(app.first->renders, c.renders);
            // However many steps are caught up, the picture is drawn once.
            EXPECT_EQ(app.first->frames, 1);
            driver.Close();
        }
    }
}

TEST_F(Tick, APeriodChangedInAStepCountsAtOnce)
{
    Start();
    app.first->onUpdate = [&] { app.first->SetUpdatePeriod(10); };
    driver.Stall(200);
    // One step under the old period, then ten of 10 ms within the same stall.
    EXPECT_EQ(app.first->updates, 1 + 10);
}

TEST_F(Tick, AClearedClockDropsTheTimeOfALongLoad)
{
    Start();
    app.first->onUpdate = [&] {
        if (app.first->updates == 1) {
            // Plays a long load inside the update. Without the cleared clock these 1500 ms would
            // be made up in further steps.
            host.clock.now += 1500;
            app.first->ClearUpdateClock();
        }
    };
    driver.Stall(500);
    EXPECT_EQ(app.first->updates, 2);
}

TEST_F(Tick, ASwitchInsideUpdateEndsTheStepsOfTheOldScreen)
{
    Start();
    // Held across the switch, to check below that the old screen no longer counts the key as held.
    driver.Press(KeyDown);
    app.TakeLog();
    // The odd spelling shows that screen names are matched without regard to case.
    app.first->onUpdate = [&] { app.first->GetManager()->SwitchScreen("sEcOnD", 7); };
    driver.Stall(1000);

    EXPECT_EQ(app.TakeLog(), (Lines{"First: leave", "Second: enter 7"}));
    EXPECT_EQ(app.first->updates, 1);
    EXPECT_EQ(app.first->renders + app.first->frames, 0);
    EXPECT_EQ(app.second->updates, 0);
    EXPECT_EQ(app.second->frames, 1);
    EXPECT_FALSE(app.first->IsKeyHeld(GameKey::Down));
}

TEST_F(Tick, AScreenCanBeSwitchedToItselfButNotToAnUnknownName)
{
    Start();
    CScreenManager& manager = *app.first->GetManager();
    EXPECT_FALSE(manager.SwitchScreen("Firs", 1));
    EXPECT_TRUE(manager.SwitchScreen("First", 2));
    // The lines are there without another turn, so the switch is done inside the call, and the
    // refused name has left no trace.
    EXPECT_EQ(app.TakeLog(), (Lines{"First: leave", "First: enter 2"}));
}

TEST_F(Tick, Every200thFrameRedrawsEverything)
{
    Start();
    RenderFrame();
    app.first->backdrop->color = Green;
    // One frame before the loop and 198 in it make 199, all of which keep the old colour because
    // nothing reports the change.
    for (int32_t frame = 2; frame < 200; ++frame)
        RenderFrame();
    EXPECT_EQ(driver.PixelAt(479, 639), SampleApp::BackdropColor);
    RenderFrame();
    EXPECT_EQ(driver.PixelAt(479, 639), Green);
}

TEST_F(Tick, AScreenIdlesWhenNothingWaitsBeforeTimersAndDuringFloods)
{
    Shell shell(app.AsApplication());
    shell.Start();
    // The first screen does not exist until the shell has run some turns.
    while (!app.first)
        shell.RunTurn();
    const auto runTurns = [&](int32_t turns) {
        const int32_t before = app.first->idles;
        while (turns-- > 0)
            shell.RunTurn();
        return app.first->idles - before;
    };

    EXPECT_EQ(runTurns(3), 0);
    app.first->wantsIdle = true;
    EXPECT_EQ(runTurns(3), 3);

    host.clock.now += 100;
    const int32_t updates = app.first->updates;
    // The turn that carries out the due update still idles.
    EXPECT_EQ(runTurns(1), 1);
    EXPECT_EQ(app.first->updates, updates + 1);

    for (int32_t i = 0; i < 150; ++i)
        host.messages.Post({MessageId::StylusMove});
    // The flood holds off idling for 101 turns, but the next turn idles although messages are
    // still waiting.
    EXPECT_EQ(runTurns(101), 0);
    EXPECT_EQ(runTurns(1), 1);

    PostCloseMessage();
    while (shell.IsRunning())
        shell.RunTurn();
}

}  // namespace

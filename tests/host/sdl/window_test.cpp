/*
 * Runs a sample application in the real window, in a child process on a virtual desktop, and
 * observes it from outside. The application appends its events to a file, which Logs compares and
 * empties; colors are read from the server's screen. Input comes through xdotool or as datagrams
 * to the game's socket. Tests that act on a game first wait for its "enter" line.
 */
#include "host/sdl/sdl_host.h"
#include "platform/win32/ce/shell.h"
#include "tests/host/sdl/virtual_desktop.h"
#include "tests/support/frames.h"
#include "tests/support/sample_app.h"
#include "tools/formats/byte_writer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

const std::string GameWindow = "search --name 'Quillmoor - Vesperon2' ";

constexpr Point WindowCorner = VirtualDesktop::PlaceOf({0, 0});

// Three words of 32 bits, the last of them zero, so a complete message has 12 bytes.
Bytes Datagram(uint32_t message, uint32_t first)
{
    return ByteWriter().U32(message).U32(first).U32(0).Result();
}

class DesktopWindow : public testing::Test {
protected:
    // The host is opened after the fork, so a game shares no SDL state with the test or with
    // another game. The file is opened anew for each line, which puts the line on disk at once.
    // Without a host the exit code is 1.
    ChildProcess StartGame()
    {
        return ChildProcess([this] {
            const std::unique_ptr<Host> host = OpenSdlHost();
            SampleApp app;
            app.onLog = [this](const std::string& line) {
                std::ofstream(desktop.PathOf("events"), std::ios::app) << line << '\n';
            };
            return host ? WinMain(app.AsApplication()) : EXIT_FAILURE;
        });
    }

    // Waits for exactly these lines, and then starts a new log.
    testing::AssertionResult Logs(const std::string& lines)
    {
        // The whole file must match, so an event too many fails as surely as a missing one.
        if (!Eventually([&] { return desktop.ReadFile("events") == lines; }))
            return testing::AssertionFailure() << desktop.ReadFile("events");
        desktop.WriteFile("events", "");
        return testing::AssertionSuccess();
    }

    bool Shows(Point onDesktop, Pixel color)
    {
        return Eventually([&] { return desktop.PixelAt(onDesktop.x, onDesktop.y) == color; });
    }

    bool ShowsBackdrop() { return Shows(WindowCorner, SampleApp::BackdropColor); }

    VirtualDesktop desktop;
};

TEST_F(DesktopWindow, ShowsLayersAndTakesKeysAndClicks)
{
    ChildProcess game = StartGame();
    ASSERT_TRUE(Logs("First: enter 0\n"));
    ASSERT_TRUE(ShowsBackdrop());
    // An offset of 151 on the desktop is 100 in the picture, and 148 is 98, so the marker's left
    // edge lies between them.
    EXPECT_TRUE(Shows({280 + 151, 32 + 301}, SampleApp::MarkerColor));
    EXPECT_EQ(desktop.PixelAt(280 + 148, 32 + 301), SampleApp::BackdropColor);

    ASSERT_TRUE(desktop.Act("mousemove 500 500 key Left key 1 key r key F5 keydown Return sleep 1 keyup Return"));
    // Code 1 is the press and 2 the release. Return is held for a second and still gives one
    // press, so repeats are not passed on.
    EXPECT_TRUE(Logs("First: key 1 0 37\nFirst: key 2 0 37\nFirst: key 1 8 193\nFirst: key 2 8 193\n"
                     "First: key 1 7 197\nFirst: key 2 7 197\nFirst: key 1 6 13\nFirst: key 2 6 13\n"));

    // The desktop's 730, 782 is 300, 500 in the picture, as (730 - 280) / 1.5 = 300. The right
    // button and the move after the release must leave no line.
    ASSERT_TRUE(desktop.Act("mousemove 730 782 click 3 mousedown 1 mousemove 733 785 mouseup 1 mousemove 600 600"));
    EXPECT_TRUE(Logs("First: stylus 4 300 500\nFirst: stylus 3 302 502\nFirst: stylus 5 302 502\n"));
    EXPECT_TRUE(Shows({740, 790}, SampleApp::MarkerColor));

    // At 880 x 640 the picture is 1:1, with 200 black pixels on either side.
    ASSERT_TRUE(desktop.Act(GameWindow + "windowsize 880 640"));
    EXPECT_TRUE(Shows({280 + 200 + 300, 32 + 500}, SampleApp::MarkerColor));
    EXPECT_TRUE(Shows({280 + 199, 32}, 0));
    // This is 190 pixels left of the picture, in the black border, and x is held at 0.
    ASSERT_TRUE(desktop.Act("mousemove 290 132 click 1"));
    EXPECT_TRUE(Logs("First: stylus 4 0 100\nFirst: stylus 5 0 100\n"));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
}

TEST_F(DesktopWindow, ASecondStartRaisesTheFirstAndEnds)
{
    ChildProcess game = StartGame();
    ASSERT_TRUE(Logs("First: enter 0\n"));
    ASSERT_TRUE(ShowsBackdrop());

    // The logo has the color of its background, so the window is green all over and hides the
    // game's corner until the game is raised.
    const ChildProcess cover({"xlogo", "-geometry", "400x400+0+0", "-bg", "#00ff00", "-fg", "#00ff00"});
    ASSERT_TRUE(Shows(WindowCorner, Green));
    EXPECT_EQ(StartGame().Wait(), 0);
    EXPECT_TRUE(ShowsBackdrop());
    EXPECT_EQ(desktop.ReadFile("events").find("enter"), std::string::npos);
}

TEST_F(DesktopWindow, TheGameIsSuspendedWhileAnotherWindowHasTheFocus)
{
    ChildProcess game = StartGame();
    ASSERT_TRUE(Logs("First: enter 0\n"));

    const ChildProcess other({"xlogo"});
    ASSERT_TRUE(desktop.Act("search --sync --onlyvisible --name xlogo windowfocus"));
    EXPECT_TRUE(Logs("deactivate\n"));
    ASSERT_TRUE(desktop.Act(GameWindow + "windowfocus"));
    EXPECT_TRUE(Logs("activate\n"));
}

TEST_F(DesktopWindow, OtherProgramsRestartAndCloseItThroughTheSocket)
{
    namespace fs = std::filesystem;
    {
        // SIGKILL leaves the game no chance to tidy up, so the next start has to cope with what it
        // left. The block makes sure that it is gone by then.
        ChildProcess killed = StartGame();
        ASSERT_TRUE(Logs("First: enter 0\n"));
        killed.Signal(SIGKILL);
    }
    ChildProcess game = StartGame();
    ASSERT_TRUE(Logs("First: enter 0\n"));
    EXPECT_EQ(fs::status(desktop.SocketPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const Bytes close = Datagram(11025, 3);
    // The first three must be ignored: one too short, one a byte too long, and one with another
    // message. The restart comes last because datagrams arrive in order, so its log lines show
    // that the others had no effect.
    ASSERT_TRUE(desktop.SendDatagram(std::span(close).first(8)));
    ASSERT_TRUE(desktop.SendDatagram(ByteWriter().Append(close).U8(0).Result()));
    ASSERT_TRUE(desktop.SendDatagram(Datagram(static_cast<uint32_t>(MessageId::Quit), 0)));
    ASSERT_TRUE(desktop.SendDatagram(Datagram(11025, 2)));
    EXPECT_TRUE(Logs("First: leave\nFirst: enter 0\n"));

    ASSERT_TRUE(desktop.SendDatagram(close));
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_TRUE(Logs("First: leave\n"));
    EXPECT_FALSE(fs::exists(desktop.SocketPath()));
}

TEST_F(DesktopWindow, WithoutADisplayTheGameDoesNotRunUnseen)
{
    // The desktop fixture has set two of these, and any of them could lead SDL to a driver. With
    // none, opening the host must fail, which StartGame turns into exit code 1.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_EQ(StartGame().Wait(), 1);
}

}  // namespace

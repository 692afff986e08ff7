/*
 * Runs the program in guarded steps. Start prepares the static file system and opens the window;
 * each turn then hands one message to the window, gives the screen an idle call, or does both.
 * Whether mainWindow holds a value is the running state: a fatal error, a refusal or a close
 * without restart leaves it empty, and that ends the loop.
 */
#include "platform/win32/ce/shell.h"

#include "engine/base/fatal.h"
#include "engine/files/file_system.h"
#include "engine/screens/screen_manager.h"
#include "host/dialogs.h"
#include "host/display_device.h"
#include "host/host.h"
#include "host/message_queue.h"
#include "host/single_instance.h"
#include "host/system_info.h"

#include <new>

namespace {

constexpr WindowIdentity Identity{"Lumenrix", WindowTitle};
constexpr int32_t InitialWindowSize = 10;  // until the first timer
constexpr int32_t Portrait = 0;
constexpr uint32_t RequiredMemory = 0x600000;
constexpr int32_t MaxMessagesBetweenIdles = 100;

constexpr std::string_view LandscapeRefusal =
    "This application can only run in Portrait mode, please change your screen orientation and try again.";
constexpr std::string_view MemoryRefusal = "You need at least 6 MB of free RAM to run this game. Please free up some "
                                           "memory or adjust memory settings and try again.";

// The exit travels as an exception, which RunGuarded turns into the exit code.
[[noreturn]] void Refuse(std::string_view reason)
{
    g_Host->GetDialogs().ShowMessageBox(reason, WindowTitle, BoxIcon::Warning);
    throw FatalExit{};
}

}  // namespace

int WinMain(Application application)
{
    Shell shell(std::move(application));
    shell.Start();
    while (shell.IsRunning())
        shell.RunTurn();
    return shell.GetExitCode();
}

void Shell::Start()
{
    RunGuarded(&Shell::StartUp);
}

void Shell::RunTurn()
{
    RunGuarded(&Shell::Turn);
}

// However the program comes to its end, it leaves the device as it found it.
void Shell::RunGuarded(void (Shell::*step)())
{
    // Two levels, because a catch clause doesn't cover its neighbour: a FatalExit thrown while the
    // lack of memory is reported still reaches the outer handler.
    try {
        try {
            (this->*step)();
        } catch (const std::bad_alloc&) {
            ReportOutOfMemory(MemorySite::Allocation);
        }
    } catch (const FatalExit& fatal) {
        exitCode = fatal.exitCode;
        // A step that failed inside OpenWindow may have made no window yet.
        if (mainWindow)
            mainWindow->Abandon();
        mainWindow.reset();
    }

    if (!IsRunning()) {
        // CloseWindow may have done this already; the second call then does nothing, since the
        // saved value is gone.
        RestoreDisplayOrientation();
        g_StaticFileSystem.reset();
    }
}

void Shell::StartUp()
{
    g_StaticFileSystem = std::make_unique<CFileSystem>();
    MemRestore();
    OpenWindow();
}

// Opens none if the game is running already.
void Shell::OpenWindow()
{
    // Comes first because it turns the display to portrait. The check below then refuses only
    // screens that are still wider than high: 320 by 240 is refused, 240 by 240 passes.
    SaveOrientation();

    SystemInfo& system = g_Host->GetSystemInfo();
    const ScreenSize screen = system.GetScreenSize();
    if (screen.width > screen.height)
        Refuse(LandscapeRefusal);

    SingleInstance& instance = g_Host->GetSingleInstance();
    if (!instance.Acquire(WindowTitle)) {
        instance.RaiseOther(Identity);
        // With no window made, IsRunning is false, and the program ends with exit code 0.
        return;
    }

    if (system.AvailableMemory() < RequiredMemory)
        Refuse(MemoryRefusal);

    // After a restart, the flag and the queue may hold leftovers of the previous window. The queue
    // is emptied before Create, so that nothing posted during creation is lost.
    g_Suspended = false;
    g_Host->GetMessages().Clear();
    mainWindow.emplace(application, DetectDeviceModel(system.OemText()));
    g_Host->GetWindow().Create(Identity, InitialWindowSize, InitialWindowSize);
}

void Shell::Turn()
{
    if (IdleInsteadOfMessage())
        return;

    const Message message = g_Host->GetMessages().Get();
    if (message.id == MessageId::Quit)
        CloseWindow();
    else
        mainWindow->WndProc(message);
}

// A screen that wants to idle does so whenever nothing waits, before each timer message, and now and then in a flood
// of other messages.
bool Shell::IdleInsteadOfMessage()
{
    if (!g_CurrentScreen || !g_CurrentScreen->WantsIdle()) {
        messagesSinceIdle = 0;
        return false;
    }

    std::optional<Message> next;
    // Past the limit the queue isn't looked at, so next stays empty and the screen idles. Counting
    // from 0, that lets 101 messages through before a forced idle.
    if (messagesSinceIdle <= MaxMessagesBetweenIdles)
        next = g_Host->GetMessages().Peek();

    if (next && next->id != MessageId::Timer) {
        ++messagesSinceIdle;
    } else {
        messagesSinceIdle = 0;
        g_CurrentScreen->Idle();
    }
    // A timer message gets both: the screen has just idled, and false lets Turn handle the message
    // as well.
    return !next;
}

void Shell::CloseWindow()
{
    // Read before the window is destroyed. The orientation is put back before OpenWindow saves it
    // again, or portrait would be saved as the device's own setting.
    const bool restart = mainWindow->RestartRequested();
    mainWindow.reset();
    RestoreDisplayOrientation();
    if (restart)
        OpenWindow();
}

void Shell::SaveOrientation()
{
    DisplayDevice& display = g_Host->GetDisplay();
    savedOrientation = display.GetOrientation();
    if (savedOrientation)
        display.SetOrientation(Portrait);
}

void Shell::RestoreDisplayOrientation()
{
    if (savedOrientation)
        g_Host->GetDisplay().SetOrientation(*savedOrientation);
    savedOrientation.reset();
}

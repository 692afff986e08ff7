/*
 * Turns window messages into calls on the game: WndProc picks a handler by message id, and the
 * handlers reach the game through g_CurrentScreen, which may be null and is checked before each
 * use. Timers drive the work: one starts the application, one ticks it, and a slow one claims the
 * whole screen again. Focus messages flip g_Suspended, which stops timer work while the game is in
 * the background. Closing goes through Close, Destroy and Quit, and the last of these is left to
 * the shell's loop.
 */
#include "platform/win32/ce/main_window.h"

#include "engine/base/fatal.h"
#include "engine/screens/screen_manager.h"
#include "host/dialogs.h"
#include "host/host.h"
#include "host/message_queue.h"
#include "host/system_info.h"
#include "host/window.h"
#include "platform/win32/ce/lxsurface_wince.h"

#include <fmt/core.h>

namespace {

struct Timer {
    uint32_t id;
    int32_t period;  // milliseconds
};

// Not killed in any handler, so it comes back every 5 seconds; besides claiming the screen, it
// ticks the game like TickTimer.
constexpr Timer FullScreenTimer{2, 5000};
constexpr Timer StartTimer{3, 100};
constexpr Timer TickTimer{275, 5};

constexpr uint32_t HideTaskBar = 0x02;
constexpr uint32_t HideInputPanelButton = 0x08;
constexpr uint32_t HideStartIcon = 0x20;
constexpr uint32_t AllSystemBars = HideTaskBar | HideInputPanelButton | HideStartIcon;

constexpr ScreenSize ResumedSize{240, 320};

// The arguments with which these two messages concern the game.
constexpr Message InputMethodReturned{MessageId::InputMethodContext, 1, 0xC000000F};
constexpr Message ShowRequest{MessageId::ShowWindow, 55555, 513};

enum class PcAction { Restart, Close, Ignore, Refuse };

// The caller narrows the message argument to 16 bits, so 0x10003 arrives as 3 and closes the game.
PcAction ActionOf(int16_t command)
{
    switch (command) {
    case 1:
    case 2:
    case 4: return PcAction::Restart;
    case 3: return PcAction::Close;
    case 5: return PcAction::Ignore;
    default: return PcAction::Refuse;
    }
}

// The id is left out because WndProc has already chosen the handler by it.
bool HasArgumentsOf(const Message& message, const Message& expected)
{
    return message.first == expected.first && message.second == expected.second;
}

void LogNotification(const Message& message)
{
    const Notification& note = message.notification;
    DebugOutput(fmt::format("WM_NOTIFY (ctl: {:08x}), code: {:08x}, from: {:08x}, {:08x}\n", message.first, note.code,
                            note.senderWindow, note.senderId));
}

}  // namespace

// Keeps a reference to the application, so its owner has to outlive the window.
MainWindow::MainWindow(const Application& application, DeviceModel deviceModel)
    : application(application), deviceModel(deviceModel), window(g_Host->GetWindow()), messages(g_Host->GetMessages())
{}

void MainWindow::WndProc(const Message& message)
{
    switch (message.id) {
    case MessageId::Create: OnCreate(); break;
    case MessageId::Timer: OnTimer(message.first); break;
    case MessageId::KeyDown: OnKey(KeyEvent::Down, message); break;
    case MessageId::KeyUp: OnKey(KeyEvent::Up, message); break;
    case MessageId::StylusMove: OnStylus(StylusEvent::Move, message); break;
    case MessageId::StylusDown: OnStylus(StylusEvent::Down, message); break;
    case MessageId::StylusUp: OnStylus(StylusEvent::Up, message); break;
    case MessageId::FocusLost: OnFocusLost(); break;
    case MessageId::FocusGained: OnFocusGained(); break;
    case MessageId::Paint: OnPaint(); break;
    case MessageId::EraseBackground:
        if (g_CurrentScreen)
            g_CurrentScreen->GetGrid().AddAll();
        break;
    case MessageId::Notify: LogNotification(message); break;
    case MessageId::InputMethodContext: OnInputMethodContext(message); break;
    case MessageId::BringToFront:
        window.BringToFront();
        window.TakeFocus();
        break;
    case MessageId::ShowWindow: OnShowRequest(message); break;
    case MessageId::PcCommand: OnPcCommand(message); break;
    case MessageId::Close: OnClose(); break;
    // The shell's loop takes Quit out itself and destroys this object then, so Quit has no case
    // here.
    case MessageId::Destroy: messages.Post({MessageId::Quit}); break;
    default: break;
    }
}

void MainWindow::OnCreate()
{
    // The application isn't created here but on StartTimer, through the message loop.
    messages.SetTimer(FullScreenTimer.id, FullScreenTimer.period);
    window.OpenButtonInput(true);
    messages.SetTimer(StartTimer.id, StartTimer.period);
}

void MainWindow::OnTimer(uint32_t id)
{
    MemRestoreIfRelieved();
    // StartTimer is killed only past this check. If focus is lost before the start, it keeps
    // firing, and the application is created after the game resumes.
    if (g_Suspended)
        return;

    if (id == FullScreenTimer.id || id == StartTimer.id)
        TakeWholeScreen();

    if (id == StartTimer.id) {
        // Killed first, so that the start can't happen twice. Ticks are asked for only once
        // InitResources has returned.
        messages.KillTimer(StartTimer.id);
        InitResources(application);
        messages.SetTimer(TickTimer.id, TickTimer.period);
    } else {
        TickScreen();
        MemRestoreIfRelieved();
    }
}

void MainWindow::TakeWholeScreen()
{
    // Asked for anew each time, so a changed screen size is picked up by the next call. This is
    // also what enlarges the tiny window that the shell creates.
    const ScreenSize screen = g_Host->GetSystemInfo().GetScreenSize();
    window.SetSize(screen.width, screen.height);
    window.HideSystemBars(AllSystemBars);
    window.TakeFocus();
}

void MainWindow::OnKey(KeyEvent event, const Message& message)
{
    MemRestoreIfRelieved();
    // An empty result means that the key is dropped.
    const auto virtualKey = RemapDeviceKey(deviceModel, event, static_cast<int32_t>(message.first), message.second);
    if (!virtualKey || !g_CurrentScreen)
        return;

    const GameKey key = TranslateKey(*virtualKey);
    // The state is set first, so that the screen's OnKey already finds this key down or up.
    g_CurrentScreen->SetKeyState(event, key);
    g_CurrentScreen->OnKey(event, key, *virtualKey);
}

void MainWindow::OnStylus(StylusEvent event, const Message& message)
{
    MemRestoreIfRelieved();
    // Both coordinates share one argument, x in the low half and y in the high one: 0x00500028
    // gives x = 40 and y = 80. The casts keep them unsigned, so 0xFFFF reaches
    // TransformStylusPoint as 65535 and not as -1.
    int32_t x = static_cast<uint16_t>(message.second);
    int32_t y = static_cast<uint16_t>(message.second >> 16);
    TransformStylusPoint(x, y);

    // Capture starts with the press and ends with the release, whether or not there is a screen,
    // so losing the screen in between doesn't leave it on.
    if (event != StylusEvent::Move)
        window.CaptureStylus(event == StylusEvent::Down);
    if (g_CurrentScreen)
        g_CurrentScreen->OnStylus(event, x, y);
}

void MainWindow::OnFocusLost()
{
    // Done before the check, so it happens on a repeated loss of focus too, while OnDeactivate
    // runs once for each suspension.
    window.OpenButtonInput(false);
    if (g_Suspended)
        return;

    g_Suspended = true;
    if (g_CurrentScreen)
        g_CurrentScreen->GetManager()->OnDeactivate();
}

void MainWindow::OnFocusGained()
{
    window.OpenButtonInput(true);
    // Focus gained without an earlier loss has nothing to resume.
    if (!g_Suspended)
        return;

    // The screen is activated while g_Suspended is still set; timers do their work again only
    // after it is cleared.
    if (g_CurrentScreen)
        g_CurrentScreen->GetManager()->OnActivate();
    g_Suspended = false;
    window.Show();
    window.SetSize(ResumedSize.width, ResumedSize.height);
    window.HideSystemBars(AllSystemBars);
    if (g_CurrentScreen)
        g_CurrentScreen->InvalidateFirstGroup();
}

void MainWindow::OnPaint()
{
    if (g_CurrentScreen && g_CurrentScreen->InvalidateFirstGroup())
        g_CurrentScreen->GetDisplay().InvalidateDisplay();
    else
        window.FillBlack();
}

void MainWindow::OnInputMethodContext(const Message& message)
{
    if (!HasArgumentsOf(message, InputMethodReturned))
        return;

    window.BringToFront();
    TakeWholeScreen();
    RenderFrame();
}

void MainWindow::OnShowRequest(const Message& message)
{
    if (!HasArgumentsOf(message, ShowRequest))
        return;

    window.Show();
    window.BringToFront();
}

void MainWindow::OnPcCommand(const Message& message)
{
    switch (ActionOf(static_cast<int16_t>(message.first))) {
    case PcAction::Restart:
        // Only noted here: the shell reads it through RestartRequested when Quit arrives, just
        // before it destroys this object.
        restart = true;
        PostCloseMessage();
        break;
    case PcAction::Close: PostCloseMessage(); break;
    case PcAction::Ignore: break;
    case PcAction::Refuse:
        g_Host->GetDialogs().ShowMessageBox("Unsupported PC command!", WindowTitle, BoxIcon::None);
        break;
    }
}

void MainWindow::OnClose()
{
    // The application is destroyed while g_CurrentScreen is still set, so it can still use its
    // screen. The pointer is cleared before the window goes, so that later messages find no
    // screen.
    ShutdownResources(application);
    g_CurrentScreen = nullptr;
    window.Destroy();
    window.OpenButtonInput(false);
}

void MainWindow::Abandon()
{
    // Cleared ahead of OnClose, unlike in a normal close, so that the application's destroy finds
    // no current screen to work on.
    g_CurrentScreen = nullptr;
    OnClose();
}

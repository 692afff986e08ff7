/*
 * Holds the current screen and drives it: a tick runs the steps that are due, and a frame follows
 * if there were any. Drawing, ticking and the clock reset all go through one global pointer and do
 * nothing while it is null. A frame runs from PreDraw through the groups and the presentation to
 * PostDraw.
 */
#include "engine/screens/screen_manager.h"

#include "engine/base/strings.h"
#include "engine/graphics/display.h"
#include "host/clock.h"
#include "host/host.h"
#include "host/message_queue.h"

CScreen* g_CurrentScreen = nullptr;

namespace {

constexpr uint32_t FramesPerFullRedraw = 200;

}  // namespace

CScreenManager::~CScreenManager()
{
    // A current screen that belongs to another manager is left alone.
    if (screens.IndexOf(g_CurrentScreen) >= 0)
        g_CurrentScreen = nullptr;
}

CScreen* CScreenManager::FindScreen(std::string_view name) const
{
    return screens.Find([name](const CScreen& screen) { return EqualsNoCase(screen.GetName(), name); });
}

bool CScreenManager::SwitchScreen(std::string_view name, int32_t argument)
{
    CScreen* next = FindScreen(name);
    if (!next)
        return false;

    if (CScreen* previous = g_CurrentScreen) {
        previous->Leave();

        // The keys that are down now will be released on the next screen.
        if (previous != next)
            previous->heldKeys = 0;
    }
    g_CurrentScreen = next;
    next->Enter(argument);
    // Comes after Enter, so that the time spent loading there is not made up in steps.
    ResetScreenClock();
    return true;
}

void CScreenManager::Quit()
{
    PostCloseMessage();
}

void CScreenManager::Shutdown()
{
    if (g_CurrentScreen)
        g_CurrentScreen->Leave();
    // Cleared before the deletion, so that the pointer does not lead to a deleted screen.
    g_CurrentScreen = nullptr;
    screens.DeleteAll();
}

void PostCloseMessage()
{
    g_Host->GetMessages().Post({MessageId::Close});
}

void TickScreen()
{
    if (g_CurrentScreen && g_CurrentScreen->RunDueSteps(g_Host->GetClock().GetTickCount()))
        RenderFrame();
}

void RenderFrame()
{
    if (!g_CurrentScreen)
        return;

    CScreen& screen = *g_CurrentScreen;
    // The count belongs to the manager and runs on across switches, so frames 200, 400 and so on
    // are drawn in full whichever screen is current.
    const uint32_t frame = ++screen.GetManager()->frameCounter;
    screen.PreDraw();
    if (frame % FramesPerFullRedraw == 0) {
        screen.GetGrid().AddAll();
        screen.InvalidateFirstGroup();
    }

    Display& display = screen.GetDisplay();
    screen.RenderGroups(display.GetDrawTarget());
    display.EndPaint(screen.GetGrid());
    screen.ResetGroupRegions();
    screen.PostDraw();
}

void ResetScreenClock()
{
    if (g_CurrentScreen)
        g_CurrentScreen->RestartClocks(g_Host->GetClock().GetTickCount());
}

/*
 * Holds a screen's layer groups, runs its update and render steps when they are due and records
 * which keys are held. The groups made here share the screen's one grid, which spans the display's
 * clip rectangle. The caller supplies the time: RunDueSteps catches up to it, and RestartClocks
 * starts both clocks afresh from it.
 */
#include "engine/screens/screen.h"

#include "engine/graphics/display.h"
#include "engine/graphics/layer_group.h"
#include "engine/screens/screen_manager.h"

CScreen::CScreen(Display& display, std::string_view name) : name(name), display(display)
{
    grid.Reset(display.GetDrawTarget().clip);
    grid.AddAll();
}

CScreen::~CScreen() = default;

CLayerGroup* CScreen::CreateLayerGroup()
{
    const Rect area = display.GetDrawTarget().clip;
    return CreateLayerGroupAt(0, 0, area.Width(), area.Height(), 0);
}

CLayerGroup* CScreen::CreateLayerGroupAt(int32_t x, int32_t y, int32_t width, int32_t height, int32_t z)
{
    return &groups.Insert(std::make_unique<CLayerGroup>(Rect::FromSize(x, y, width, height), &grid), z);
}

void CScreen::DeleteLayerGroup(CLayerGroup* group)
{
    groups.Remove(group);
}

void CScreen::RenderGroups(const DrawTarget& target)
{
    for (const auto& entry : groups)
        entry.item->Render(target);
}

void CScreen::ResetGroupRegions()
{
    for (const auto& entry : groups)
        entry.item->ResetRegion();
}

bool CScreen::InvalidateFirstGroup()
{
    if (groups.IsEmpty())
        return false;

    groups.At(0).InvalidateAll();
    return true;
}

bool CScreen::RunDueSteps(uint32_t now)
{
    // Both results are stored before they are joined, since || on the calls themselves would skip
    // rendering after an update.
    const bool updated = RunSteps(updateClock, updatePeriod, &CScreen::Update, now);
    // The render clock is used even when an update has switched screens, so a step must not
    // destroy this screen.
    const bool rendered = RunSteps(renderClock, renderPeriod, &CScreen::Render, now);
    return updated || rendered;
}

// A step may change the period, which counts at once, or switch to another screen, after which this one gets no more.
bool CScreen::RunSteps(StepClock& clock, const int32_t& period, void (CScreen::*step)(), uint32_t now)
{
    clock.DropStaleBacklog(now, period);

    bool stepped = false;
    while (g_CurrentScreen == this && clock.TakeStep(now, period)) {
        MemRestoreIfRelieved();
        (this->*step)();
        stepped = true;
    }
    return stepped;
}

void CScreen::RestartClocks(uint32_t now)
{
    updateClock.Restart(now);
    renderClock.Restart(now);
}

void CScreen::SetKeyState(KeyEvent event, GameKey key)
{
    // For a key without a bit KeyBit gives 0, and neither branch changes heldKeys. Backspace, 15,
    // has bit 15, while key 24 has bit 22.
    if (event == KeyEvent::Down)
        heldKeys |= KeyBit(key);
    else
        heldKeys &= ~KeyBit(key);
}

#pragma once

#include "engine/base/memory.h"
#include "engine/base/z_order_list.h"
#include "engine/graphics/dirty_grid.h"
#include "engine/screens/input.h"
#include "engine/screens/step_clock.h"

#include <string>
#include <string_view>

class CLayerGroup;
class CScreenManager;
class Display;
struct DrawTarget;

// One state of the whole game, such as the menu or the battle. While it is current it receives the clock steps, the
// frame hooks, the keys and the stylus. It owns the layer groups that make up its picture; its manager owns it.
class CScreen : public Pooled {
public:
    CScreen(Display& display, std::string_view name);
    CScreen(const CScreen&) = delete;
    CScreen& operator=(const CScreen&) = delete;
    virtual ~CScreen();

    virtual void Enter(int32_t /*argument*/) {}
    virtual void Leave() {}
    virtual void BuildScene() {}
    virtual void TearDownScene() {}
    virtual void PreDraw() {}
    virtual void PostDraw() {}
    virtual void Update() {}
    virtual void Render() {}
    virtual void Idle() {}

    // Both tell whether the event was taken. The point is in pixels of the display.
    virtual bool OnStylus(StylusEvent /*event*/, int32_t /*x*/, int32_t /*y*/) { return false; }
    virtual bool OnKey(KeyEvent /*event*/, GameKey /*key*/, int32_t /*virtualKey*/) { return false; }

    CLayerGroup* CreateLayerGroup();  // the whole display, at z 0
    CLayerGroup* CreateLayerGroupAt(int32_t x, int32_t y, int32_t width, int32_t height, int32_t z);
    void DeleteLayerGroup(CLayerGroup* group);
    void RenderGroups(const DrawTarget& target);
    void ResetGroupRegions();

    // Has the lowest group drawn again in the next frame. False if there is no group.
    bool InvalidateFirstGroup();

    // Runs the update steps and then the render steps that are due. True if there was any, so that a frame is due.
    bool RunDueSteps(uint32_t now);
    void RestartClocks(uint32_t now);

    // Drops the update steps missed so far, as after a long load.
    void ClearUpdateClock() { updateClock.Unset(); }

    void SetUpdatePeriod(int32_t milliseconds) { updatePeriod = milliseconds; }
    int32_t GetUpdatePeriod() const { return updatePeriod; }

    void SetKeyState(KeyEvent event, GameKey key);
    uint32_t GetHeldKeys() const { return heldKeys; }
    bool IsKeyHeld(GameKey key) const { return (heldKeys & KeyBit(key)) != 0; }

    bool WantsIdle() const { return wantsIdle; }
    const std::string& GetName() const { return name; }
    CScreenManager* GetManager() const { return manager; }
    Display& GetDisplay() const { return display; }
    CDirtyGrid& GetGrid() { return grid; }

protected:
    int32_t updatePeriod = 100;  // milliseconds, above 0
    int32_t renderPeriod = 100;
    bool wantsIdle = false;  // Idle is called whenever no message waits

private:
    friend class CScreenManager;

    bool RunSteps(StepClock& clock, const int32_t& period, void (CScreen::*step)(), uint32_t now);

    std::string name;
    Display& display;
    CScreenManager* manager = nullptr;
    CDirtyGrid grid;
    ZOrderList<CLayerGroup> groups;
    uint32_t heldKeys = 0;
    StepClock updateClock;
    StepClock renderClock;
};

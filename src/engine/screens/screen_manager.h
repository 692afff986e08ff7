#pragma once

#include "engine/base/memory.h"
#include "engine/base/ptr_array.h"
#include "engine/screens/screen.h"

#include <memory>
#include <string_view>

// Owns the screens, knows them by name and switches between them. The application object is the one manager.
class CScreenManager : public Pooled {
public:
    virtual ~CScreenManager();

    // The window has lost or regained the focus.
    virtual void OnDeactivate() {}
    virtual void OnActivate() {}

    template <typename Screen>
    Screen* AddScreen(std::unique_ptr<Screen> screen)
    {
        static_cast<CScreen&>(*screen).manager = this;
        return &screens.Append(std::move(screen));
    }

    CScreen* FindScreen(std::string_view name) const;  // in any case

    // Leaves the current screen and enters the named one, which may be the same. False if there is none so named.
    bool SwitchScreen(std::string_view name, int32_t argument);

    // Asks for the window to be closed once the present message has been handled.
    void Quit();

    // Leaves the current screen and deletes all of them.
    void Shutdown();

private:
    friend void RenderFrame();

    PtrArray<CScreen> screens;
    uint32_t frameCounter = 0;
};

// Null before the first switch and after the shutdown.
extern CScreen* g_CurrentScreen;

void PostCloseMessage();

// Runs the steps of the current screen that are due and, if there was any, draws a frame.
void TickScreen();

// Draws and presents a frame of the current screen at once.
void RenderFrame();

// Keeps the current screen from catching up on the time that has passed until now.
void ResetScreenClock();

#pragma once

#include "engine/screens/input.h"
#include "host/message.h"
#include "platform/win32/ce/keys.h"
#include "platform/win32/ce/resources.h"

class MessageQueue;
class Window;

// The game's window from its creation to its close, and what each message does to the game. Its timers bring up the
// application and then tick the current screen, which also gets the keys and the stylus.
class MainWindow {
public:
    MainWindow(const Application& application, DeviceModel deviceModel);

    void WndProc(const Message& message);

    // Lets go of the application in the middle of whatever it was doing. No screen is left, so nothing is saved.
    void Abandon();

    bool RestartRequested() const { return restart; }

private:
    void OnCreate();
    void OnTimer(uint32_t id);
    void OnKey(KeyEvent event, const Message& message);
    void OnStylus(StylusEvent event, const Message& message);
    void OnFocusLost();
    void OnFocusGained();
    void OnPaint();
    void OnInputMethodContext(const Message& message);
    void OnShowRequest(const Message& message);
    void OnPcCommand(const Message& message);
    void OnClose();

    void TakeWholeScreen();

    const Application& application;
    DeviceModel deviceModel;
    Window& window;
    MessageQueue& messages;
    bool restart = false;
};

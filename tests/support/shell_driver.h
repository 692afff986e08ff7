#pragma once

#include "engine/base/rect.h"
#include "engine/graphics/pixel.h"
#include "host/memory/memory_host.h"
#include "platform/win32/ce/shell.h"

#include <vector>

// Plays the part of the person who holds the device: runs the real shell on a memory host, without threads or waiting.
// Each call returns when the shell has handled all that it caused. Only Advance and Stall let time pass.
//
//     BareDevice device;
//     ShellDriver game(device.host, {CreateGameApp, DestroyGameApp});
//     game.Start();
//     game.Hit(KeyEnter);
//     game.Advance(500);
class ShellDriver {
public:
    ShellDriver(MemoryHost& host, Application application) : host(host), shell(std::move(application)) {}
    ~ShellDriver() { Close(); }

    // Runs until the application has been created, or the program has refused to start.
    void Start();

    // Lets time pass with every timer message on time.
    void Advance(int32_t milliseconds);

    // Lets time pass as if the device had been busy: the overdue timers come once, at the end.
    void Stall(int32_t milliseconds);

    // The keys are the device's own codes: a VirtualKey, or an upper-case letter.
    void Press(int32_t key) { Send({MessageId::KeyDown, static_cast<uint32_t>(key)}); }
    void Release(int32_t key) { Send({MessageId::KeyUp, static_cast<uint32_t>(key)}); }
    void Hit(int32_t key);
    void Hold(int32_t key, int32_t milliseconds);

    // On the screen that the memory host starts with, a point is a pixel of the picture.
    void StylusDown(Point at) { Send({MessageId::StylusDown, 0, PackPoint(at.x, at.y)}); }
    void StylusMove(Point to) { Send({MessageId::StylusMove, 0, PackPoint(to.x, to.y)}); }
    void StylusUp(Point at) { Send({MessageId::StylusUp, 0, PackPoint(at.x, at.y)}); }
    void Tap(Point at);
    void Drag(Point from, Point to);

    void SetFocus(bool focused) { Send({focused ? MessageId::FocusGained : MessageId::FocusLost}); }
    void Close() { Send({MessageId::Close}); }
    void Send(const Message& message);

    bool IsRunning() const { return shell.IsRunning(); }
    int ExitCode() const { return shell.GetExitCode(); }

    // What the device shows, row after row.
    std::vector<Pixel> Frame() const { return host.display.Picture(); }
    Pixel PixelAt(int32_t x, int32_t y) const { return host.display.PixelAt(x, y); }

private:
    void HandleWaitingMessages();

    MemoryHost& host;
    Shell shell;
};

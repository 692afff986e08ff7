/*
 * Puts together the devices that the game runs on, from SDL and the desktop. OpenSdlHost sets the
 * hints first, as SDL reads them while it starts video and makes the window, then creates the
 * host, starts video and opens the window. If a step fails, it prints SDL's error and lets the
 * host go, which also shuts SDL down.
 */
#include "host/sdl/sdl_host.h"

#include "host/clock.h"
#include "host/dialogs.h"
#include "host/heap.h"
#include "host/sdl/desktop_info.h"
#include "host/sdl/instance_socket.h"
#include "host/sdl/sdl_messages.h"
#include "host/sdl/sdl_sound_kit.h"
#include "host/sdl/sdl_window.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

struct SdlLibrary {
    ~SdlLibrary() { SDL_Quit(); }
};

struct SdlClock final : Clock {
    uint32_t GetTickCount() override { return SDL_GetTicks(); }
    void Sleep(uint32_t milliseconds) override { SDL_Delay(milliseconds); }
};

class SdlDialogs final : public Dialogs {
public:
    void ShowMessageBox(std::string_view text, std::string_view caption, BoxIcon icon) override
    {
        // SDL wants text that ends in a zero, which a string_view doesn't promise, hence the
        // copies.
        const std::string title(caption);
        const std::string body(text);
        WriteDebugOutput(title + ": " + body + "\n");
        const Uint32 kind = icon == BoxIcon::Warning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
        SDL_ShowSimpleMessageBox(kind, title.c_str(), body.c_str(), nullptr);
    }

    void WriteDebugOutput(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), stderr); }
};

struct SdlHost final : Host {
    Clock& GetClock() override { return clock; }
    Dialogs& GetDialogs() override { return dialogs; }
    DisplayDevice& GetDisplay() override { return window; }
    Heap& GetHeap() override { return heap; }
    MessageQueue& GetMessages() override { return messages; }
    SingleInstance& GetSingleInstance() override { return socket; }
    SoundKit& GetSoundKit() override { return sound; }
    SystemInfo& GetSystemInfo() override { return system; }
    Window& GetWindow() override { return window; }

    // Members are destroyed from the last to the first, so standing here makes SDL_Quit run after
    // the window and the sound are gone.
    SdlLibrary library;
    SdlClock clock;
    SdlDialogs dialogs;
    Heap heap;
    DesktopInfo system;
    InstanceSocket socket;
    SdlSoundKit sound;
    // These two refer to each other. The window doesn't exist yet when the messages are
    // constructed, so their constructor may store the reference but not use it.
    SdlMessages messages{clock, window, socket};
    SdlWindow window{messages};
};

bool HasGraphicsCard()
{
    // F_OK asks only whether the path exists, not whether the device can be opened.
    for (const char* device : {"/dev/dri", "/dev/nvidia0", "/dev/dxg"}) {
        if (access(device, F_OK) == 0)
            return true;
    }
    return false;
}

// The environment overrides each of these.
void SetHints()
{
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Emulated OpenGL is ten times slower than plain copying.
    if (!HasGraphicsCard())
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Left to itself, SDL falls back on a driver that shows nothing.
bool StartVideo()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name is accepted, even one that shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Stored as SDL's own error, so that OpenSdlHost reports it like any other.
        SDL_SetError("no display was found. Start it from a graphical desktop.");
        return false;
    }
    // Keys are read as key events and not as text, and an input method could otherwise keep some
    // of them back.
    SDL_StopTextInput();
    return true;
}

}  // namespace

std::unique_ptr<Host> OpenSdlHost()
{
    SetHints();
    // The members are constructed before SDL_Init, so their constructors can't count on video.
    auto host = std::make_unique<SdlHost>();
    if (StartVideo() && host->window.Open())
        return host;

    std::fprintf(stderr, "The game cannot open its window: %s\n", SDL_GetError());
    return nullptr;
}

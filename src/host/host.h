#pragma once

class Clock;
class Dialogs;
class DisplayDevice;
class Heap;
class MessageQueue;
class SingleInstance;
class SoundKit;
class SystemInfo;
class Window;

// The device that the game runs on, as a set of small services. A host is the current one, `g_Host`, for as long as
// it lives.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    virtual Clock& GetClock() = 0;
    virtual Dialogs& GetDialogs() = 0;
    virtual DisplayDevice& GetDisplay() = 0;
    virtual Heap& GetHeap() = 0;
    virtual MessageQueue& GetMessages() = 0;
    virtual SingleInstance& GetSingleInstance() = 0;
    virtual SoundKit& GetSoundKit() = 0;
    virtual SystemInfo& GetSystemInfo() = 0;
    virtual Window& GetWindow() = 0;

private:
    Host* previous;
};

extern Host* g_Host;

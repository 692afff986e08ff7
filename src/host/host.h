#pragma once

class Clock;
class Dialogs;
class Heap;
class SystemInfo;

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
    virtual Heap& GetHeap() = 0;
    virtual SystemInfo& GetSystemInfo() = 0;

private:
    Host* previous;
};

extern Host* g_Host;

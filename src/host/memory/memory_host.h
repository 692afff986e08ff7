/*
 * Assembles a complete host that needs no real device: time, dialogs, display, heap, sound and
 * window are plain objects in memory. The program reaches them through the Host interface, while
 * the code that drives it sets their public fields beforehand and reads the results afterwards.
 */
#pragma once

#include "host/clock.h"
#include "host/dialogs.h"
#include "host/host.h"
#include "host/memory/memory_display.h"
#include "host/memory/memory_heap.h"
#include "host/memory/memory_sound_kit.h"
#include "host/memory/memory_window.h"
#include "host/single_instance.h"
#include "host/system_info.h"

#include <vector>

// A clock that moves only when the caller advances it or the program sleeps.
struct MemoryClock final : Clock {
    uint32_t GetTickCount() override { return now; }
    // Returns at once and only moves the count, so waiting costs no real time. A loop that polls
    // GetTickCount without sleeping sees no progress unless someone advances `now`.
    void Sleep(uint32_t milliseconds) override { now += milliseconds; }

    uint32_t now = 10'000;
};

// A record of everything that the program had to say.
struct MemoryDialogs final : Dialogs {
    struct Box {
        // Owned copies, since the views passed to ShowMessageBox may end with the call.
        std::string text;
        std::string caption;
        BoxIcon icon;
    };

    void ShowMessageBox(std::string_view text, std::string_view caption, BoxIcon icon) override
    {
        boxes.push_back({std::string(text), std::string(caption), icon});
    }
    void WriteDebugOutput(std::string_view text) override { debugOutput += text; }

    std::vector<Box> boxes;
    std::string debugOutput;
};

struct MemorySystemInfo final : SystemInfo {
    uint32_t AvailableMemory() override { return availableMemory; }
    std::string ProgramFolder() override { return programFolder; }
    ScreenSize GetScreenSize() override { return screenSize; }
    std::u16string OemText() override { return oemText; }

    // 64 << 20 is 67,108,864.
    uint32_t availableMemory = 64 << 20;
    std::string programFolder = ".";
    ScreenSize screenSize{960, 1280};
    std::u16string oemText;
};

struct MemoryInstance final : SingleInstance {
    // The name is ignored; `otherIsRunning` alone decides.
    bool Acquire(std::string_view) override { return !otherIsRunning; }
    void RaiseOther(const WindowIdentity& identity) override { raisedTitle = identity.title; }

    bool otherIsRunning = false;
    std::string raisedTitle;
};

// A whole device in memory. Its parts are open, so that whoever drives it can set and inspect them.
struct MemoryHost final : Host {
    Clock& GetClock() override { return clock; }
    Dialogs& GetDialogs() override { return dialogs; }
    DisplayDevice& GetDisplay() override { return display; }
    Heap& GetHeap() override { return heap; }
    MessageQueue& GetMessages() override { return messages; }
    SingleInstance& GetSingleInstance() override { return instance; }
    SoundKit& GetSoundKit() override { return sound; }
    SystemInfo& GetSystemInfo() override { return system; }
    Window& GetWindow() override { return window; }

    // The order of these members matters. They are built from top to bottom, and `messages` takes
    // the clock and `window` takes the messages, so each must follow what it refers to. The Host
    // constructor has set g_Host before any of them exists, so their constructors must not reach
    // for the services through it.
    MemoryClock clock;
    MemoryDialogs dialogs;
    MemoryDisplay display;
    MemoryHeap heap;
    MemoryMessages messages{clock};
    MemoryInstance instance;
    MemorySoundKit sound;
    MemorySystemInfo system;
    MemoryWindow window{messages};
};

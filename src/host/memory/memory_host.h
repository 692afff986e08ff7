#pragma once

#include "host/clock.h"
#include "host/dialogs.h"
#include "host/host.h"
#include "host/memory/memory_heap.h"
#include "host/system_info.h"

#include <vector>

// A clock that moves only when the caller advances it or the program sleeps.
struct MemoryClock final : Clock {
    uint32_t GetTickCount() override { return now; }
    void Sleep(uint32_t milliseconds) override { now += milliseconds; }

    uint32_t now = 10'000;
};

// A record of everything that the program had to say.
struct MemoryDialogs final : Dialogs {
    struct Box {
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

    uint32_t availableMemory = 64 << 20;
    std::string programFolder = ".";
};

// A whole device in memory. Its parts are open, so that whoever drives it can set and inspect them.
struct MemoryHost final : Host {
    Clock& GetClock() override { return clock; }
    Dialogs& GetDialogs() override { return dialogs; }
    Heap& GetHeap() override { return heap; }
    SystemInfo& GetSystemInfo() override { return system; }

    MemoryClock clock;
    MemoryDialogs dialogs;
    MemoryHeap heap;
    MemorySystemInfo system;
};

#pragma once

#include <string_view>

constexpr std::string_view WindowTitle = "Quillmoor - Vesperon2";

// The end of the program, on its way to the entry point. It is the only exception that the game throws.
struct FatalExit {
    int exitCode = 1;
};

// Set while the window lacks the focus or a fatal report is shown. Timer messages then do nothing.
extern bool g_Suspended;

void DebugOutput(std::string_view text);

// These two replace the error log, show their box and throw FatalExit.
[[noreturn]] void FatalFileError(std::u16string_view fileName);
[[noreturn]] void FatalError(std::string_view sourceFile, int line, std::string_view text, const char* firstDetail,
                             const char* secondDetail);

// The request that the system heap refused twice. The number is shown to the player.
enum class MemorySite { Chunk = 1, FreeStack = 2, ChunkTable = 3, ChunkSizes = 4, Allocation = 5, Resize = 7 };

[[noreturn]] void ReportOutOfMemory(MemorySite site);

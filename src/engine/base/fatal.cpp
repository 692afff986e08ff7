/*
 * Turns fatal conditions into a message box followed by a FatalExit, which unwinds to whoever
 * catches it. File and general errors share Report, which also writes the log, while running out
 * of memory takes its own path and works even without a host.
 */
#include "engine/base/fatal.h"

#include "engine/base/strings.h"
#include "host/dialogs.h"
#include "host/host.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

bool g_Suspended = false;

namespace {

constexpr const char* ErrorLogName = "lumenrix_error.txt";

[[noreturn]] void Report(const std::string& text)
{
    // The temporary stream closes at the end of this statement, so the log is written out before
    // the box opens.
    std::ofstream(ErrorLogName) << text;
    // Set before the box, so that timer messages do nothing while it is open.
    g_Suspended = true;
    g_Host->GetDialogs().ShowMessageBox(text, WindowTitle, BoxIcon::Warning);
    throw FatalExit{};
}

const char* OrNull(const char* detail)
{
    // fmt does not accept a null C string.
    return detail ? detail : "<NULL>";
}

}  // namespace

void DebugOutput(std::string_view text)
{
    if (g_Host)
        g_Host->GetDialogs().WriteDebugOutput(text);
}

void FatalFileError(std::u16string_view fileName)
{
    Report(fmt::format("Failed to open file:\n{}\nexiting application.", ToUtf8(fileName)));
}

void FatalError(std::string_view sourceFile, int line, std::string_view text, const char* firstDetail,
                const char* secondDetail)
{
    Report(fmt::format("In {}:{}\n\n{}\n{}\n{}\n\nexiting application.", sourceFile, line, text, OrNull(firstDetail),
                       OrNull(secondDetail)));
}

void ReportOutOfMemory(MemorySite site)
{
    const int number = static_cast<int>(site);
    if (!g_Host) {
        // Before the host exists, or after it is gone, there is no box to show and nobody to catch the exit. The text
        // is written without taking memory.
        std::fprintf(stderr, "Out of memory #%d\nNot enough memory at %d\n", number, number);
        // Leaves at once, without running static destructors or exit handlers.
        std::_Exit(1);
    }
    // Allocation gives "#5" with a line break, Resize "#7" without one.
    DebugOutput(fmt::format("Out of memory #{}{}", number, site == MemorySite::Resize ? "" : "\n"));
    g_Host->GetDialogs().ShowMessageBox(fmt::format("Not enough memory at {}", number), "Error", BoxIcon::None);
    throw FatalExit{};
}

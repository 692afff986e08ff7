/*
 * Turns a failed script operation into a debug report and a FatalExit exception, so control
 * doesn't come back to the caller.
 */
#include "plugins/script/script_error.h"

#include "engine/base/fatal.h"

#include <fmt/core.h>

void Panic(std::string_view function, std::string_view message, std::string_view sourceFile, int line)
{
    DebugOutput(fmt::format("PANIC {}/{} in file {} line#{}.!!!\n", function, message, sourceFile, line));
    throw FatalExit{};
}

void RunError(std::string_view message)
{
    DebugOutput(fmt::format("Script error: {}\n", message));
    // Print drops text until a restart enables the log, and the restart also clears the previous
    // report.
    RunLog.Restart();
    RunLog.Print("Runerror\n---------------------\n");
    Panic("RunError", RunLog.Text(), "clexec", 532);
}

void CRunLog::Restart()
{
    enabled = true;
    text.clear();
}

void CRunLog::Print(std::string_view message)
{
    if (enabled)
        text += message;
}

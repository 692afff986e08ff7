#include "frontend/settings_file.h"
#include "fuzz/support/harness.h"
#include "tests/support/test_device.h"

#include <cstdlib>

namespace {

constexpr std::string_view FileName = "gamesettings.ini";

std::string LoadAndSave()
{
    SavedState state = ReadSettingsFile();
    if (!state.Pilots.HasIndex(state.ActPilot))
        std::abort();
    state.MayOverwrite = true;  // or every input would be kept
    WriteSettingsFile(state);
    return Device().ReadFile(FileName);
}

}  // namespace

// Whatever the game has saved must come back as it was.
void Exercise(Input input)
{
    Device().WriteFile(FileName, input);
    const std::string saved = LoadAndSave();
    if (LoadAndSave() != saved)
        std::abort();
}

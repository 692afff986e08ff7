/*
 * Writes a script's source into the device's folder, compiles it there and stores the module
 * beside it.
 */
#include "tests/support/script_files.h"

#include "tests/support/temp_folder.h"
#include "tools/compiler/compiler.h"

void WriteScript(const TempFolder& device, std::string_view moduleName, std::string_view source)
{
    // For "test.bin" the source becomes "test.bin.script", so the two files never collide.
    const std::string sourceName = std::string(moduleName) + ".script";
    device.WriteFile(sourceName, source);
    device.WriteFile(moduleName, CompileScript(device.PathOf(sourceName)));
}

void WriteMissionScript(const TempFolder& device, std::string_view moduleName, std::string_view source)
{
    // No line feed follows the include, so the script's line numbers stay unchanged.
    WriteScript(device, moduleName,
                "include \"" VESPERON_ROOT "/data/scripts/host_functions.inc\"; " + std::string(source));
}

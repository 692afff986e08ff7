#pragma once

#include <string_view>

class TempFolder;

// Compiles a script's text into a module file, such as "scripts/test.bin", in a device's folder. The script may
// include files that stand beside the module. A fault in it throws a CompileError.
void WriteScript(const TempFolder& device, std::string_view moduleName, std::string_view source);
// Likewise, with every host function of the game declared.
void WriteMissionScript(const TempFolder& device, std::string_view moduleName, std::string_view source);

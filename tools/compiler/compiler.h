#pragma once

#include "tools/compiler/compile_error.h"
#include "tools/formats/byte_writer.h"

#include <string>

// Compiles a mission script, with the files that it includes, into the bytes of a module named after the file.
// Throws a CompileError at the first fault. docs/scripts.md describes the language.
Bytes CompileScript(const std::string& sourcePath);

#pragma once

#include "tools/makedata/source.h"

// Makes each <font> of the source: its glyph strip, the strip's sprite definition, its characters and its .fnt file.
DataFiles MakeFonts(const Source& source);

#pragma once

#include "tools/makedata/source.h"

// Draws each <svg> of the source into a BMP file, its frames one below the other, and writes the sprite definitions
// that it asks for.
DataFiles MakePictures(const Source& source);

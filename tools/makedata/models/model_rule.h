#pragma once

#include "tools/makedata/source.h"

// Makes each <model> of the source at three levels of detail, with the textures that are painted for each.
DataFiles MakeModels(const Source& source);

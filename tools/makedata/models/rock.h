#pragma once

#include "tools/makedata/markup/element.h"
#include "tools/makedata/models/polygon.h"

// A ball of radius 1 that its `seed` dents and chips by as much as `rough`.
Polygons CarveRock(const Element& rock, Detail detail);

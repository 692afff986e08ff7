#pragma once

#include "tools/makedata/markup/element.h"
#include "tools/makedata/models/polygon.h"

// The polygons of all the parts that a <model> shows at one level of detail, each in its place.
// Of a symmetric model they are the right half and the middle.
Polygons AssembleModel(const Element& model, Detail detail);

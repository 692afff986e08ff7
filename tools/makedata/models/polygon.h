#pragma once

#include "tools/makedata/models/triple.h"

#include <string>
#include <vector>

// The levels of detail, from the finest.
enum class Detail { Near, Mid, Far };

// A convex, roughly flat piece of a model's surface. With the corners a, b and c, (b - a) x (c - a) points outwards.
struct Polygon {
    std::vector<Triple> corners;
    std::string skin;
    bool smooth = false;            // lit as part of a curved surface
    bool mirrored = false;          // has a twin at -x, which shares its texels
    std::vector<Triple> normals{};  // one for each corner

    Triple Centre() const;
    // Points outwards and is as long as the polygon is large.
    Triple Area() const;
};

using Polygons = std::vector<Polygon>;

// Makes the polygons of one closed part ready to draw: drops the corners and polygons that have shrunk to nothing,
// turns all of them outwards and gives them normals.
void FinishPart(Polygons& part);

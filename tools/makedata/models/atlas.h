#pragma once

#include "tools/makedata/models/livery.h"
#include "tools/makedata/models/polygon.h"
#include "tools/makedata/pictures/picture.h"

#include <optional>

// A corner between texels. v counts from the bottom of a texture.
struct Texel {
    int u = 0;
    int v = 0;
};

// The patch of a texture that belongs to one polygon.
struct Chart {
    int page = 0;
    Texel start;
    Texel size;
    std::vector<Texel> corners;  // from `start`

    // Texel (u, v) of the patch lies at origin + u * uStep + v * vStep on the model.
    Triple origin;
    Triple uStep;
    Triple vStep;
};

// Gives every polygon a patch of its own on square pages, all at the finest scale that fits.
// Returns nothing if no scale does.
std::optional<std::vector<Chart>> LayOutCharts(const Polygons& polygons, int pageSize, int pageCount);

std::vector<Picture> PaintPages(const Polygons& polygons, const std::vector<Chart>& charts, const Livery& livery,
                                int pageSize);

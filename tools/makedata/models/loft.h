#pragma once

#include "tools/makedata/markup/element.h"
#include "tools/makedata/models/polygon.h"

// Parts made by stretching a skin over a row of ribs. No polygon gets longer than `step`, because the renderer drops
// a whole face when one corner is far off the screen.

// Ribs across the z axis. A row is: z, half width, half height, y, x.
Polygons LoftHull(const Element& hull, Detail detail, double step);

// Ribs along the z axis, which makes a wing or a fin. A row is: x, y, front z, back z, thickness.
Polygons LoftWing(const Element& wing, Detail detail, double step);

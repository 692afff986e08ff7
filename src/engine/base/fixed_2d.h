#pragma once

#include "engine/base/fixed.h"

// The distance between two points. Far apart, they lose their fractions first.
Fixed FixedDist(Fixed x1, Fixed y1, Fixed x2, Fixed y2);

// The direction of a point from a centre, in whole degrees from 0 to 359: 0 along +x, growing towards +y.
// The centre itself has the direction 89.
Fixed FixedAngle(Fixed x, Fixed y, Fixed centreX, Fixed centreY);

// The arccosine in whole degrees from 0 to 179. An argument beyond -1..1 counts as the nearer end.
Fixed FixedAcosDeg(Fixed cosine);

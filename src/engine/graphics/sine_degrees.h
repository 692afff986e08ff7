#pragma once

#include "engine/base/fixed.h"

// The sine of an angle in degrees, in steps of a tenth of a degree.
Fixed FixedSinDeg(Fixed degrees);

Fixed FixedCosDeg(Fixed degrees);

#pragma once

#include "tools/makedata/models/triple.h"

// A smooth random field from -1 to 1 whose features are about a unit wide.
double Noise(const Triple& point, int seed);

#pragma once

#include "engine/graphics/draw_target.h"

// Copies a rectangle to the same coordinates of another area, whatever the layouts of the two. `wholeFrame` says that
// the rectangle is all of both, which allows a single block copy where their pitches agree.
void BlitRect16(const PixelArea& source, const PixelArea& destination, const Rect& area, bool wholeFrame);

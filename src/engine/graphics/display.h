#pragma once

#include "engine/graphics/draw_target.h"

class CDirtyGrid;

// The back buffer as the screens see it: something to draw into and to present. CSurface is the real one.
class Display {
public:
    virtual ~Display() = default;

    // The whole back buffer: the clip is its size.
    virtual DrawTarget GetDrawTarget() = 0;

    // Shows the dirty part of the back buffer on the device and leaves the grid clean.
    virtual void EndPaint(CDirtyGrid& grid) = 0;

    // Makes the next present of the current screen cover the whole device.
    virtual void InvalidateDisplay() = 0;
};

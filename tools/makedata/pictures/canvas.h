#pragma once

#include "tools/makedata/pictures/picture.h"

#include <cairo.h>

#include <memory>

// A transparent surface to draw on with cairo.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* Context() const { return context.get(); }

    // Copies what has been drawn into the rows of a picture of the same width, from `top` on.
    void CopyTo(Picture& picture, int top) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

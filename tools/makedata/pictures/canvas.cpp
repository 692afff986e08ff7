/*
 * Wraps a cairo image surface for drawing and copies the result into a Picture, whose dots hold
 * colour and opacity separately. The two functions at the end are hooks that the leak sanitizer
 * looks up by name.
 */
#include "tools/makedata/pictures/canvas.h"

#include "tools/makedata/source.h"

#include <cstring>

namespace {

// Cairo keeps 0xAARRGGBB with the channels multiplied by the opacity.
Picture::Dot ToDot(uint32_t pixel)
{
    const double alpha = pixel >> 24;
    // A fully transparent pixel has no colour left to recover, and dividing by its alpha would
    // fail.
    if (alpha == 0)
        return {};
    // Dividing by alpha undoes the multiplication: 0x80808080 becomes white with an opacity of
    // about 0.5.
    return {{(pixel >> 16 & 0xFF) / alpha, (pixel >> 8 & 0xFF) / alpha, (pixel & 0xFF) / alpha}, alpha / 255};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy)
{
    // Cairo returns an object in an error state instead of null, and a context takes over its
    // surface's error, so this one check covers both.
    if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS)
        throw SourceError(cairo_status_to_string(status));
}

void Canvas::CopyTo(Picture& picture, int top) const
{
    // Cairo may still hold back drawing, so it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < cairo_image_surface_get_height(surface.get()); ++y) {
        for (int x = 0; x < picture.width; ++x) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, row + static_cast<size_t>(x) * sizeof pixel, sizeof pixel);
            picture.At(x, top + y) = ToDot(pixel);
        }
        // The stride is in bytes and may include padding after the last pixel.
        row += cairo_image_surface_get_stride(surface.get());
    }
}

// Fontconfig keeps its settings until the program ends, in a form that the leak checker cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

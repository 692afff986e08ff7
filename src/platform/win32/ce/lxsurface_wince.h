#pragma once

#include "engine/base/buffer.h"
#include "engine/graphics/dirty_grid.h"
#include "engine/graphics/display.h"
#include "host/display_device.h"

// What brings the stylus from the units of the screen to the pixels of the surface.
enum class StylusScale : int32_t { None = 0, Halve = 1, Leave = 2, Double = 3 };

// Chosen by the surface when it is made.
extern StylusScale g_StylusScaleMode;

void TransformStylusPoint(int32_t& x, int32_t& y);

// The back buffer that everything draws into, and the way from it to the device's frame buffer: the raw one if it is
// 480 wide, else GAPI's, or on one device model a fixed address. A smaller frame buffer shows the top left part.
// The application owns it, and it must outlive the screens.
class CSurface final : public Display, public Pooled {
public:
    CSurface(int32_t width, int32_t height);
    ~CSurface() override;

    Pixel* GetPixels() { return pixels.data(); }

    DrawTarget GetDrawTarget() override { return DrawTarget::Over(pixels.data(), width, height); }
    void EndPaint(CDirtyGrid& grid) override;
    void InvalidateDisplay() override;

private:
    enum class Route { RawFrameBuffer, FixedFrameBuffer, Gapi };

    void ChooseRoute();
    DrawTarget BeginWrite();
    RectArray RectsToPresent(CDirtyGrid& grid) const;

    DisplayDevice& device;
    int32_t width;
    int32_t height;
    Buffer<Pixel> pixels;
    Route route = Route::Gapi;
    GXDisplayProperties layout;  // of the frame buffer, on any route
    void* rawFramePointer = nullptr;
};

/*
 * Keeps the picture in a back buffer and copies its changed parts to the device's frame buffer.
 * The constructor picks the stylus scale and the route to the frame buffer once, and each EndPaint
 * then opens that route, copies the dirty rectangles and resets the grid. The stylus scale is a
 * global that TransformStylusPoint reads, and the destructor sets it back to None.
 */
#include "platform/win32/ce/lxsurface_wince.h"

#include "engine/base/fatal.h"
#include "engine/screens/screen_manager.h"
#include "host/host.h"
#include "host/system_info.h"
#include "host/window.h"
#include "platform/win32/ce/blit_rect.h"

StylusScale g_StylusScaleMode = StylusScale::None;

namespace {

constexpr int32_t RawFrameBufferWidth = 480;

constexpr std::u16string_view FixedFrameBufferDevice = u"Compaq iPAQ H3800";
constexpr uint32_t FixedFrameBufferAddress = 0xAC0755A0;
// The buffer is stored by columns: one pixel to the right is 640 bytes back, which is 320 pixels
// of 2 bytes, and one row down is 2 bytes on.
constexpr GXDisplayProperties FixedFrameBufferLayout{240, 320, -640, 2};

// With more than these, one copy of the whole frame is the cheaper way.
constexpr uint32_t WholeFrameShare = 3;  // a third of the pixels
constexpr int32_t MaxRects = 30;

StylusScale ChooseStylusScale(int32_t width, int32_t height, ScreenSize screen)
{
    // A screen turned by 90 degrees counts as well: a surface of 320 by 240 matches a screen of
    // 480 by 640.
    const bool screenIsDouble = (screen.width == 2 * width && screen.height == 2 * height) ||
                                (screen.width == 2 * height && screen.height == 2 * width);
    if (width == ScreenHeight || height == ScreenHeight)
        return screenIsDouble ? StylusScale::Leave : StylusScale::Double;
    return screenIsDouble ? StylusScale::Halve : StylusScale::None;
}

}  // namespace

void TransformStylusPoint(int32_t& x, int32_t& y)
{
    // None and Leave both keep the point as it is.
    if (g_StylusScaleMode == StylusScale::Halve) {
        x /= 2;
        y /= 2;
    } else if (g_StylusScaleMode == StylusScale::Double) {
        x *= 2;
        y *= 2;
    }
}

CSurface::CSurface(int32_t width, int32_t height)
    : device(g_Host->GetDisplay()), width(width), height(height), pixels(width * height)
{
    const ScreenSize screen = g_Host->GetSystemInfo().GetScreenSize();
    g_StylusScaleMode = ChooseStylusScale(width, height, screen);
    ChooseRoute();
    g_Host->GetWindow().SetSize(screen.width, screen.height);
}

CSurface::~CSurface()
{
    g_StylusScaleMode = StylusScale::None;
}

void CSurface::ChooseRoute()
{
    const RawFrameBufferInfo raw = device.QueryRawFrameBuffer();
    // The raw buffer goes first, and on that route OpenDisplay is not called; the other two need
    // it.
    if (raw.cxPixels == RawFrameBufferWidth) {
        route = Route::RawFrameBuffer;
        rawFramePointer = raw.pFramePointer;
        layout = {raw.cxPixels, raw.cyPixels, raw.cxStride, raw.cyStride};
        return;
    }

    const bool fixed = g_Host->GetSystemInfo().OemText() == FixedFrameBufferDevice;
    route = fixed ? Route::FixedFrameBuffer : Route::Gapi;
    layout = fixed ? FixedFrameBufferLayout : device.GetDisplayProperties();
    device.OpenDisplay();
}

void CSurface::EndPaint(CDirtyGrid& grid)
{
    const DrawTarget surface = GetDrawTarget();
    // Opened even when no rectangle is dirty, so on the GAPI route EndDraw below is called
    // regardless to match BeginDraw.
    const DrawTarget frameBuffer = BeginWrite();
    const RectArray rects = RectsToPresent(grid);
    for (const Rect& rect : rects) {
        const Rect area = Intersect(rect, frameBuffer.clip);
        BlitRect16(surface, frameBuffer, area, area == surface.clip);
    }
    // The rectangles have been taken from the grid by now; a reset before that would lose them.
    grid.Reset(surface.clip);

    if (route == Route::Gapi)
        device.EndDraw();
    if (!rects.IsEmpty())
        device.FrameChanged();
}

DrawTarget CSurface::BeginWrite()
{
    void* origin = nullptr;
    switch (route) {
    case Route::RawFrameBuffer: origin = rawFramePointer; break;
    case Route::FixedFrameBuffer: origin = device.MapFrameBuffer(FixedFrameBufferAddress); break;
    case Route::Gapi: origin = device.BeginDraw(); break;
    }
    if (!origin)
        FatalError(__FILE_NAME__, __LINE__, "Exception in EndPaint", "", "");

    return {{static_cast<Pixel*>(origin), layout.cbxPitch, layout.cbyPitch}, {0, 0, layout.cxWidth, layout.cyHeight}};
}

RectArray CSurface::RectsToPresent(CDirtyGrid& grid) const
{
    const Rect bound{0, 0, width, height};
    // A surface of 240 by 320 has 76800 pixels, so more than 25600 dirty ones mark the whole grid.
    if (grid.CountPixels() > pixels.size() / WholeFrameShare)
        grid.AddAll();

    RectArray rects;
    grid.GetRects(rects, bound);
    // Many small rectangles are replaced by one that covers the surface, even if few pixels are
    // dirty.
    if (rects.Count() > MaxRects) {
        rects.Clear();
        rects.Append(bound);
    }
    return rects;
}

// Copies nothing itself: it marks the current screen's whole grid, for the next EndPaint that is
// given that grid. Without a current screen it does nothing.
void CSurface::InvalidateDisplay()
{
    if (g_CurrentScreen)
        g_CurrentScreen->GetGrid().AddAll();
}

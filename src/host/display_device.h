#pragma once

#include <cstdint>
#include <optional>

// The panel's own memory. Strides are in bytes.
struct RawFrameBufferInfo {
    void* pFramePointer = nullptr;
    int32_t cxStride = 0;
    int32_t cyStride = 0;
    int32_t cxPixels = 0;
    int32_t cyPixels = 0;
};

// The layout of the frame buffer that GAPI hands out. Pitches are in bytes and may be negative.
struct GXDisplayProperties {
    int32_t cxWidth = 0;
    int32_t cyHeight = 0;
    int32_t cbxPitch = 0;
    int32_t cbyPitch = 0;
};

// The ways to the device's RGB565 frame buffer. Every pointer is the address of pixel (0, 0).
class DisplayDevice {
public:
    virtual ~DisplayDevice() = default;

    // All zeros on a device that has none.
    virtual RawFrameBufferInfo QueryRawFrameBuffer() = 0;

    // GAPI. BeginDraw gives null when it fails.
    virtual void OpenDisplay() = 0;
    virtual GXDisplayProperties GetDisplayProperties() = 0;
    virtual void* BeginDraw() = 0;
    virtual void EndDraw() = 0;

    // Null unless the frame buffer of this device lies at that address.
    virtual void* MapFrameBuffer(uint32_t address) = 0;

    // Tells a device that doesn't scan its frame buffer by itself that there is something new in it.
    virtual void FrameChanged() = 0;

    // 0 is portrait. A device that cannot turn its display has no orientation.
    virtual std::optional<int32_t> GetOrientation() = 0;
    virtual void SetOrientation(int32_t orientation) = 0;
};

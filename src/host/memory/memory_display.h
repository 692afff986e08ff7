#pragma once

#include "host/display_device.h"

#include <vector>

// A frame buffer of any size and pitch, which can be offered in each of the three ways. It starts out like the
// desktop's: raw, 480 x 640, row after row.
class MemoryDisplay final : public DisplayDevice {
public:
    MemoryDisplay();

    // Replaces the frame buffer with a black one that is exactly as large as the layout needs.
    void SetLayout(const GXDisplayProperties& newLayout);

    uint16_t PixelAt(int32_t x, int32_t y) const;
    std::vector<uint16_t> Picture() const;  // row after row, whatever the layout

    RawFrameBufferInfo QueryRawFrameBuffer() override;
    void OpenDisplay() override { gapiOpen = true; }
    GXDisplayProperties GetDisplayProperties() override { return layout; }
    void* BeginDraw() override;
    void EndDraw() override { ++drawsEnded; }
    void* MapFrameBuffer(uint32_t address) override { return address == fixedAddress ? Origin() : nullptr; }
    void FrameChanged() override { ++framesShown; }
    std::optional<int32_t> GetOrientation() override { return orientation; }
    void SetOrientation(int32_t newOrientation) override { orientation = newOrientation; }

    bool offersRawFrameBuffer = true;
    bool beginDrawFails = false;
    std::optional<uint32_t> fixedAddress;
    std::optional<int32_t> orientation = 0;

    bool gapiOpen = false;
    int32_t drawsBegun = 0;
    int32_t drawsEnded = 0;
    int32_t framesShown = 0;

private:
    void* Origin() { return &memory[originIndex]; }

    GXDisplayProperties layout;
    std::vector<uint16_t> memory;
    int32_t originIndex = 0;
};

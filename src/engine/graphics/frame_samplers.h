#pragma once

#include "engine/base/buffer.h"
#include "engine/base/fixed.h"
#include "engine/base/rect.h"
#include "engine/graphics/row_blender.h"
#include "engine/graphics/sprite_geometry.h"

#include <cstdint>

// A sampler tells, row by row, which pixels of a sprite's frame fall on an area of the target. It is made for one
// draw, with an area that is not empty and lies within what the sprite covers; it then reads only inside the frame.

// The current frame of a sprite, as it is to be drawn.
struct SourceFrame {
    SourceRow At(int32_t index) const { return {pixels + index, weights ? weights + index : nullptr}; }

    const Pixel* pixels = nullptr;
    const uint8_t* weights = nullptr;  // null without ALPHA_PIXEL
    int32_t width = 0;
    int32_t height = 0;
    BlitFlags flags = 0;
    uint8_t alpha = 0;
    int32_t zoom = 0;
    Fixed angle = 0;
};

// The columns of one row of the target that are drawn, and what is drawn there.
struct SampledRow {
    int32_t left = 0;
    int32_t count = 0;
    SourceRow source;
};

// Room for the samples of one row.
class SampleBuffer {
public:
    explicit SampleBuffer(int32_t count) : pixels(static_cast<size_t>(count)), weights(static_cast<size_t>(count)) {}

    void Set(int32_t index, Pixel pixel, uint8_t weight);
    SourceRow Row() const { return {pixels.data(), weights.data()}; }

    // Sample k becomes the frame's pixel number indexAt(k).
    template <typename IndexAt>
    void Gather(const SourceFrame& frame, int32_t count, IndexAt indexAt);

private:
    Buffer<Pixel> pixels;
    Buffer<uint8_t> weights;
};

// `corner` is where the top left of the drawn picture lies in the target.
class PlainSampler {
public:
    PlainSampler(const SourceFrame& frame, Extent corner, const Rect& area);

    static BlitFlags BlendFlags(BlitFlags flags) { return flags; }
    SampledRow Row(int32_t y) const;

private:
    const SourceFrame& frame;
    Rect area;
    Point start;  // in the frame, of the area's top left
};

// The columns and rows of the frame under a zoomed picture. Columns are counted from the area's left edge.
class ZoomGrid {
public:
    ZoomGrid(const SourceFrame& frame, Extent corner, const Rect& area);

    int32_t Column(int32_t k) const { return firstColumn + (k * step >> ZoomShift); }
    int32_t Row(int32_t y) const { return static_cast<int32_t>((y - top) * step >> ZoomShift); }

    // Half a step further, which may be outside the frame.
    int32_t NextColumn(int32_t k) const { return firstColumn + ((k * step + step / 2) >> ZoomShift); }
    int32_t NextRow(int32_t y) const { return Row(y) + (step / 2 >> ZoomShift); }

private:
    int32_t step;  // 1024ths of a frame pixel for each pixel of the target
    int32_t firstColumn;
    int64_t top;
};

class NearestSampler {
public:
    NearestSampler(const SourceFrame& frame, Extent corner, const Rect& area);

    static BlitFlags BlendFlags(BlitFlags flags) { return flags; }
    SampledRow Row(int32_t y);

private:
    const SourceFrame& frame;
    Rect area;
    ZoomGrid grid;
    SampleBuffer samples;
    int32_t sampledRow = -1;
};

class AveragingSampler {
public:
    AveragingSampler(const SourceFrame& frame, Extent corner, const Rect& area);

    // The colour key and the sprite's alpha are already in the weights that it yields.
    static BlitFlags BlendFlags(BlitFlags flags) { return (flags & ~(TRANS_COLOR | ALPHA_LAYER)) | ALPHA_PIXEL; }
    SampledRow Row(int32_t y);

private:
    const SourceFrame& frame;
    Rect area;
    ZoomGrid grid;
    SampleBuffer samples;
};

// `center` is where the middle of the frame lies in the target.
class RotatingSampler {
public:
    RotatingSampler(const SourceFrame& frame, Extent center, const Rect& area);

    static BlitFlags BlendFlags(BlitFlags flags) { return flags; }
    SampledRow Row(int32_t y);

private:
    const SourceFrame& frame;
    Rect area;
    Extent center;
    int32_t cosineStep;  // 16.16 frame pixels for each pixel of the target
    int32_t sineStep;
    SampleBuffer samples;
};

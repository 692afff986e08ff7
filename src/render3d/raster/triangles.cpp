/*
 * Draws depth-tested triangles in five styles. A family names the vertex values that vary and
 * forms a pixel from them; DrawShaded hands it to WalkTriangle, which finds the two ends of each
 * visible row, and to DrawSpan, which fills between them. The textured styles first look up their
 * texture and pick a shader made for its width. FrameTarget, ZBuffer and ClipRect must be set up
 * beforehand.
 */
#include "render3d/raster/triangles.h"

#include "render3d/models/texture.h"
#include "render3d/raster/additive.h"
#include "render3d/raster/edge_walker.h"
#include "render3d/raster/span.h"

#include <algorithm>
#include <array>

namespace {

// Byte 0 is the lowest: of 0x80402000, byte 3 is 128 and byte 2 is 64.
constexpr int32_t LightByte(const RasterVertex& vertex, int32_t byte)
{
    return static_cast<int32_t>(vertex.light >> 8 * byte & 0xFF);
}

// Multiplies each channel of a spread palette entry by the top five bits of the level, over 32.
constexpr Pixel ShadeTexel(uint32_t spread, Fixed level)
{
    // Light 128 arrives as 128 << 16 and becomes 16, which turns a blue of 31 into 31 * 16 >> 5 =
    // 15. The products need at most 11 bits for green and 10 for the others, so no channel runs
    // into the next.
    const uint32_t lit = spread * static_cast<uint32_t>(level >> 19) >> 5;
    return static_cast<Pixel>((lit & 0x1F) | (lit >> 5 & 0x07E0) | (lit >> 10 & 0xF800));
}

constexpr Pixel GlowFactor(Fixed position, Pixel colorStep)
{
    // Each band covers 16 units of the position. The factor rises from 7 in band 0 to 15 in band
    // 8, and falls again to 8 in band 15.
    const int32_t band = position >> 20;
    return static_cast<Pixel>((15 - (band < 8 ? 8 - band : band - 8)) * colorStep);
}

template <size_t N>
struct Family {
    static constexpr size_t ValueCount = N;
    using Values = std::array<int32_t, N>;
};

struct Flat : Family<0> {
    static constexpr SpanRules Rules{.roundsEnds = true, .exactDepthStep = true};
    static Values ValuesAt(const RasterVertex&) { return {}; }

    Pixel operator()(const Values&, Pixel) const { return color; }

    Pixel color;
};

struct Gouraud : Family<3> {
    static constexpr SpanRules Rules{.roundsEnds = true};
    static Values ValuesAt(const RasterVertex& v) { return {LightByte(v, 3), LightByte(v, 2), LightByte(v, 1)}; }

    Pixel operator()(const Values& levels, Pixel) const
    {
        return PackPixel(Lit(RedOf(color), levels[0], MaxRed), Lit(GreenOf(color), levels[1], MaxGreen),
                         Lit(BlueOf(color), levels[2], MaxBlue));
    }

    static int32_t Lit(int32_t channel, Fixed level, int32_t limit)
    {
        // A channel of 20 under light 128 gives 10. A falling level is stepped with rounding down
        // and can end just below 0, which the clamp catches before it spoils the neighbouring
        // channels.
        return std::clamp(channel * (level >> 8) >> 16, 0, limit);
    }

    Pixel color;
};

struct Glow : Family<1> {
    static constexpr SpanRules Rules{};
    static Values ValuesAt(const RasterVertex& v) { return {v.v}; }

    Pixel operator()(const Values& position, Pixel under) const
    {
        // The one family that uses the pixel beneath. It leaves its depth behind like the others,
        // so what is to shine through must be drawn first.
        return AddLight(GlowFactor(position[0], colorStep), under);
    }

    Pixel colorStep;
};

struct Textured : Family<2> {
    static Values ValuesAt(const RasterVertex& v) { return {v.u, v.v}; }
    static Pixel Color(const G3DTexture& texture, uint8_t texel, const Values&) { return texture.palette[texel]; }
};

struct LitTextured : Family<3> {
    // One byte of the light serves all three channels.
    static Values ValuesAt(const RasterVertex& v) { return {v.u, v.v, LightByte(v, 2)}; }

    static Pixel Color(const G3DTexture& texture, uint8_t texel, const Values& values)
    {
        return ShadeTexel(texture.spreadPalette[texel], values[2]);
    }
};

// With the size known at compile time, the address of a texel is a fixed shift and mask.
template <typename TexturedFamily, int32_t SizeClass>
struct TextureShader : TexturedFamily {
    static constexpr SpanRules Rules{.skipsHiddenPairs = true};

    Pixel operator()(const typename TexturedFamily::Values& values, Pixel) const
    {
        constexpr int32_t Mask = (1 << SizeClass) - 1;
        // Coordinates repeat past the edge: with 64 texels, u = 70 and v = 2 give 2 << 6 | 6 =
        // 134, and -1 wraps to 63.
        const int32_t index = (FixedToInt(values[1]) & Mask) << SizeClass | (FixedToInt(values[0]) & Mask);
        return TexturedFamily::Color(texture, texels[index], values);
    }

    const G3DTexture& texture;
    const uint8_t* texels = texture.texels.data();
};

// A span is only a few pixels long, so a call for each would cost as much as filling it.
template <typename Shader>
[[gnu::flatten]] void DrawShaded(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                                 const Shader& shader)
{
    WalkTriangle<Shader>(a, b, c, [shader](const auto& left, const auto& right, int32_t rowOffset) {
        DrawSpan(shader, left, right, rowOffset);
    });
}

template <typename TexturedFamily, int32_t SizeClass>
void DrawSpansTextured(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const G3DTexture& texture)
{
    DrawShaded(a, b, c, TextureShader<TexturedFamily, SizeClass>{{}, texture});
}

template <typename F>
constexpr std::array TexturedSpanTable = {
    &DrawSpansTextured<F, 4>, &DrawSpansTextured<F, 5>, &DrawSpansTextured<F, 6>,  &DrawSpansTextured<F, 7>,
    &DrawSpansTextured<F, 8>, &DrawSpansTextured<F, 9>, &DrawSpansTextured<F, 10>,
};
// Entry 0 is for size class 4, so a change of the range has to change the table as well.
static_assert(TexturedSpanTable<Textured>.size() == G3DTexture::LargestSizeClass - G3DTexture::SmallestSizeClass + 1);

template <typename TexturedFamily>
void DrawWithTexture(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const G3DTexture* texture)
{
    // An index without an entry in TextureTable gives null, and then nothing is drawn.
    if (texture)
        TexturedSpanTable<TexturedFamily>[texture->sizeClass - G3DTexture::SmallestSizeClass](a, b, c, *texture);
}

}  // namespace

void DrawTriangleFlat(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, Pixel color)
{
    DrawShaded(a, b, c, Flat{{}, color});
}

void DrawTriangleGouraud(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, Pixel color)
{
    DrawShaded(a, b, c, Gouraud{{}, color});
}

void DrawTriangleTextured(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, uint16_t texture)
{
    DrawWithTexture<Textured>(a, b, c, TextureTable[texture]);
}

void DrawTriangleLitTextured(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, uint16_t texture)
{
    DrawWithTexture<LitTextured>(a, b, c, TextureTable[texture]);
}

// colorStep is multiplied as a whole by up to 15, so to stay within their channels its red and
// blue can be 2 at most and its green 4.
void DrawTriangleGlow(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, Pixel colorStep)
{
    DrawShaded(a, b, c, Glow{{}, colorStep});
}

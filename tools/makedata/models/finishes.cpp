/*
 * Holds the surface patterns and finds the one that a skin names. Each pattern turns a base colour
 * and a Spot into the colour of one texel, and the table pairs it with its name and with whether
 * markings cover it. The patterns share building blocks: Line and Lines draw strokes that fade as
 * texels grow, Plain adds light and grime, and Bevelled treats the polygon's edge. Patterns built
 * on the position carry on from one polygon to the next, while those built on along and across
 * follow each polygon's own axes.
 */
#include "tools/makedata/models/finishes.h"

#include "tools/makedata/models/noise.h"
#include "tools/makedata/scatter.h"

#include <algorithm>

namespace {

constexpr Color White{1, 1, 1};
constexpr Color Soot{0.05, 0.055, 0.07};
constexpr Color Lamplight{1, 0.92, 0.62};

// Rounding down keeps this from 0 to 1 for negative values too: -0.3 gives 0.7.
double Fraction(double value)
{
    return value - std::floor(value);
}

// Rounds down, not towards zero, so that -0.3 and 0.3 fall into different cells, -1 and 0.
int32_t Whole(double value)
{
    return static_cast<int32_t>(std::floor(value));
}

// How much of a texel a line covers whose middle is `distance` away. Coarse textures so get fainter lines.
double Line(const Spot& spot, double distance, double width)
{
    return std::clamp((width + spot.texel) / 2 - std::abs(distance), 0.0, std::min(width, spot.texel)) / spot.texel;
}

// Lines through every multiple of `period`.
double Lines(const Spot& spot, double coordinate, double period, double width)
{
    // Lines this dense cannot be told apart, so every texel gets their average share.
    if (period < 2 * spot.texel)
        return width / period;
    // The remainder is the signed way to the nearest multiple: 0.9 with a period of 1 gives -0.1.
    return Line(spot, std::remainder(coordinate, period), width);
}

// The renderer lights a face only by how it turns to the eye. Light from above is painted on.
double Daylight(const Spot& spot)
{
    return 0.86 + 0.2 * spot.normal.y;
}

// A worn, bright edge and a groove just inside it.
Color Bevelled(const Color& color, const Spot& spot)
{
    const double margin = std::max(spot.margin, 0.0);
    return Mix(color, White, 0.24 * Line(spot, margin, 0.07)) * (1 - 0.3 * Line(spot, margin - 0.09, 0.045));
}

Color Plain(const Color& color, const Spot& spot)
{
    const double grime = Noise(spot.position * Triple{2.5, 2.5, 0.5}, 1);
    return color * Daylight(spot) * (1 + 0.07 * grime);
}

// Some plates carry a grille or a hatch.
double Fitting(const Spot& spot, double kind, double along, double across)
{
    // Positive in the middle of the plate, from 0.2 to 0.8 along and from 0.26 to 0.74 across.
    const double inset = std::min(0.3 - std::abs(along - 0.5), 0.24 - std::abs(across - 0.5));
    if (inset < 0 || spot.margin < 0.15)
        return 0;
    if (kind < 0.13)
        return 0.2 + 0.5 * Lines(spot, spot.along, 0.16, 0.08);
    return kind < 0.26 ? 0.22 : 0;
}

Color Plates(const Color& color, const Spot& spot)
{
    constexpr double PlateWidth = 0.7;
    const int32_t row = Whole(spot.across / PlateWidth);
    // Each row gets a shift of its own, so that seams need not line up from row to row.
    const double along = spot.along + Scatter({spot.polygon, row});
    const double tone = 0.9 + 0.17 * Scatter({spot.polygon, row, Whole(along)});
    // The greater of the two, so that a crossing is no darker than a seam.
    const double seam = std::max(Lines(spot, along, 1, 0.04), Lines(spot, spot.across, PlateWidth, 0.04));
    const double fitting =
        Fitting(spot, Scatter({row, Whole(along), spot.polygon}), Fraction(along), Fraction(spot.across / PlateWidth));
    return Bevelled(Plain(color, spot) * tone * (1 - 0.32 * seam) * (1 - fitting), spot);
}

Color Ribs(const Color& color, const Spot& spot)
{
    return Plain(color, spot) * (1.15 - 0.6 * Lines(spot, spot.along, 0.24, 0.09));
}

Color Windows(const Color& color, const Spot& spot)
{
    constexpr double Deck = 0.42;
    constexpr double Cabin = 0.3;
    const Color wall = Bevelled(Plain(color, spot), spot);
    if (std::abs(spot.normal.y) > 0.85)
        return Plates(color, spot);
    if (spot.margin < 0.06)
        return wall;

    const double ahead = std::abs(spot.normal.z) > 0.7 ? spot.position.x : spot.position.z;
    // Windows are centred on multiples of the spacing. Adding a half gives both sides of a window
    // the same number: with cabins of 0.3, 0.29 and 0.31 both yield 1.
    const bool isLit = Scatter({Whole(ahead / Cabin + 0.5), Whole(spot.position.y / Deck + 0.5)}) < 0.7;
    return Mix(wall, isLit ? Lamplight : Soot,
               Lines(spot, spot.position.y, Deck, 0.15) * Lines(spot, ahead, Cabin, 0.19));
}

Color Glass(const Color& color, const Spot& spot)
{
    const double sky = std::max(spot.normal.y, 0.0);
    // Without the lower limit, the even power would put a second glint on the side that is turned
    // away.
    const double glint = std::pow(std::max(Dot(spot.normal, Unit({0.4, 0.85, 0.3})), 0.0), 14);
    return Mix(color * (0.35 + 0.6 * sky), White, 0.6 * glint) *
           (1 - 0.55 * Line(spot, std::max(spot.margin, 0.0), 0.06));
}

Color Glow(const Color& color, const Spot& spot)
{
    return Mix(color, White, std::clamp(spot.margin * 2.2, 0.0, 0.85));
}

// Glossy, with faint growth rings.
Color Shell(const Color& color, const Spot& spot)
{
    constexpr Color Sheen{0.55, 1, 0.85};
    const double shine = std::pow(std::max(Dot(spot.normal, Unit({0.35, 0.9, 0.25})), 0.0), 9);
    const double ring = spot.position.z + 0.7 * std::abs(spot.position.x);
    const Color scale = Plain(color, spot) * (0.78 + 0.34 * Fraction(ring / 0.9));
    return Mix(scale, Sheen, 0.28 * shine) * (1 - 0.45 * Lines(spot, ring, 0.9, 0.06));
}

Color Cells(const Color& color, const Spot& spot)
{
    const double grid = std::max(Lines(spot, spot.along, 0.5, 0.05), Lines(spot, spot.across, 0.5, 0.05));
    return Bevelled(Mix(color * (1 + 0.2 * Noise(spot.position * 0.6, 2)), White, 0.4 * grid), spot);
}

Color Hazard(const Color& color, const Spot& spot)
{
    return Plain(Mix(color, Soot, Lines(spot, spot.along + spot.across, 0.6, 0.3)), spot);
}

// At most one crater to each cube of the size of a plate: a dark bowl inside a bright rim.
double Crater(const Triple& position)
{
    const Triple cube{std::floor(position.x), std::floor(position.y), std::floor(position.z)};
    const double radius = 0.42 * Scatter({Whole(cube.x), Whole(cube.y), Whole(cube.z)});
    const Triple offset = position - cube - Triple{0.5, 0.5, 0.5};
    // The addend avoids a division by zero for a crater without a radius.
    const double reach = Length(offset) / (radius + 0.01);
    // The upper half of a bowl is darker than the lower: -0.41 at 0.3 above the middle, -0.11 at
    // 0.3 below it.
    if (reach < 1)
        return -0.26 - 0.5 * offset.y;
    return reach < 1.18 ? 0.14 : 0;
}

Color Stone(const Color& color, const Spot& spot)
{
    const Triple& at = spot.position;
    const double mottle =
        0.2 * Noise(at * 0.8, 3) + 0.14 * Noise(at * 2.6, 4) + 0.12 * Noise(at * 7, 5) + 0.09 * Noise(at * 17, 6);
    // Subtracting the noise a little higher up brightens places where it falls off upwards, like
    // slopes lit from above. Both calls must read the same noise.
    const double relief = 0.5 * (Noise(at * 3.5, 7) - Noise(at * 3.5 + Triple{0, 0.3, 0}, 7));
    return color * Daylight(spot) * (1 + mottle + relief + Crater(at * 0.7) + 0.7 * Crater(at * 1.9));
}

constexpr Finish Finishes[] = {
    {"plates", Plates, true},  {"plain", Plain, true},  {"ribs", Ribs, false},  {"windows", Windows, true},
    {"glass", Glass, false},   {"glow", Glow, false},   {"shell", Shell, true}, {"cells", Cells, false},
    {"hazard", Hazard, false}, {"stone", Stone, false},
};

}  // namespace

const Finish& FinishOf(const Element& skin)
{
    return skin.Choose("finish", Finishes);
}

/*
 * Cleans up the polygons of a closed part, turns them outwards and computes a normal for each
 * corner. The order matters: polygons without area must go before Unit divides by their length,
 * and the turning must be done before normals are taken from the areas.
 */
#include "tools/makedata/models/polygon.h"

#include <algorithm>

namespace {

constexpr double Negligible = 1e-7;
// The cosine of the angle beyond which two smooth polygons meet in a crease.
constexpr double CreaseCosine = 0.4;

bool Coincide(const Triple& a, const Triple& b)
{
    return Length(a - b) < Negligible;
}

void DropRepeatedCorners(std::vector<Triple>& corners)
{
    // std::unique compares neighbours only, so the last corner is checked against the first
    // separately, as the outline is closed.
    corners.erase(std::unique(corners.begin(), corners.end(), Coincide), corners.end());
    if (Coincide(corners.front(), corners.back()))
        corners.pop_back();
}

bool IsInsideOut(const Polygons& part)
{
    double volume = 0;
    // Each term grows with the signed volume between the polygon and the origin. A negative sum
    // means the corners run the wrong way round. The part is then flipped as a whole, so its
    // polygons must already agree with each other.
    for (const Polygon& polygon : part)
        volume += Dot(polygon.Centre(), polygon.Area());
    return volume < 0;
}

Triple SmoothNormal(const Polygons& part, const Triple& corner, const Triple& facing)
{
    Triple sum;
    for (const Polygon& other : part) {
        const auto isCorner = [&](const Triple& point) { return Coincide(point, corner); };
        if (!other.smooth || !std::ranges::any_of(other.corners, isCorner))
            continue;
        // A smooth polygon passes its own test with a cosine of 1, so the sum isn't empty. A
        // neighbour at a right angle gives 0 and is left out, which keeps that edge sharp.
        if (const Triple normal = Unit(other.Area()); Dot(normal, facing) > CreaseCosine)
            sum = sum + normal;
    }
    return Unit(sum);
}

}  // namespace

Triple Polygon::Centre() const
{
    Triple sum;
    for (const Triple& corner : corners)
        sum = sum + corner;
    return sum * (1.0 / static_cast<double>(corners.size()));
}

Triple Polygon::Area() const
{
    Triple sum;
    // Adds up a fan of triangles from the first corner. A unit square gives two cross products of
    // length 1, halved to an area of 1.
    for (size_t i = 2; i < corners.size(); ++i)
        sum = sum + Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum * 0.5;
}

void FinishPart(Polygons& part)
{
    for (Polygon& polygon : part)
        DropRepeatedCorners(polygon.corners);
    std::erase_if(part, [](const Polygon& polygon) { return Length(polygon.Area()) < Negligible; });

    if (IsInsideOut(part)) {
        for (Polygon& polygon : part)
            std::ranges::reverse(polygon.corners);
    }
    for (Polygon& polygon : part) {
        const Triple facing = Unit(polygon.Area());
        for (const Triple& corner : polygon.corners)
            polygon.normals.push_back(polygon.smooth ? SmoothNormal(part, corner, facing) : facing);
    }
}

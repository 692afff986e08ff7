#include "tools/makedata/models/polygon.h"

#include <algorithm>

namespace {

constexpr double Negligible = 1e-7;
// The cosine of the angle beyond which two smooth polygons meet in a crease.
constexpr double CreaseCosine = 0.4;

bool Coincide(const Point& a, const Point& b)
{
    return Length(a - b) < Negligible;
}

void DropRepeatedCorners(std::vector<Point>& corners)
{
    corners.erase(std::unique(corners.begin(), corners.end(), Coincide), corners.end());
    if (Coincide(corners.front(), corners.back()))
        corners.pop_back();
}

bool IsInsideOut(const Polygons& part)
{
    double volume = 0;
    for (const Polygon& polygon : part)
        volume += Dot(polygon.Centre(), polygon.Area());
    return volume < 0;
}

Point SmoothNormal(const Polygons& part, const Point& corner, const Point& facing)
{
    Point sum;
    for (const Polygon& other : part) {
        const auto isCorner = [&](const Point& point) { return Coincide(point, corner); };
        if (!other.smooth || !std::ranges::any_of(other.corners, isCorner))
            continue;
        if (const Point normal = Unit(other.Area()); Dot(normal, facing) > CreaseCosine)
            sum = sum + normal;
    }
    return Unit(sum);
}

}  // namespace

Point Polygon::Centre() const
{
    Point sum;
    for (const Point& corner : corners)
        sum = sum + corner;
    return sum * (1.0 / static_cast<double>(corners.size()));
}

Point Polygon::Area() const
{
    Point sum;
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
        const Point facing = Unit(polygon.Area());
        for (const Point& corner : polygon.corners)
            polygon.normals.push_back(polygon.smooth ? SmoothNormal(part, corner, facing) : facing);
    }
}

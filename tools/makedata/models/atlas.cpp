/*
 * Gives each polygon a patch of texture and paints it. LayOutCharts flattens the polygons at a
 * first scale, tries to pack the patches and starts again a little coarser when they do not fit.
 * PaintPages then walks each patch texel by texel, finds the place on the model behind it and asks
 * the Livery for the colour. Charts and polygons are matched by index, so both must keep their
 * order between the two calls.
 */
#include "tools/makedata/models/atlas.h"

#include <algorithm>
#include <limits>

namespace {

// The rasteriser may read a little beyond a face's edge.
constexpr int Border = 1;

constexpr double Infinity = std::numeric_limits<double>::infinity();

Triple Edge(const Polygon& polygon, size_t index)
{
    return polygon.corners[(index + 1) % polygon.corners.size()] - polygon.corners[index];
}

Triple InPlane(const Triple& direction, const Triple& normal)
{
    return Unit(direction - normal * Dot(direction, normal));
}

// The polygon laid flat with its longest edge along u, at `density` texels to the unit.
Chart Flatten(const Polygon& polygon, double density)
{
    Triple longest;
    for (size_t i = 0; i < polygon.corners.size(); ++i)
        longest = std::ranges::max(longest, Edge(polygon, i), {}, Length);
    const Triple normal = Unit(polygon.Area());
    const Triple uAxis = InPlane(longest, normal);
    // This order makes u, v and the normal right-handed, so corners that run anticlockwise about
    // the normal also do so in the chart, as Margin needs.
    const Triple vAxis = Cross(normal, uAxis);

    double left = Infinity;
    double bottom = Infinity;
    for (const Triple& corner : polygon.corners) {
        left = std::min(left, Dot(corner, uAxis));
        bottom = std::min(bottom, Dot(corner, vAxis));
    }

    Chart chart;
    chart.uStep = uAxis * (1 / density);
    chart.vStep = vAxis * (1 / density);
    // Puts the lowest u and v at Border. An edge 2 long at density 10 runs from texel 1 to 21, and
    // the size becomes 22.
    chart.origin =
        normal * Dot(polygon.Centre(), normal) + uAxis * left + vAxis * bottom - (chart.uStep + chart.vStep) * Border;
    for (const Triple& corner : polygon.corners) {
        const Triple offset = (corner - chart.origin) * density;
        const Texel texel{static_cast<int>(std::lround(Dot(offset, uAxis))),
                          static_cast<int>(std::lround(Dot(offset, vAxis)))};
        chart.corners.push_back(texel);
        chart.size = {std::max(chart.size.u, texel.u + Border), std::max(chart.size.v, texel.v + Border)};
    }
    return chart;
}

// Puts the charts on shelves, the tallest first.
bool Pack(std::vector<Chart>& charts, int pageSize, int pageCount)
{
    std::vector<Chart*> byHeight;
    byHeight.reserve(charts.size());
    for (Chart& chart : charts)
        byHeight.push_back(&chart);
    // Only pointers are sorted, so the charts keep their order. With the tallest first, a shelf is
    // as high as its first chart and later ones fit by height; the search below need only test the
    // width.
    std::ranges::stable_sort(byHeight, std::greater(), [](const Chart* chart) { return chart->size.v; });

    struct Shelf {
        int page;
        Texel free;
    };
    std::vector<Shelf> shelves;
    Shelf next{0, {}};
    for (Chart* chart : byHeight) {
        auto shelf =
            std::ranges::find_if(shelves, [&](const Shelf& s) { return s.free.u + chart->size.u <= pageSize; });
        if (shelf == shelves.end()) {
            // A shelf that would pass the top of the page starts a new page instead. The try fails
            // when the pages run out or a chart is larger than a page.
            if (next.free.v + chart->size.v > pageSize)
                next = {next.page + 1, {}};
            if (next.page == pageCount || std::max(chart->size.u, chart->size.v) > pageSize)
                return false;
            shelf = shelves.insert(shelves.end(), next);
            next.free.v += chart->size.v;
        }
        chart->page = shelf->page;
        chart->start = shelf->free;
        shelf->free.u += chart->size.u;
    }
    return true;
}

// In texels; negative outside.
double Margin(const Chart& chart, double u, double v)
{
    double margin = std::min(chart.size.u, chart.size.v);
    const Texel* from = &chart.corners.back();
    for (const Texel& to : chart.corners) {
        const double du = to.u - from->u;
        const double dv = to.v - from->v;
        // The cross product over the edge's length is the distance to its line, positive on the
        // left; the least distance is the margin of a convex polygon. Corners rounded to the same
        // texel make an edge of no length, which would divide by zero.
        if (du != 0 || dv != 0)
            margin = std::min(margin, (du * (v - from->v) - dv * (u - from->u)) / std::sqrt(du * du + dv * dv));
        from = &to;
    }
    return margin;
}

// The corners' normals, each counting the more the nearer it is.
Triple NormalAt(const Polygon& polygon, const Triple& position)
{
    if (!polygon.smooth)
        return polygon.normals.front();
    Triple sum;
    for (size_t i = 0; i < polygon.corners.size(); ++i) {
        const Triple way = polygon.corners[i] - position;
        // The tiny addend keeps the weight finite at a corner. Distances of 1 and 2 weigh about 1
        // and 0.25.
        sum = sum + polygon.normals[i] * (1 / (Dot(way, way) + 1e-9));
    }
    return Unit(sum);
}

void Paint(const Polygon& polygon, int number, const Chart& chart, const Livery& livery, Picture& page)
{
    const Livery::Skin& skin = livery.FindSkin(polygon.skin);
    const Triple normal = Unit(polygon.Area());
    // On a face that looks along z, the z axis has almost no part in the plane, so y stands in.
    const Triple along = InPlane(std::abs(normal.z) < 0.9 ? Triple{0, 0, 1} : Triple{0, 1, 0}, normal);
    const Triple across = Cross(normal, along);
    const double texel = Length(chart.uStep) / livery.PlateSize();

    for (int v = 0; v < chart.size.v; ++v) {
        for (int u = 0; u < chart.size.u; ++u) {
            const Triple position = chart.origin + chart.uStep * (u + 0.5) + chart.vStep * (v + 0.5);
            const Triple inPlates = position * (1 / livery.PlateSize());
            const Spot spot{inPlates,
                            NormalAt(polygon, position),
                            Dot(inPlates, along),
                            Dot(inPlates, across),
                            Margin(chart, u + 0.5, v + 0.5) * texel,
                            texel,
                            number};
            // Charts count v from the bottom, so the row is flipped. The whole rectangle is
            // painted, which gives the border its colour as well.
            page.At(chart.start.u + u, page.height - 1 - chart.start.v - v) = {livery.ColorAt(skin, spot), 1};
        }
    }
}

}  // namespace

std::optional<std::vector<Chart>> LayOutCharts(const Polygons& polygons, int pageSize, int pageCount)
{
    constexpr double FirstShare = 0.85;
    constexpr double Shrinkage = 0.95;
    constexpr int MostTries = 56;  // by then the scale is a twentieth

    double area = 0;
    for (const Polygon& polygon : polygons)
        area += Length(polygon.Area());

    // The scale at which the polygons would fill the pages exactly. An area of 4 on one page of
    // 256 gives 256 * sqrt(1 / 4) = 128 texels to the unit, so the first try uses 108.8.
    const double withoutWaste = pageSize * std::sqrt(pageCount / area);
    double density = withoutWaste * FirstShare;
    for (int tries = 0; tries < MostTries; ++tries, density *= Shrinkage) {
        std::vector<Chart> charts;
        for (const Polygon& polygon : polygons)
            charts.push_back(Flatten(polygon, density));
        if (Pack(charts, pageSize, pageCount))
            return charts;
    }
    return std::nullopt;
}

std::vector<Picture> PaintPages(const Polygons& polygons, const std::vector<Chart>& charts, const Livery& livery,
                                int pageSize)
{
    // Pages after the last one in use are not made. There must be at least one chart.
    const int lastPage = std::ranges::max(charts, {}, &Chart::page).page;
    std::vector<Picture> pages(static_cast<size_t>(lastPage + 1), Picture(pageSize, pageSize));
    for (size_t i = 0; i < polygons.size(); ++i)
        Paint(polygons[i], static_cast<int>(i), charts[i], livery, pages[static_cast<size_t>(charts[i].page)]);
    return pages;
}

/*
 * Builds hulls and wings by spanning surfaces between cross-sections. LoftHull scales one outline
 * by each table row, LoftWing makes an aerofoil for each row, and both hand their ribs to Stretch.
 * Stretch thins or subdivides the ribs, joins neighbours with strips of four-cornered polygons and
 * closes the ends. Points are paired by index throughout, so all ribs of a part need the same
 * number of points in the same order.
 */
#include "tools/makedata/models/loft.h"

#include "tools/makedata/models/numbers.h"

#include <algorithm>
#include <numbers>

namespace {

// The columns of the two kinds of table.
enum HullColumn { HullZ, HalfWidth, HalfHeight, HullY, HullX, HullColumnCount };
// The names follow the order of a row's numbers. The last entry is the count given to ReadTable
// and must stay last.
enum WingColumn { WingX, WingY, FrontZ, BackZ, Thickness, WingColumnCount };

struct Rib {
    std::vector<Triple> outline;
    std::string skin;  // of the stretch that leads up to this rib
};

// The right half of a hull's cross-section from the top down, in a square from -1 to 1.
struct Section {
    std::string_view name;
    // 0 stands for a circle, whose corners Outline works out.
    size_t cornerCount;
    Triple corners[4];
};

constexpr Section Sections[] = {
    {"hex", 3, {{0.5, 1}, {1, 0}, {0.5, -1}}},
    {"box", 4, {{0.7, 1}, {1, 0.55}, {1, -0.55}, {0.7, -1}}},
    {"square", 2, {{1, 1}, {1, -1}}},
    {"diamond", 3, {{0, 1}, {1, 0}, {0, -1}}},
    {"wedge", 3, {{0.35, 1}, {1, -0.3}, {0.7, -1}}},
    {"keel", 3, {{0.75, 1}, {1, 0.25}, {0.15, -1}}},
    {"round", 0, {}},
};

std::vector<Triple> Circle(int sides)
{
    std::vector<Triple> outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat edge on top. Points run from the top down the right side and
        // up the left, as in the other sections: four sides give 45, 135, 225 and 315 degrees.
        const double angle = (i + 0.5) * 2 * std::numbers::pi / sides;
        outline.push_back({std::sin(angle), std::cos(angle)});
    }
    return outline;
}

std::vector<Triple> Outline(const Element& hull, Detail detail)
{
    const Section& section = hull.Choose("section", Sections);
    if (section.cornerCount == 0) {
        const int sides = hull.Find("sides") ? hull.Integer("sides", 4, 64) : 8;
        const int quartersKept = 4 - static_cast<int>(detail);
        // Doubling after the whole-number division keeps the count even. 8 sides become 8, 6 and 4
        // for detail values of 0, 1 and 2.
        return Circle(std::max(4, sides * quartersKept / 8 * 2));
    }

    std::vector<Triple> outline(section.corners, section.corners + section.cornerCount);
    for (size_t i = section.cornerCount; i-- > 0;) {
        // Corners on the middle line are not repeated: the diamond's three become four, the hex's
        // three become six.
        if (section.corners[i].x > 0)
            outline.push_back(section.corners[i] * Triple{-1, 1, 1});
    }
    return outline;
}

double Gap(const Rib& a, const Rib& b)
{
    double gap = 0;
    for (size_t i = 0; i < a.outline.size(); ++i)
        gap = std::max(gap, Length(a.outline[i] - b.outline[i]));
    return gap;
}

// Leaves out the ribs that follow closely on another.
std::vector<Rib> Thinned(const std::vector<Rib>& ribs)
{
    // Equal outlines at z 0, 1, 2.5 and 10 need a gap of 2 from the last one kept, so only the one
    // at 1 goes, and its skin with it. In a ring the least gap is 0 and all ribs stay.
    const double leastGap = Gap(ribs.front(), ribs.back()) / 5;
    std::vector<Rib> kept{ribs.front()};
    for (size_t i = 1; i + 1 < ribs.size(); ++i) {
        if (Gap(kept.back(), ribs[i]) >= leastGap)
            kept.push_back(ribs[i]);
    }
    kept.push_back(ribs.back());
    return kept;
}

std::vector<Rib> Subdivided(const std::vector<Rib>& ribs, double step)
{
    std::vector<Rib> result{ribs.front()};
    for (size_t i = 1; i < ribs.size(); ++i) {
        // A gap of 2.5 with a step of 1 makes 3 pieces, and a rib that coincides with the one
        // before makes none. New ribs take the skin of the rib they lead up to.
        const int pieces = static_cast<int>(std::ceil(Gap(ribs[i - 1], ribs[i]) / step));
        for (int piece = 1; piece <= pieces; ++piece) {
            Rib& rib = result.emplace_back(ribs[i]);
            for (size_t k = 0; k < rib.outline.size(); ++k)
                rib.outline[k] = Mix(ribs[i - 1].outline[k], rib.outline[k], static_cast<double>(piece) / pieces);
        }
    }
    return result;
}

// `edge` names the skin of the two strips beside each rib's first point. A part that ends where it began is a ring
// and gets no lids.
Polygons Stretch(const Element& part, std::vector<Rib> ribs, Detail detail, double step)
{
    const std::string skin = part.Get("skin", "hull");
    // Filled in before ribs are copied or dropped, so that each carries its skin along.
    for (Rib& rib : ribs) {
        if (rib.skin.empty())
            rib.skin = skin;
    }
    ribs = detail == Detail::Far ? Thinned(ribs) : Subdivided(ribs, step);

    const bool smooth = part.Get("section", "") == "round";
    const size_t count = ribs.front().outline.size();
    Polygons polygons;
    for (size_t i = 1; i < ribs.size(); ++i) {
        const std::vector<Triple>& from = ribs[i - 1].outline;
        const std::vector<Triple>& to = ribs[i].outline;
        for (size_t k = 0; k < count; ++k) {
            const size_t next = (k + 1) % count;
            polygons.push_back({{from[k], to[k], to[next], from[next]},
                                k == 0 || next == 0 ? part.Get("edge", ribs[i].skin) : ribs[i].skin,
                                smooth});
        }
    }
    if (Gap(ribs.front(), ribs.back()) > 0) {
        polygons.push_back({ribs.front().outline, part.Get("front", ribs.front().skin)});
        // The outline is reversed so that this lid faces the opposite way to the front one.
        polygons.push_back(
            {{ribs.back().outline.rbegin(), ribs.back().outline.rend()}, part.Get("back", ribs.back().skin)});
    }
    return polygons;
}

// `side` leads from the chord to one surface.
std::vector<Triple> Aerofoil(const Triple& front, const Triple& back, const Triple& side, Detail detail)
{
    // On a chord from z 1 to z 0 the shoulder lies at 0.8 and the hinge at 0.26. The two surfaces
    // meet at the chord's ends.
    const Triple shoulder = Mix(front, back, 0.2);
    const Triple hinge = Mix(front, back, 0.74);
    if (detail == Detail::Far)
        return {front, shoulder + side, back, shoulder - side};
    return {front, shoulder + side, hinge + side, back, hinge - side, shoulder - side};
}

}  // namespace

Polygons LoftHull(const Element& hull, Detail detail, double step)
{
    const std::vector<Triple> outline = Outline(hull, detail);
    std::vector<Rib> ribs;
    for (const TableRow& row : ReadTable(hull, HullColumnCount)) {
        const Triple size{row.numbers[HalfWidth], row.numbers[HalfHeight], 0};
        const Triple centre{row.numbers[HullX], row.numbers[HullY], row.numbers[HullZ]};
        Rib& rib = ribs.emplace_back(Rib{{}, row.skin});
        for (const Triple& corner : outline)
            rib.outline.push_back(centre + corner * size);
    }
    return Stretch(hull, std::move(ribs), detail, step);
}

Polygons LoftWing(const Element& wing, Detail detail, double step)
{
    const std::vector<TableRow> rows = ReadTable(wing, WingColumnCount);
    std::vector<Rib> ribs;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<double>& inner = rows[i > 0 ? i - 1 : i].numbers;
        const std::vector<double>& outer = rows[std::min(i + 1, rows.size() - 1)].numbers;
        // The way from the previous row to the next, turned by a quarter, so that the thickness
        // leans halfway at a bend: rows at (0, 0), (1, 0) and (1, 1) give (-1, 1) for the middle
        // one. The first and last rows use themselves in place of the neighbour they lack.
        const Triple across{inner[WingY] - outer[WingY], outer[WingX] - inner[WingX], 0};
        // Without a length there is no direction for the thickness. A wing of a single row ends
        // here too.
        if (Length(across) == 0)
            wing.Fail("the rows of a wing must differ in x or y");

        const std::vector<double>& row = rows[i].numbers;
        const Triple front{row[WingX], row[WingY], row[FrontZ]};
        const Triple back{row[WingX], row[WingY], row[BackZ]};
        ribs.push_back({Aerofoil(front, back, Unit(across) * (row[Thickness] / 2), detail), rows[i].skin});
    }
    return Stretch(wing, std::move(ribs), detail, step);
}

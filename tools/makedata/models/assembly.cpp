/*
 * Builds a model's polygons for one level of detail. AssembleModel has MakeParts walk the element
 * tree and return each part separately, already in its place; it then finishes the parts one by
 * one, joins them and, unless 'mirror' is \"no\", drops the left half. A nested part is placed by
 * its own element first and then by each group around it, from the inside out.
 */
#include "tools/makedata/models/assembly.h"

#include "tools/makedata/models/livery.h"
#include "tools/makedata/models/loft.h"
#include "tools/makedata/models/numbers.h"
#include "tools/makedata/models/rock.h"

#include <fmt/format.h>

#include <numbers>

namespace {

// Gaps between ribs are divided by the step, so this bounds the number of strips: a gap of 1 gives
// at most 20.
constexpr double LeastStep = 0.05;

// The last level that shows a part.
constexpr struct {
    std::string_view name;
    Detail detail;
} Reaches[] = {{"far", Detail::Far}, {"mid", Detail::Mid}, {"near", Detail::Near}};

void Rotate(double& a, double& b, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    const double turned = a * std::cos(angle) - b * std::sin(angle);
    b = a * std::sin(angle) + b * std::cos(angle);
    a = turned;
}

// Scales, turns about x, y and z, and moves.
void Place(const Element& element, Polygons& polygons)
{
    const Triple scale = ReadTriple(element, "scale", {1, 1, 1});
    const Triple turn = ReadTriple(element, "turn", {});
    const Triple at = ReadTriple(element, "at", {});
    for (Polygon& polygon : polygons) {
        for (Triple& corner : polygon.corners) {
            corner = corner * scale;
            Rotate(corner.y, corner.z, turn.x);
            Rotate(corner.z, corner.x, turn.y);
            Rotate(corner.x, corner.y, turn.z);
            corner = corner + at;
        }
    }
}

std::vector<Polygons> MakeParts(const Element& element, Detail detail, double step)
{
    std::vector<Polygons> parts;
    // A group that is not shown at this level hides its children too. Skins and markings are left
    // to Livery.
    if (element.tag.empty() || Livery::Describes(element) || detail > element.Choose("detail", Reaches).detail)
        return parts;

    if (element.tag == "hull") {
        parts = {LoftHull(element, detail, step)};
    } else if (element.tag == "wing") {
        parts = {LoftWing(element, detail, step)};
    } else if (element.tag == "rock") {
        parts = {CarveRock(element, detail)};
    } else if (element.tag == "group" || element.tag == "model") {
        for (const Element& child : element.children) {
            for (Polygons& part : MakeParts(child, detail, step))
                parts.push_back(std::move(part));
        }
    } else {
        element.Fail(fmt::format("<{}> is no part of a model", element.tag));
    }

    // Placing comes after building, so 'step' counts in units before scaling: at a scale of 2, a
    // strip of length 1 ends up 2 long.
    for (Polygons& part : parts)
        Place(element, part);
    return parts;
}

// The centre alone decides, and nothing is clipped: a polygon centred at x 0.3 is kept and marked
// as mirrored, one at 0 is kept unmarked, one at -0.3 is dropped.
void KeepRightHalf(Polygons& polygons)
{
    constexpr double Middle = 1e-4;
    std::erase_if(polygons, [](const Polygon& polygon) { return polygon.Centre().x < -Middle; });
    for (Polygon& polygon : polygons)
        polygon.mirrored = polygon.Centre().x > Middle;
}

}  // namespace

Polygons AssembleModel(const Element& model, Detail detail)
{
    const double step = model.Number("step", 1);
    if (step < LeastStep)
        model.Fail(fmt::format("'step' must be at least {}", LeastStep));

    Polygons polygons;
    for (Polygons& part : MakeParts(model, detail, step)) {
        // Done before the left half goes, so that FinishPart sees the whole part.
        FinishPart(part);
        polygons.insert(polygons.end(), part.begin(), part.end());
    }
    if (model.Get("mirror", "yes") != "no")
        KeepRightHalf(polygons);
    if (polygons.empty())
        model.Fail("a model needs a part at every level of detail");
    return polygons;
}

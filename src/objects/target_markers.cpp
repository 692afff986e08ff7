/*
 * Turns the position of an object into a mark on the cockpit's screen. The bearing is first pushed
 * inside the window's outline; if that moves it, or the object is behind, an arrow goes to the
 * resulting point, and otherwise a target gets a square. Marking shows arrows but does not hide
 * them, so HideAll has to come before each new round of marks.
 */
#include "objects/target_markers.h"

#include "engine/base/fixed_2d.h"
#include "engine/graphics/sprite_layer.h"
#include "objects/screen_bearing.h"
#include "objects/skobject.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"

#include <algorithm>

namespace {

constexpr int32_t EnemyArrowZ = 100;
constexpr int32_t TargetArrowZ = 101;
constexpr int32_t SmallestSquare = 6;  // pixels from the centre

// The cockpit's window. Its lower edge runs over the instruments from left to right.
constexpr int32_t WindowTop = 60;
constexpr int32_t WindowMargin = 3;
constexpr Point WindowSill[] = {{0, 470},   {50, 460},  {90, 410},  {150, 400}, {190, 370},
                                {290, 370}, {330, 400}, {390, 410}, {430, 460}, {480, 470}};

struct TargetStyle {
    int32_t arrowFrame;
    Pixel squareColor;
};

// Neutral and unlisted kinds share arrow frame 3 and differ only in the colour of the square.
TargetStyle StyleOf(TargetKind kind)
{
    switch (kind) {
    case TargetKind::Enemy: return {1, RgbToPixel(255, 0, 0)};
    case TargetKind::Friend: return {2, RgbToPixel(0, 255, 0)};
    case TargetKind::Neutral: return {3, RgbToPixel(255, 255, 0)};
    default: return {3, RgbToPixel(128, 128, 128)};
    }
}

// Finds the edge's height by linear interpolation between two corners. For x = 120 they are (90,
// 410) and (150, 400), which gives 410 - 10 * 30 / 60 = 405. The search stops at the last corner,
// so a larger x continues the last segment.
int32_t SillAt(int32_t x)
{
    size_t corner = 1;
    while (corner + 1 < std::size(WindowSill) && WindowSill[corner].x < x)
        ++corner;

    const Point left = WindowSill[corner - 1];
    const Point right = WindowSill[corner];
    return left.y + (right.y - left.y) * (x - left.x) / (right.x - left.x);
}

std::optional<ScreenBearing> BearingToMark(const SKObject* object, const G3DCamera& camera)
{
    if (!object || (object->TargetType == TargetKind::Enemy && object->System == 0))
        return std::nullopt;
    return ScreenBearing::Of(object->Position, camera);
}

// The place on the window's rim for an arrow of that width. Empty when the object is in sight.
std::optional<Point> RimPoint(const ScreenBearing& bearing, const G3DCamera& camera, int32_t arrowWidth)
{
    // An object behind the camera is sent to the left or right side of the screen, whichever its
    // spot is nearer to, and the margin then pulls it in.
    Point point = bearing.Spot;
    if (!bearing.IsAhead)
        point.x = point.x < camera.CentreX ? 0 : ScreenWidth;

    const int32_t margin = arrowWidth / 2 + WindowMargin;
    // x is settled before y because the lower edge depends on it. An arrow 20 wide keeps its
    // centre 20 / 2 + 3 = 13 pixels from the sides.
    point.x = std::min(std::max(point.x, margin), ScreenWidth - margin);
    point.y = std::min(std::max(point.y, WindowTop), SillAt(point.x));

    // Only an object ahead can count as in sight; one behind gets an arrow even if its spot was
    // not moved.
    if (bearing.IsAhead && point == bearing.Spot)
        return std::nullopt;
    return point;
}

// Points away from the middle of the screen.
void ShowArrow(CSprite& arrow, Point at, int32_t z)
{
    const Fixed angle = FixedAngle(ToFixed(at.x), ToFixed(at.y), ToFixed(ScreenWidth / 2), ToFixed(ScreenHeight / 2));
    arrow.SetPosition(at.x, at.y, z);
    arrow.SetAngle(ToFixed(90) - angle);
    arrow.SetVisible(true);
}

void DrawSquare(Point centre, int32_t halfSize, Pixel color)
{
    // Each step plots one pixel on all four sides, so a half size of 6 makes a square 13 pixels
    // wide.
    for (int32_t along = -halfSize; along <= halfSize; ++along) {
        for (const int32_t side : {-halfSize, halfSize}) {
            PlotPixel(centre.x + along, centre.y + side, color);
            PlotPixel(centre.x + side, centre.y + along, color);
        }
    }
}

}  // namespace

// All arrows start hidden at frame 0. Those for enemies keep that frame, while MarkTarget sets the
// target's by its kind.
TargetMarkers::TargetMarkers(CSpriteLayer& cockpit) : cockpit(cockpit)
{
    for (CSprite*& arrow : arrows) {
        arrow = cockpit.CreateSprite(u"gfx/hud/target.spr", 0, 0, 0, 0, RZ_ROTOZOOMED | INVISIBLE);
        arrow->SetFrame(0);
    }
}

TargetMarkers::~TargetMarkers()
{
    for (CSprite* arrow : arrows)
        cockpit.DeleteSprite(arrow);
}

void TargetMarkers::HideAll()
{
    for (CSprite* arrow : arrows)
        arrow->SetVisible(false);
}

void TargetMarkers::MarkTarget(const SKObject* target, const G3DCamera& camera)
{
    const std::optional<ScreenBearing> bearing = BearingToMark(target, camera);
    if (!bearing)
        return;

    CSprite& arrow = *arrows.front();
    const TargetStyle style = StyleOf(target->TargetType);
    if (const std::optional<Point> rim = RimPoint(*bearing, camera, arrow.GetWidth())) {
        arrow.SetFrame(style.arrowFrame);
        ShowArrow(arrow, *rim, TargetArrowZ);
    } else if (const std::optional<int32_t> halfSize = bearing->MarkerHalfSize(target->Radius)) {
        // The limits keep a distant target's square visible and a close one's from growing without
        // end.
        DrawSquare(bearing->Spot, std::clamp(*halfSize, SmallestSquare, ScreenHeight), style.squareColor);
    }
}

void TargetMarkers::MarkEnemy(size_t index, const SKObject* enemy, const G3DCamera& camera)
{
    const std::optional<ScreenBearing> bearing = BearingToMark(enemy, camera);
    if (!bearing)
        return;

    // Place 0 belongs to the target, so `index` must be below EnemyCount.
    CSprite& arrow = *arrows[1 + index];
    if (const std::optional<Point> rim = RimPoint(*bearing, camera, arrow.GetWidth()))
        ShowArrow(arrow, *rim, EnemyArrowZ);
}

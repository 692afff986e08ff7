/*
 * Builds a rock by cutting the six sides of a cube into grids and moving each grid point to a
 * distance from the centre that Surface works out. That distance depends on direction, seed and
 * roughness but not on the side, so neighbouring sides meet along their shared edge. The polygons
 * leave here without normals.
 */
#include "tools/makedata/models/rock.h"

#include "tools/makedata/models/noise.h"
#include "tools/makedata/scatter.h"

#include <algorithm>

namespace {

constexpr int ChipCount = 9;

// By level of detail: the pieces into which each edge of a cube is cut before the cube is blown up to a ball.
constexpr int Divisions[] = {6, 3, 2};

Triple Surface(const Triple& onCube, int seed, double rough)
{
    const Triple direction = Unit(onCube);
    // The second, finer layer has less weight. Together they stay within 1.4 times `rough` of
    // radius 1, so 0.3 gives 0.58 to 1.42.
    double radius = 1 + rough * (Noise(direction * 1.3, seed) + 0.4 * Noise(direction * 3.1, seed));
    for (int chip = 0; chip < ChipCount; ++chip) {
        const Triple facing =
            Unit({Scatter({seed, chip, 0}) - 0.5, Scatter({seed, chip, 1}) - 0.5, Scatter({seed, chip, 2}) - 0.5});
        // Each chip is a plane that cuts the ball flat. At distance 0.85 it limits the radius to
        // 0.85 straight ahead, but to 1.7 where the slope is 0.5, which rarely cuts anything.
        // Directions facing away never meet the plane.
        if (const double slope = Dot(direction, facing); slope > 0)
            radius = std::min(radius, (1 - rough * Scatter({seed, chip, 3})) / slope);
    }
    return direction * radius;
}

}  // namespace

Polygons CarveRock(const Element& rock, Detail detail)
{
    const int seed = rock.Integer("seed", 0, 1000000);
    const double rough = rock.Number("rough", 0.3);
    const std::string& skin = rock.Get("skin");
    const int divisions = Divisions[static_cast<int>(detail)];

    Polygons polygons;
    for (const Triple& side : {Triple{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}) {
        // Shifting the components gives an axis at right angles to the side: (1, 0, 0) yields
        // across (0, 1, 0) and up (0, 0, 1). Across x up is the side again, so the corners below
        // run outwards.
        const Triple across{side.z, side.x, side.y};
        const Triple up = Cross(side, across);
        const auto at = [&](int i, int j) {
            return Surface(side + across * (2.0 * i / divisions - 1) + up * (2.0 * j / divisions - 1), seed, rough);
        };
        for (int i = 0; i < divisions; ++i) {
            for (int j = 0; j < divisions; ++j)
                polygons.push_back({{at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)}, skin, true});
        }
    }
    return polygons;
}

/*
 * Looks up a Scatter value at each of the eight whole-number points around a place and blends them
 * along z, then y, then x.
 */
#include "tools/makedata/models/noise.h"

#include "tools/makedata/scatter.h"

namespace {

// Where a coordinate lies between two whole numbers.
struct Between {
    explicit Between(double coordinate) : cell(static_cast<int32_t>(std::floor(coordinate)))
    {
        // Flooring keeps this between 0 and 1 below zero too: -0.25 gives cell -1 and rest 0.75,
        // hence share 0.84375.
        const double rest = coordinate - cell;
        // The curve is level at both ends, so no kink shows where two cells meet.
        share = rest * rest * (3 - 2 * rest);
    }

    template <typename Sample>
    double Blend(Sample sample) const
    {
        return sample(cell) * (1 - share) + sample(cell + 1) * share;
    }

    int32_t cell;
    double share;
};

}  // namespace

double Noise(const Triple& point, int seed)
{
    const Between x(point.x);
    const Between y(point.y);
    const Between z(point.z);
    const double value = x.Blend([&](int32_t i) {
        return y.Blend([&](int32_t j) { return z.Blend([&](int32_t k) { return Scatter({seed, i, j, k}); }); });
    });
    return value * 2 - 1;
}

/*
 * Combines rows of RGB565 pixels with the target. The constructor picks one loop, specialised by
 * operation, by where the weight comes from and by whether the colour key counts, so that no flag
 * is tested per pixel. Each loop computes the blended pixel first and then selects it or the old
 * one by mask.
 */
#include "engine/graphics/row_blender.h"

#include <algorithm>

// Everything here is free of branches and stays within 16 bits, so that the loops vectorise eight pixels at a time.

namespace {

using Weight = uint16_t;

// Each mask is a channel without its lowest bit; together they equal WithoutLowBits.
constexpr Pixel EvenRed = 0xF000;
constexpr Pixel EvenGreen = 0x07C0;
constexpr Pixel EvenBlue = 0x001E;

Pixel Mix(Pixel source, Pixel under, Weight weight)
{
    // The largest product is 63 * 32 = 2016, which fits 16 bits. At weight 32 the result is
    // exactly the source, at 0 exactly `under`.
    const auto mix = [weight](int32_t s, int32_t d) { return static_cast<int16_t>((s - d) * weight) >> 5; };
    return static_cast<Pixel>(under + (mix(RedOf(source), RedOf(under)) << 11) +
                              (mix(GreenOf(source), GreenOf(under)) << 5) + mix(BlueOf(source), BlueOf(under)));
}

// Channel by channel and no higher than the maximum, without the lowest bits. Halved, each has room for its carry.
Pixel Add(Pixel a, Pixel b)
{
    // The bit just above each halved channel. For blue 20 + 16, the halves 10 + 8 give 18, which
    // sets carry 16; 16 - 1 = 15 fills the bits below, and doubling and masking leave 30, the
    // highest even value.
    constexpr Pixel CarryBits = 0x8410;
    const Pixel sum = Halved(a) + Halved(b);
    const Pixel carries = sum & CarryBits;
    const Pixel fourBitsBelow = carries - (carries >> 4);
    const Pixel saturated = sum | fourBitsBelow | fourBitsBelow >> 1;  // green has five
    return static_cast<Pixel>(saturated << 1) & WithoutLowBits;
}

// Channel by channel and no lower than 0, without the lowest bits.
Pixel Subtract(Pixel from, Pixel amount)
{
    // Handling each channel alone keeps a borrow from reaching its neighbour. Blue 21 less 5 gives
    // 20 - 4 = 16, and 10 less 20 gives 0.
    const auto subtract = [from, amount](Pixel channel) -> Pixel {
        const Pixel a = from & channel;
        const Pixel b = amount & channel;
        return a > b ? a - b : 0;
    };
    return subtract(EvenRed) | subtract(EvenGreen) | subtract(EvenBlue);
}

// An operation gives the new pixel of the target, at full weight and at a given one.

struct Copy {
    static Pixel Apply(Pixel source, Pixel /*under*/) { return source; }
    static Pixel Apply(Pixel source, Pixel under, Weight weight) { return Mix(source, under, weight); }
};

struct Average {
    static Pixel Apply(Pixel source, Pixel under) { return Halved(source) + Halved(under); }
    // The weight applies to the average, so at 16 the source's share is about a quarter.
    static Pixel Apply(Pixel source, Pixel under, Weight weight) { return Mix(Apply(source, under), under, weight); }
};

struct Lighten {
    static Pixel Apply(Pixel source, Pixel under)
    {
        // Add drops the low bits even when it adds nothing, so a black source has to return
        // `under` itself.
        const Pixel lit = Add(under, source);
        return source != 0 ? lit : under;
    }
    // The weight dims the source towards black; at 0 it is black and leaves the target untouched.
    static Pixel Apply(Pixel source, Pixel under, Weight weight) { return Apply(Mix(source, 0, weight), under); }
};

struct Darken {
    static Pixel Apply(Pixel source, Pixel under)
    {
        const Pixel dimmed = Subtract(under, source);
        return source != 0 ? dimmed : under;
    }
    static Pixel Apply(Pixel source, Pixel under, Weight weight) { return Apply(Mix(source, 0, weight), under); }
};

// With both flags the weights multiply: 24 with alpha 16 gives 384 >> 5 = 12. A pixel's own weight
// alone is not clamped, so it must not exceed 32.
template <BlitFlags Weighting>
Weight WeightOf(SourceRow source, int32_t index, uint8_t alpha)
{
    if constexpr (Weighting == ALPHA_LAYER)
        return std::min<Weight>(alpha, OpaqueWeight);
    else if constexpr (Weighting == ALPHA_PIXEL)
        return source.weights[index];
    else
        return std::min<Weight>(static_cast<Weight>(source.weights[index] * alpha) >> 5, OpaqueWeight);
}

template <typename Operation, BlitFlags Weighting, bool Keyed>
void DrawRow(Pixel* __restrict target, SourceRow source, int32_t count, uint8_t alpha)
{
    for (int32_t i = 0; i < count; ++i) {
        const Pixel pixel = source.pixels[i];
        const Pixel under = target[i];
        Pixel drawn;
        if constexpr (Weighting == 0)
            drawn = Operation::Apply(pixel, under);
        else
            drawn = Operation::Apply(pixel, under, WeightOf<Weighting>(source, i, alpha));

        // The key is compared with the source pixel as stored, before any blending.
        const Pixel kept = Keyed && pixel == ColorKey ? 0xFFFF : 0;
        target[i] = (under & kept) | (drawn & ~kept);
    }
}

template <typename Operation>
RowBlender::Loop* LoopOf(BlitFlags flags)
{
    constexpr BlitFlags Both = ALPHA_LAYER | ALPHA_PIXEL;
    // Indexed directly by the flag bits, so the order of the rows must match the values of
    // ALPHA_LAYER and ALPHA_PIXEL.
    static constexpr RowBlender::Loop* Loops[][2] = {
        {DrawRow<Operation, 0, false>, DrawRow<Operation, 0, true>},
        {DrawRow<Operation, ALPHA_LAYER, false>, DrawRow<Operation, ALPHA_LAYER, true>},
        {DrawRow<Operation, ALPHA_PIXEL, false>, DrawRow<Operation, ALPHA_PIXEL, true>},
        {DrawRow<Operation, Both, false>, DrawRow<Operation, Both, true>},
    };
    return Loops[flags & Both][(flags & TRANS_COLOR) != 0];
}

RowBlender::Loop* ChooseLoop(BlitFlags flags)
{
    if (flags & BLT_LIGHTEN)
        return LoopOf<Lighten>(flags);
    if (flags & BLT_DARKEN)
        return LoopOf<Darken>(flags);
    return flags & ALPHA_SEMI ? LoopOf<Average>(flags) : LoopOf<Copy>(flags);
}

}  // namespace

// At alpha 32 the layer's weight changes nothing, as weight * 32 >> 5 is the weight itself, so a
// cheaper loop serves.
RowBlender::RowBlender(BlitFlags flags, uint8_t alpha)
    : loop(ChooseLoop(alpha == OpaqueWeight ? flags & ~ALPHA_LAYER : flags)), alpha(alpha)
{}

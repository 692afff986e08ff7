/*
 * Turns the loosely typed values of a key into the types that properties use, and writes answers
 * back. Numbers pass through NumberOf, which accepts integers and reals alike as a double, and the
 * conversion to the wanted type follows. A missing or unsuitable value stays an empty optional all
 * the way to the caller.
 */
#include "objects/property_values.h"

#include "engine/files/def_key.h"

#include <algorithm>

namespace {

std::optional<double> NumberOf(const DefKey& key, int32_t index)
{
    const DefValue* value = key.FindValue(index);
    if (value && value->IsInt())
        return value->integer;
    if (value && value->IsReal())
        return value->real;
    return std::nullopt;
}

// A script can compute any number, and converting one that doesn't fit differs between processors.
int64_t ToCoordinate(double units)
{
    // In fixed point this is 2^44 times 2^16, or 2^60, which leaves room in 64 bits.
    constexpr double Farthest = 0x1p44;
    // The order of the arguments matters: std::max returns its first argument when the comparison
    // fails, so a NaN becomes -Farthest and never reaches the cast.
    return static_cast<int64_t>(std::min(Farthest, std::max(-Farthest, units)) * FixedOne);
}

template <typename Vector, typename Convert>
std::optional<Vector> ThreeNumbersOf(const DefKey& key, int32_t first, Convert convert)
{
    const std::optional<double> x = NumberOf(key, first);
    const std::optional<double> y = NumberOf(key, first + 1);
    const std::optional<double> z = NumberOf(key, first + 2);
    // All or nothing: one missing component discards the other two.
    if (!x || !y || !z)
        return std::nullopt;
    return Vector{convert(*x), convert(*y), convert(*z)};
}

}  // namespace

std::optional<int32_t> IntegerOf(const DefKey& key, int32_t index)
{
    return Apply(NumberOf(key, index), TruncateToInt);
}

std::optional<Fixed> FixedOf(const DefKey& key, int32_t index)
{
    return Apply(NumberOf(key, index), [](double number) { return ToFixed(number); });
}

std::optional<std::string_view> TextOf(const DefKey& key, int32_t index)
{
    const DefValue* value = key.FindValue(index);
    if (!value || !value->IsString())
        return std::nullopt;
    // No text is copied, so the view is good only as long as the key's value keeps its text.
    return value->text;
}

std::optional<bool> FlagOf(const DefKey& key)
{
    // A 0 or a 2 gives false, while a missing value stays empty and does not count as false.
    return Apply(IntegerOf(key), [](int32_t value) { return value == 1; });
}

std::optional<Vec3> VectorOf(const DefKey& key, int32_t first)
{
    return ThreeNumbersOf<Vec3>(key, first, [](double number) { return ToFixed(number); });
}

std::optional<Vec3L> PointOf(const DefKey& key, int32_t first)
{
    return ThreeNumbersOf<Vec3L>(key, first, ToCoordinate);
}

void AnswerInteger(DefKey& key, int32_t value)
{
    key.AddValue(DefValue::OfInt(value));
}

void AnswerFixed(DefKey& key, int64_t value)
{
    // The division is done on doubles to keep the fraction: 98304 is answered as 1.5.
    key.AddValue(DefValue::OfReal(static_cast<double>(value) / FixedOne));
}

void AnswerText(DefKey& key, std::string_view text)
{
    key.AddValue(DefValue::OfString(text));
}

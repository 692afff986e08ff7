#pragma once

#include "engine/base/fixed.h"
#include "render3d/maths/vec3.h"
#include "render3d/maths/vec3l.h"

#include <cstdint>
#include <optional>
#include <string_view>

struct DefKey;

// The values that a property is given. Each reader takes an integer for a decimal and the reverse, and
// yields nothing when the key has no such value, so that the property can stay as it is.
std::optional<int32_t> IntegerOf(const DefKey& key, int32_t index = 0);
std::optional<Fixed> FixedOf(const DefKey& key, int32_t index = 0);
std::optional<std::string_view> TextOf(const DefKey& key, int32_t index = 0);
// True for exactly 1.
std::optional<bool> FlagOf(const DefKey& key);
// Three decimals in a row.
std::optional<Vec3> VectorOf(const DefKey& key, int32_t first = 0);
std::optional<Vec3L> PointOf(const DefKey& key, int32_t first = 0);

// The rule's result, if there is a value.
template <typename Value, typename Rule>
auto Apply(const std::optional<Value>& value, Rule rule) -> std::optional<decltype(rule(*value))>
{
    return value ? std::optional(rule(*value)) : std::nullopt;
}

template <typename Field, typename Value>
void Store(Field& field, const std::optional<Value>& value)
{
    if (value)
        field = static_cast<Field>(*value);
}

// The answer to the reading of a property.
void AnswerInteger(DefKey& key, int32_t value);
void AnswerFixed(DefKey& key, int64_t value);
void AnswerText(DefKey& key, std::string_view text);

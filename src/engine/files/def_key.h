#pragma once

#include "engine/base/grow_array.h"

#include <string>
#include <string_view>

enum class DefType : uint8_t { Empty = 0, Integer = 1, String = 3, Real = 4, RunTimeInteger = 5 };

// One value of a key's comma list. Object properties travel in the same record.
struct DefValue {
    static DefValue OfInt(int32_t value, uint8_t index = 0) { return {index, DefType::Integer, value, 0, {}}; }
    static DefValue OfReal(double value, uint8_t index = 0) { return {index, DefType::Real, 0, value, {}}; }
    static DefValue OfString(std::string_view value, uint8_t index = 0)
    {
        return {index, DefType::String, 0, 0, std::string(value)};
    }

    bool IsInt() const { return type == DefType::Integer || type == DefType::RunTimeInteger; }
    bool IsReal() const { return type == DefType::Real; }
    bool IsString() const { return type == DefType::String; }

    // A value of another type gives the fallback.
    int32_t ToInt(int32_t fallback) const { return IsInt() ? integer : fallback; }
    std::string_view ToString(std::string_view fallback) const { return IsString() ? text : fallback; }

    uint8_t index = 0;  // its place in the list
    DefType type = DefType::Empty;
    int32_t integer = 0;
    double real = 0;
    std::string text;
};

using DefValueArray = GrowArray<DefValue>;

// A name with its list of values.
struct DefKey : Pooled {
    // The first value under an index wins; later ones are dropped.
    void AddValue(DefValue value);
    const DefValue* FindValue(int32_t index) const;

    std::string name;
    DefValueArray values;
};

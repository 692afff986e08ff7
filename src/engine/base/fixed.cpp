#include "engine/base/fixed.h"

#include "engine/base/strings.h"

Fixed ParseFixed(std::string_view text)
{
    // Further digits would overflow the product below. After the point they are far too small to matter.
    constexpr int64_t DigitLimit = INT64_MAX / FixedOne / 10;

    const size_t point = text.rfind('.');
    int64_t number = 0;
    int32_t decimals = 0;
    for (size_t i = 0; i < text.size() && number < DigitLimit; ++i) {
        if (!IsDigit(text[i]))
            continue;
        number = number * 10 + (text[i] - '0');
        if (point != std::string_view::npos && i > point)
            decimals = static_cast<int32_t>(i - point);
    }

    int64_t value = number * FixedOne;
    for (; decimals > 0; --decimals)
        value /= 10;
    const bool negative = text.find('-') != std::string_view::npos;
    return static_cast<Fixed>(negative ? -value : value);
}

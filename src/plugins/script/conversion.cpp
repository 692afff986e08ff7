/*
 * Converts script values in place when the header's inline functions find that the types differ.
 * ChangeValueType rejects impossible conversions before it touches the value, then replaces it
 * with a new one built from its word, number or text.
 */
#include "plugins/script/conversion.h"

#include "engine/base/fixed.h"
#include "plugins/script/script_error.h"
#include "plugins/script/value_text.h"

#include <string>

namespace {

int32_t WordOf(const VMValue& value)
{
    switch (value.Type()) {
    case VMType::Float: return TruncateToInt(value.Real());
    case VMType::String: return LeadingLong(value.Text());
    default: return value.Word();
    }
}

std::string TextOf(const VMValue& value)
{
    switch (value.Type()) {
    case VMType::Long: return FormatLong(value.Word());
    case VMType::Float: return FormatFloat(value.Real());
    case VMType::Date: return FormatDate(value.Word(), DatePicture);
    // Any other type is taken as a character code in the low byte, so a word of 65 gives the text
    // A.
    default: return std::string(1, static_cast<char>(value.Word()));
    }
}

VMValue Converted(const VMValue& value, VMType type)
{
    switch (type) {
    case VMType::Float:
        return VMValue::Float(value.Type() == VMType::String ? LeadingFloat(value.Text()) : value.Word());
    case VMType::String: return VMValue::String(TextOf(value));
    case VMType::Char:
        // A resource becomes 1 or 0, because its low byte could be 0 when the word isn't: 256
        // gives 1. Other values keep just the low byte, so a long of 300 gives 44.
        return VMValue::Char(static_cast<int8_t>(value.Type() == VMType::Resource ? value.Word() != 0 : WordOf(value)));
    default: return VMValue(type, WordOf(value));
    }
}

}  // namespace

void ChangeValueType(VMValue& value, VMType type, const char* message)
{
    if (type == VMType::Any)
        return;
    if (!HasStorage(type))
        RunError("Invalid Lvalue:" + std::string(message));
    if (!CanConvert(value.Type(), type))
        RunError(IsNumberOrText(type) ? message : "Can't convert rval to string");
    value = Converted(value, type);
}

VMType PromoteMixedOperands(VMValue& left, VMValue& right, const char* message)
{
    const VMType type = CommonType(left.Type(), right.Type());
    // Operands of equal rank are left alone even when their types differ, so one may not have the
    // type returned.
    if (TypeRank(left.Type()) != TypeRank(right.Type()))
        ConvertValue(left.Type() == type ? right : left, type, message);
    return type;
}

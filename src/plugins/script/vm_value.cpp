/*
 * Gives a value its own copy of another's text, or none.
 */
#include "plugins/script/vm_value.h"

void VMValue::CopyText(const VMValue& other)
{
    text = other.text ? std::make_unique<std::string>(*other.text) : nullptr;
}

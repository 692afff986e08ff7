#pragma once

#include "plugins/script/script_error.h"
#include "plugins/script/vm_value.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

// The values on their way between instructions, and between the game and its scripts. Running over either end is a
// run error. Slots never move, so a reference to one stays good while values come and go above it.
class VMValueStack {
public:
    static constexpr size_t Capacity = 100;

    size_t Count() const { return count; }
    void Clear() { count = 0; }

    void Push(const VMValue& value) { NewSlot() = value; }
    void Push(VMValue&& value) { NewSlot() = std::move(value); }

    // The value stays readable, and may be changed or moved from, until the next push.
    VMValue& Pop()
    {
        VMValue& top = Top();
        --count;
        return top;
    }

    VMValue& Top() { return Top(1).front(); }

    // The topmost values, deepest first.
    std::span<VMValue> Top(size_t howMany)
    {
        Require(howMany);
        return {slots.data() + (count - howMany), howMany};
    }

    void DropTo(size_t newCount)
    {
        Require(newCount);
        count = newCount;
    }

    void Require(size_t howMany) const
    {
        if (count < howMany)
            RunError("Value stack underflow");
    }

private:
    VMValue& NewSlot()
    {
        if (count == Capacity)
            RunError("Value stack overflow");
        return slots[count++];
    }

    std::array<VMValue, Capacity> slots;
    size_t count = 0;
};

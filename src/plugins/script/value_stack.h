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

    VMValueStack() = default;
    VMValueStack(const VMValueStack&) = delete;
    VMValueStack& operator=(const VMValueStack&) = delete;

    size_t Count() const { return next - slots.data(); }
    void Clear() { next = slots.data(); }

    void Push(const VMValue& value) { NewSlot() = value; }
    void Push(VMValue&& value) { NewSlot() = std::move(value); }

    // The value stays readable, and may be changed or moved from, until the next push.
    VMValue& Pop()
    {
        next = &Top();
        return *next;
    }

    VMValue& Top() { return Top(1).front(); }

    // The topmost values, deepest first.
    std::span<VMValue> Top(size_t howMany)
    {
        Require(howMany);
        return {next - howMany, howMany};
    }

    void DropTo(size_t newCount)
    {
        Require(newCount);
        next = slots.data() + newCount;
    }

private:
    void Require(size_t howMany) const
    {
        if (howMany > Capacity || next < slots.data() + howMany)
            RunError("Value stack underflow");
    }

    VMValue& NewSlot()
    {
        if (next == slots.data() + Capacity)
            RunError("Value stack overflow");
        return *next++;
    }

    std::array<VMValue, Capacity> slots;
    VMValue* next = slots.data();
};

#pragma once

#include "plugins/script/script_error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// A call's instruction pointer. Reading or jumping outside the function's code is a run error.
class CodeCursor {
public:
    explicit CodeCursor(std::span<const uint8_t> code) : begin(code.data()), next(begin), end(begin + code.size()) {}

    template <typename Integer>
    Integer Read()
    {
        return Assemble<Integer>(Take(sizeof(Integer)));
    }

    template <typename First, typename Second>
    std::pair<First, Second> ReadPair()
    {
        const uint8_t* bytes = Take(sizeof(First) + sizeof(Second));
        return {Assemble<First>(bytes), Assemble<Second>(bytes + sizeof(First))};
    }

    // Up to and past a terminator.
    std::string_view ReadText()
    {
        const size_t length = std::find(next, end, 0) - next;
        return {reinterpret_cast<const char*>(Take(length + 1)), length};
    }

    // Reads an offset and, if the jump is taken, goes that far from the offset's first byte.
    template <typename Offset>
    void JumpIf(bool taken)
    {
        const ptrdiff_t from = next - begin;
        const ptrdiff_t target = from + Read<Offset>();
        if (!taken)
            return;
        if (target < 0 || target >= end - begin)
            RunError("Jump outside the function");
        next = begin + target;
    }

private:
    template <typename Integer>
    static Integer Assemble(const uint8_t* bytes)
    {
        return [bytes]<size_t... Index>(std::index_sequence<Index...>)
        {
            return static_cast<Integer>(((std::make_unsigned_t<Integer>{bytes[Index]} << 8 * Index) | ...));
        }
        (std::make_index_sequence<sizeof(Integer)>());
    }

    const uint8_t* Take(size_t count)
    {
        if (static_cast<size_t>(end - next) < count)
            RunError("Code runs past the end of the function");
        return std::exchange(next, next + count);
    }

    const uint8_t* begin;
    const uint8_t* next;
    const uint8_t* end;
};

#pragma once

#include "plugins/script/api_entry.h"
#include "plugins/script/conversion.h"
#include "plugins/script/value_stack.h"
#include "plugins/script/value_traits.h"

#include <array>
#include <type_traits>
#include <utility>

template <typename Parameter>
decltype(auto) HostArgument(VMValue& value)
{
    using Traits = VMTraits<std::remove_cvref_t<Parameter>>;
    ConvertValue(value, Traits::Type, "param conv to api call");
    return Traits::From(value);
}

template <typename Result, typename... Parameters>
void CallHostFunction(Result (*function)(Parameters...), VMValueStack& stack)
{
    // The arguments leave the stack for good, since the function may run a script on it.
    std::array<VMValue, sizeof...(Parameters)> arguments;
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument)
        *argument = std::move(stack.Pop());

    const auto call = [&]<size_t... Index>(std::index_sequence<Index...>)->Result
    {
        return function(HostArgument<Parameters>(arguments[Index])...);
    };
    if constexpr (std::is_void_v<Result>)
        call(std::index_sequence_for<Parameters...>());
    else
        stack.Push(ToVMValue(call(std::index_sequence_for<Parameters...>())));
}

// The handler for an ordinary function whose parameter and result types have VMTraits:
//
//     int32_t Rand2(int32_t low, int32_t high);
//     constexpr VMApiEntry Table[] = {{"Rand2", HostFunction<Rand2>}};
template <auto Function>
void HostFunction(VMValueStack& stack, const VMApiEntry& /*entry*/)
{
    CallHostFunction(Function, stack);
}

/*
 * Times the script machine against Lua on two programs, one a loop of arithmetic and one almost
 * all function calls. Both sides load the program before the timing starts, then call Main once
 * per pass and check its result.
 */
#include "bench/figure.h"
#include "plugins/script/clexec.h"
#include "tests/support/script_files.h"
#include "tests/support/test_device.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

namespace {

// The same function, Main, in both languages.
struct Program {
    const char* ours;
    const char* lua;
    int32_t argument;
    int32_t result;
};

// Taking the remainder at each step or once at the end gives the same result: 14,999,850,000 %
// 1,000,003 = 805,003. The product needs 64 bits, hence the LL.
constexpr Program Loop = {
    "long Main(long n) { long s = 0; for (long i = 0; i < n; i++) s = (s + i * 3) % 1000003; return s; }",
    "function Main(n) local s = 0 for i = 0, n - 1 do s = (s + i * 3) % 1000003 end return s end",
    100'000,
    3LL * 100'000 * 99'999 / 2 % 1'000'003,
};

// Plain recursion for the 22nd Fibonacci number, which takes 57,313 calls.
constexpr Program Calls = {
    "long Main(long n) { if (n < 2) return n; return Main(n - 1) + Main(n - 2); }",
    "local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end Main = fib",
    22,
    17'711,
};

void Script(benchmark::State& state, const Program& program)
{
    TestDevice device;
    WriteScript(device, "bench.bin", program.ours);
    VMachine machine;
    machine.LoadModule("bench.bin");
    machine.BuildGlobals();
    VMValueStack stack;
    for (auto _ : state) {
        if (machine.CallFunction("Main", stack, program.argument)->Word() != program.result)
            state.SkipWithError("wrong result");
    }
}

void Lua(benchmark::State& state, const Program& program)
{
    // No Lua libraries are opened, as the programs use none.
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    if (luaL_dostring(lua.get(), program.lua))
        state.SkipWithError(lua_tostring(lua.get(), -1));
    for (auto _ : state) {
        lua_getglobal(lua.get(), "Main");
        lua_pushinteger(lua.get(), program.argument);
        lua_call(lua.get(), 1, 1);
        if (lua_tointeger(lua.get(), -1) != program.result)
            state.SkipWithError("wrong result");
        // The result has to go, or the stack would grow by one value per pass.
        lua_pop(lua.get(), 1);
    }
}

BENCHMARK_CAPTURE(Script, Loop, Loop);
BENCHMARK_CAPTURE(Lua, Loop, Loop);
BENCHMARK_CAPTURE(Script, Calls, Calls);
BENCHMARK_CAPTURE(Lua, Calls, Calls);

const RatioFigure LoopFigure("script_loop", "Script/Loop", "Lua/Loop", 6);
const RatioFigure CallsFigure("script_calls", "Script/Calls", "Lua/Calls", 8);

}  // namespace

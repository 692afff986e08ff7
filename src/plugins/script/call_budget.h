#pragma once

#include "plugins/script/script_error.h"

#include <cstddef>

// Bounds what a machine's unfinished calls and threads hold, so that runaway recursion of any kind is a run error
// long before the heap or the native stack gives out. The unit is one local variable.
class CallBudget {
public:
    static constexpr size_t Total = 1 << 20;
    static constexpr size_t FrameCost = Total / 2048;
    static constexpr size_t ThreadCost = Total / 256;

    // A part of the budget, given back on destruction.
    class Share {
    public:
        Share(CallBudget& budget, size_t cost) : budget(budget), cost(cost)
        {
            if (cost > budget.left)
                RunError("Calls nested too deeply");
            budget.left -= cost;
        }
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { budget.left += cost; }

    private:
        CallBudget& budget;
        size_t cost;
    };

private:
    size_t left = Total;
};

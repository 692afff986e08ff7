#pragma once

#include <cstdint>
#include <optional>

// Turns the tick count into steps of a fixed period. Missed steps are made up, unless the clock is unset or so far
// behind that it starts afresh with a single step. Times are compared by difference, so the tick count may wrap.
class StepClock {
public:
    static constexpr int32_t MaxBacklog = 2000;  // milliseconds

    // The next step is due as soon as this moment has passed.
    void Restart(uint32_t now) { nextTick = now; }
    void Unset() { nextTick.reset(); }

    // A clock that seems far ahead is more than half the range of the tick count behind.
    void DropStaleBacklog(uint32_t now, int32_t period)
    {
        if (!nextTick || Backlog(now) > MaxBacklog || Backlog(now) < -period - MaxBacklog)
            nextTick = now - period;
    }

    // True if a step was due, which now counts as taken.
    bool TakeStep(uint32_t now, int32_t period)
    {
        if (!nextTick || Backlog(now) <= 0)
            return false;
        *nextTick += period;
        return true;
    }

private:
    int32_t Backlog(uint32_t now) const { return static_cast<int32_t>(now - *nextTick); }

    std::optional<uint32_t> nextTick;
};

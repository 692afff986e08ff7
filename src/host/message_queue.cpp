/*
 * Merges posted messages and timers into one stream. Peek settles what comes next without removing
 * it; Get repeats Peek until there is something, and then takes it away at its source. A timer's
 * message is never stored, but made up on demand once the timer is due.
 */
#include "host/message_queue.h"

#include "host/clock.h"

#include <algorithm>

namespace {

constexpr int32_t WaitWithoutTimer = 100;  // milliseconds

}  // namespace

Message MessageQueue::Get()
{
    std::optional<Message> message;
    while (!(message = Peek())) {
        const Timer* timer = NextTimer();
        WaitForInput(timer ? std::max(TimeUntil(*timer), 0) : WaitWithoutTimer);
    }

    // An empty list means that Peek's message came from a timer, and NextTimer still finds that
    // same one.
    if (posted.empty())
        Rewind(*NextTimer());
    else
        posted.pop_front();
    return *message;
}

std::optional<Message> MessageQueue::Peek()
{
    if (posted.empty())
        CollectInput();
    if (!posted.empty())
        return posted.front();

    const Timer* timer = NextTimer();
    if (timer && TimeUntil(*timer) <= 0)
        return Message{MessageId::Timer, timer->id};
    return std::nullopt;
}

void MessageQueue::SetTimer(uint32_t id, int32_t period)
{
    KillTimer(id);
    timers.push_back({id, period, clock.GetTickCount() + period});
}

void MessageQueue::KillTimer(uint32_t id)
{
    std::erase_if(timers, [id](const Timer& timer) { return timer.id == id; });
}

void MessageQueue::Clear()
{
    posted.clear();
    timers.clear();
}

int32_t MessageQueue::TimeUntil(const Timer& timer) const
{
    // The signed difference survives the wrap of the tick count: due at 5, with the clock at
    // 0xFFFFFFFB, gives 10.
    return static_cast<int32_t>(timer.due - clock.GetTickCount());
}

MessageQueue::Timer* MessageQueue::NextTimer()
{
    const auto isEarlier = [](const Timer& a, const Timer& b) { return static_cast<int32_t>(a.due - b.due) < 0; };
    return timers.empty() ? nullptr : &*std::min_element(timers.begin(), timers.end(), isEarlier);
}

// A timer keeps its rhythm unless it is more than a whole period late.
void MessageQueue::Rewind(Timer& timer)
{
    // With a period of 50 and due at 100, a call at 120 gives 150, but one at 170 gives 220.
    timer.due += timer.period;
    if (TimeUntil(timer) <= 0)
        timer.due = clock.GetTickCount() + timer.period;
}

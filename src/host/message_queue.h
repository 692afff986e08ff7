#pragma once

#include "host/message.h"

#include <deque>
#include <optional>
#include <vector>

class Clock;

// The messages of the window, and its timers. Posted messages come first, in their order. A timer yields a message
// only when nothing else waits, and a single one however late it is. A device adds its input and its way of waiting.
class MessageQueue {
public:
    explicit MessageQueue(Clock& clock) : clock(clock) {}
    virtual ~MessageQueue() = default;

    void Post(const Message& message) { posted.push_back(message); }

    // Takes the next message, waiting for it if need be.
    Message Get();

    // The message that Get would return at once, if any.
    std::optional<Message> Peek();

    void SetTimer(uint32_t id, int32_t period);
    void KillTimer(uint32_t id);

    // Drops every message and timer, as their window is gone.
    void Clear();

protected:
    // Posts whatever has come in from outside, without waiting.
    virtual void CollectInput() = 0;

    // Returns when the time is up, or sooner if there may be input.
    virtual void WaitForInput(int32_t milliseconds) = 0;

private:
    struct Timer {
        uint32_t id;
        int32_t period;
        uint32_t due;
    };

    int32_t TimeUntil(const Timer& timer) const;
    Timer* NextTimer();
    void Rewind(Timer& timer);

    Clock& clock;
    std::deque<Message> posted;
    std::vector<Timer> timers;
};

#pragma once

#include "host/message_queue.h"

#include <SDL.h>

class InstanceSocket;
class SdlWindow;

// Turns the desktop's events into those of the handheld. The left mouse button is the stylus, which reports only while
// it is down. The arrows and Enter are the pad, and 1, 2, 3, 4 and R are the hardware buttons.
class SdlMessages final : public MessageQueue {
public:
    SdlMessages(Clock& clock, SdlWindow& window, InstanceSocket& socket)
        : MessageQueue(clock), window(window), socket(socket)
    {}

private:
    void CollectInput() override;
    void WaitForInput(int32_t milliseconds) override;

    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void PostStylus(MessageId id, int32_t x, int32_t y);

    SdlWindow& window;
    InstanceSocket& socket;
};

/*
 * Stands in for a window and its input without a screen, keeping each call as a flag, a value or a
 * count that the caller can read. Creation and destruction also go through the message queue, so a
 * program driven by messages hears of both. The queue holds the clock by reference and the window
 * holds the queue, so each must outlive its user.
 */
#pragma once

#include "host/clock.h"
#include "host/message_queue.h"
#include "host/window.h"

#include <string>

// A queue whose only input is what the caller posts. Waiting moves the clock on.
class MemoryMessages final : public MessageQueue {
public:
    explicit MemoryMessages(Clock& clock) : MessageQueue(clock), clock(clock) {}

private:
    void CollectInput() override {}
    // CollectInput adds nothing, so post a message or set a timer before calling Get; otherwise it
    // comes back here every 100 milliseconds.
    void WaitForInput(int32_t milliseconds) override { clock.Sleep(milliseconds); }

    Clock& clock;
};

// A record of what the program has made of its window.
struct MemoryWindow final : Window {
    explicit MemoryWindow(MessageQueue& messages) : messages(messages) {}

    void Create(const WindowIdentity& identity, int32_t newWidth, int32_t newHeight) override
    {
        exists = true;
        title = identity.title;
        SetSize(newWidth, newHeight);
        messages.Post({MessageId::Create});
    }

    void Destroy() override
    {
        exists = false;
        // Clear has to come before the Post, or it would drop the Destroy message as well.
        messages.Clear();
        messages.Post({MessageId::Destroy});
    }

    void SetSize(int32_t newWidth, int32_t newHeight) override
    {
        width = newWidth;
        height = newHeight;
    }

    void Show() override { ++timesShown; }
    void SetTitle(std::string_view newTitle) override { title = newTitle; }
    void HideSystemBars(uint32_t flags) override { hiddenBars = flags; }
    void BringToFront() override { ++timesRaised; }
    void TakeFocus() override { ++timesFocused; }
    void FillBlack() override { ++timesBlackened; }
    void CaptureStylus(bool capture) override { stylusCaptured = capture; }
    void OpenButtonInput(bool open) override { buttonInputOpen = open; }

    MessageQueue& messages;
    bool exists = false;
    std::string title;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t hiddenBars = 0;
    bool stylusCaptured = false;
    bool buttonInputOpen = false;
    int32_t timesShown = 0;
    int32_t timesRaised = 0;
    int32_t timesFocused = 0;
    int32_t timesBlackened = 0;
};

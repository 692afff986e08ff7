#pragma once

#include <cstdint>
#include <string_view>

struct WindowIdentity {
    std::string_view className;
    std::string_view title;
};

// The game's one window, a captionless pop-up at the top left of the screen. Its messages arrive in the MessageQueue.
class Window {
public:
    virtual ~Window() = default;

    virtual void Create(const WindowIdentity& identity, int32_t width, int32_t height) = 0;
    virtual void Destroy() = 0;

    virtual void Show() = 0;
    virtual void SetSize(int32_t width, int32_t height) = 0;
    virtual void SetTitle(std::string_view title) = 0;
    virtual void HideSystemBars(uint32_t flags) = 0;
    virtual void BringToFront() = 0;
    virtual void TakeFocus() = 0;
    virtual void FillBlack() = 0;

    // While it is captured, the stylus reports from outside the window too.
    virtual void CaptureStylus(bool capture) = 0;

    // While button input is open, the hardware buttons reach the game instead of starting other programs.
    virtual void OpenButtonInput(bool open) = 0;
};

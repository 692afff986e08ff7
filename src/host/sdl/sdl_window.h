#pragma once

#include "host/display_device.h"
#include "host/sdl/panel_scaler.h"
#include "host/window.h"

#include <SDL.h>

#include <bitset>
#include <memory>
#include <optional>
#include <vector>

class MessageQueue;

// The device's panel, shown in a resizable desktop window. The size, the place and the focus of that window are the
// player's business, so most requests of the game's pop-up come to nothing, and the window outlasts a restart.
class SdlWindow final : public Window, public DisplayDevice {
public:
    static constexpr int32_t PanelWidth = 480;
    static constexpr int32_t PanelHeight = 640;

    explicit SdlWindow(MessageQueue& messages) : messages(messages) {}

    // Makes the desktop window, still hidden. False if it cannot be had; SDL_GetError tells why.
    bool Open();

    void SetFocused(bool hasFocus);
    // Shows the whole panel afresh, as after the window was uncovered or resized.
    void Repaint();
    // The pixel of the panel at a point of the window. Beside the picture, it stops at the edge.
    SDL_Point ToPanel(int32_t x, int32_t y) const;

    void Create(const WindowIdentity& identity, int32_t width, int32_t height) override;
    void Destroy() override;
    void Show() override;
    void SetSize(int32_t, int32_t) override {}
    void SetTitle(std::string_view) override {}
    void HideSystemBars(uint32_t) override {}
    void BringToFront() override;
    void TakeFocus() override {}
    void FillBlack() override;
    void CaptureStylus(bool capture) override;
    void OpenButtonInput(bool) override {}

    RawFrameBufferInfo QueryRawFrameBuffer() override;
    void OpenDisplay() override {}
    GXDisplayProperties GetDisplayProperties() override;
    void* BeginDraw() override { return panel.data(); }
    void EndDraw() override {}
    void* MapFrameBuffer(uint32_t) override { return nullptr; }
    void FrameChanged() override { Present(); }
    std::optional<int32_t> GetOrientation() override { return std::nullopt; }
    void SetOrientation(int32_t) override {}

private:
    using RowSet = std::bitset<PanelHeight>;

    void Present();
    RowSet TakeChangedRows();
    std::vector<SDL_Rect> DrawRows(SDL_Surface& surface, const SDL_Rect& picture, const RowSet& changed);

    MessageQueue& messages;
    std::vector<uint16_t> panel = std::vector<uint16_t>(PanelWidth * PanelHeight);
    std::vector<uint16_t> shown = panel;  // only the rows that differ from it are scaled again
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::optional<PanelScaler> scaler;
    SDL_Point surfaceSize{};  // at the last repaint
    bool focused = true;
};

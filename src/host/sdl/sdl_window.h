#pragma once

#include "host/display_device.h"
#include "host/window.h"

#include <SDL.h>

#include <memory>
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
    void Present();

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
    struct Destroyer {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    void UploadPanel();
    SDL_Texture* SharpenedPicture();
    SDL_Texture* Enlarge(int32_t factor);

    MessageQueue& messages;
    std::vector<uint16_t> panel = std::vector<uint16_t>(PanelWidth * PanelHeight);
    std::unique_ptr<SDL_Window, Destroyer> window;
    std::unique_ptr<SDL_Renderer, Destroyer> renderer;
    std::unique_ptr<SDL_Texture, Destroyer> picture;
    std::unique_ptr<SDL_Texture, Destroyer> enlarged;
    int32_t enlargedFactor = 0;
    bool focused = true;
};

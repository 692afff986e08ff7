#include "host/sdl/sdl_window.h"

#include "host/message_queue.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int32_t PixelBytes = sizeof(uint16_t);
constexpr int32_t PanelPitch = SdlWindow::PanelWidth * PixelBytes;

// That of the desktop. Without a graphics card, converting first and scaling then is much faster than both at once.
constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_RGB888;

// The largest of 1, 1.5, 2, ... times the panel that fits the desktop, or less if even the panel doesn't.
int32_t OpeningHeight()
{
    constexpr int32_t RoomForFrame = 64;
    constexpr int32_t Step = SdlWindow::PanelHeight / 2;

    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return SdlWindow::PanelHeight;

    const int32_t room = std::min(desktop.h - RoomForFrame, desktop.w * 4 / 3);
    return room >= SdlWindow::PanelHeight ? room / Step * Step : std::max(room / 4 * 4, Step);
}

}  // namespace

bool SdlWindow::Open()
{
    const int32_t height = OpeningHeight();
    window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 3 / 4, height,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer)
        return false;

    SDL_SetWindowMinimumSize(window.get(), PanelWidth / 2, PanelHeight / 2);
    SDL_RenderSetLogicalSize(renderer.get(), PanelWidth, PanelHeight);
    picture.reset(
        SDL_CreateTexture(renderer.get(), TextureFormat, SDL_TEXTUREACCESS_STREAMING, PanelWidth, PanelHeight));
    return picture != nullptr;
}

void SdlWindow::Create(const WindowIdentity& identity, int32_t, int32_t)
{
    SDL_SetWindowTitle(window.get(), std::string(identity.title).c_str());
    Show();
    messages.Post({MessageId::Create});
    messages.Post({MessageId::Paint});
    if (!focused)
        messages.Post({MessageId::FocusLost});
}

void SdlWindow::Destroy()
{
    messages.Clear();
    messages.Post({MessageId::Destroy});
}

void SdlWindow::Show()
{
    SDL_ShowWindow(window.get());
}

// The game asks for this only when another program has asked it to.
void SdlWindow::BringToFront()
{
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window.get());
    SDL_RaiseWindow(window.get());
}

void SdlWindow::FillBlack()
{
    std::fill(panel.begin(), panel.end(), 0);
    Present();
}

void SdlWindow::CaptureStylus(bool capture)
{
    SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::SetFocused(bool hasFocus)
{
    focused = hasFocus;
    messages.Post({focused ? MessageId::FocusGained : MessageId::FocusLost});
}

RawFrameBufferInfo SdlWindow::QueryRawFrameBuffer()
{
    return {panel.data(), PixelBytes, PanelPitch, PanelWidth, PanelHeight};
}

GXDisplayProperties SdlWindow::GetDisplayProperties()
{
    return {PanelWidth, PanelHeight, PixelBytes, PanelPitch};
}

void SdlWindow::Present()
{
    UploadPanel();
    SDL_Texture* source = SharpenedPicture();
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), source, nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

void SdlWindow::UploadPanel()
{
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture.get(), nullptr, &pixels, &pitch) != 0)
        return;

    SDL_ConvertPixels(PanelWidth, PanelHeight, SDL_PIXELFORMAT_RGB565, panel.data(), PanelPitch, TextureFormat, pixels,
                      pitch);
    SDL_UnlockTexture(picture.get());
}

// At a whole scale the pixels are repeated. At any other they are repeated up to the next whole scale and smoothed
// down from there, which keeps them even without blurring them.
SDL_Texture* SdlWindow::SharpenedPicture()
{
    float scale = 1;
    SDL_RenderGetScale(renderer.get(), &scale, nullptr);
    const float wholeScale = std::ceil(scale);

    SDL_SetTextureScaleMode(picture.get(), scale < 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (scale < 1 || scale == wholeScale)
        return picture.get();
    return Enlarge(static_cast<int32_t>(wholeScale));
}

// Gives the picture as it is if the renderer cannot draw into a texture.
SDL_Texture* SdlWindow::Enlarge(int32_t factor)
{
    if (factor != enlargedFactor) {
        enlargedFactor = factor;
        enlarged.reset(SDL_CreateTexture(renderer.get(), TextureFormat, SDL_TEXTUREACCESS_TARGET, PanelWidth * factor,
                                         PanelHeight * factor));
        SDL_SetTextureScaleMode(enlarged.get(), SDL_ScaleModeLinear);
    }
    if (!enlarged || SDL_SetRenderTarget(renderer.get(), enlarged.get()) != 0)
        return picture.get();

    SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return enlarged.get();
}

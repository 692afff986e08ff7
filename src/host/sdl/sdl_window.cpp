/*
 * Keeps the game's picture as 16-bit pixels in memory and shows it, scaled and centred, on the
 * surface of a desktop window. Open has to succeed before the window is used. The game draws
 * straight into panel; Present then compares it with shown, the copy of what was last drawn, and
 * has DrawRows scale the rows that differ. Repaint draws everything and fits the scaler to the
 * current surface size. Create, Destroy and SetFocused report back through the message queue.
 */
#include "host/sdl/sdl_window.h"

#include "host/message_queue.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t PixelBytes = sizeof(uint16_t);
constexpr int32_t PanelPitch = SdlWindow::PanelWidth * PixelBytes;

// The largest of 1, 1.5, 2, ... times the panel that fits the desktop, or less if even the panel doesn't.
int32_t OpeningHeight()
{
    constexpr int32_t RoomForFrame = 64;
    constexpr int32_t Step = SdlWindow::PanelHeight / 2;

    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return SdlWindow::PanelHeight;

    // The width limits the height too, since the window is 3 wide to 4 high. A usable area of 1920
    // by 1080 gives min(1016, 2560) = 1016, rounded down to 960, so the window opens at 720 by
    // 960.
    const int32_t room = std::min(desktop.h - RoomForFrame, desktop.w * 4 / 3);
    // Rounding to a multiple of 4 keeps the width, height * 3 / 4, a whole number.
    return room >= SdlWindow::PanelHeight ? room / Step * Step : std::max(room / 4 * 4, Step);
}

// The largest area of the panel's shape in the middle of a window.
SDL_Rect PictureIn(int32_t width, int32_t height)
{
    // Counting whole blocks of 3 by 4 pixels keeps the shape exact. A 1000 by 700 window has 175
    // of them, a picture of 525 by 700 that starts at x = 237.
    const int32_t steps = std::min(width / 3, height / 4);
    return {(width - 3 * steps) / 2, (height - 4 * steps) / 2, 3 * steps, 4 * steps};
}

}  // namespace

bool SdlWindow::Open()
{
    const int32_t height = OpeningHeight();
    window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 3 / 4, height,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        return false;
    SDL_SetWindowMinimumSize(window.get(), PanelWidth / 2, PanelHeight / 2);
    return SDL_GetWindowSurface(window.get()) != nullptr;
}

void SdlWindow::Create(const WindowIdentity& identity, int32_t, int32_t)
{
    // A string_view need not end in a zero, which SDL expects, hence the copy.
    SDL_SetWindowTitle(window.get(), std::string(identity.title).c_str());
    Show();
    messages.Post({MessageId::Create});
    messages.Post({MessageId::Paint});
    // The focus may have gone before the game's window was created. It counts as focused unless
    // told otherwise, so only the loss is posted.
    if (!focused)
        messages.Post({MessageId::FocusLost});
}

void SdlWindow::Destroy()
{
    // Drops whatever still waits, so that Destroy is the next message. The desktop window itself
    // stays.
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

// Measures in window units, not surface pixels, as the two can differ on a high-DPI desktop. In a
// 720 by 960 window x = 360 becomes 360 * 480 / 720 = 240. The divisor is at least 1 in case the
// picture is empty.
SDL_Point SdlWindow::ToPanel(int32_t x, int32_t y) const
{
    SDL_Point size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    const SDL_Rect picture = PictureIn(size.x, size.y);
    return {std::clamp((x - picture.x) * PanelWidth / std::max(picture.w, 1), 0, PanelWidth - 1),
            std::clamp((y - picture.y) * PanelHeight / std::max(picture.h, 1), 0, PanelHeight - 1)};
}

void SdlWindow::Repaint()
{
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface)
        return;

    const SDL_Rect picture = PictureIn(surface->w, surface->h);
    surfaceSize = {surface->w, surface->h};
    scaler.emplace(PanelWidth, PanelHeight, picture.w, picture.h);
    shown = panel;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    DrawRows(*surface, picture, RowSet().set());
    SDL_UpdateWindowSurface(window.get());
}

void SdlWindow::Present()
{
    // Fetched anew each time, because SDL invalidates the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface || !scaler || surface->w != surfaceSize.x || surface->h != surfaceSize.y)
        return Repaint();

    const auto bands = DrawRows(*surface, PictureIn(surface->w, surface->h), TakeChangedRows());
    if (!bands.empty())
        SDL_UpdateWindowSurfaceRects(window.get(), bands.data(), static_cast<int>(bands.size()));
}

// Copies each changed row to shown as it reports it, so a row is reported once and the caller must
// draw it.
SdlWindow::RowSet SdlWindow::TakeChangedRows()
{
    RowSet changed;
    for (int32_t y = 0; y < PanelHeight; ++y) {
        const uint16_t* row = &panel[y * PanelWidth];
        changed[y] = !std::equal(row, row + PanelWidth, &shown[y * PanelWidth]);
        if (changed[y])
            std::copy_n(row, PanelWidth, &shown[y * PanelWidth]);
    }
    return changed;
}

// Returns the bands of the surface that it has drawn on.
std::vector<SDL_Rect> SdlWindow::DrawRows(SDL_Surface& surface, const SDL_Rect& picture, const RowSet& changed)
{
    std::vector<SDL_Rect> bands;
    scaler->Begin(panel);
    for (int32_t y = 0; y < picture.h; ++y) {
        // A surface row can draw on two panel rows, and is skipped only if neither has changed.
        const PanelScaler::Overlap& over = scaler->SourceRowsOf(y);
        if (!changed[over.first] && !changed[over.second])
            continue;

        const int32_t top = picture.y + y;
        const auto row = scaler->Row(y);
        auto* pixels =
            static_cast<uint8_t*>(surface.pixels) + top * surface.pitch + picture.x * surface.format->BytesPerPixel;
        SDL_ConvertPixels(picture.w, 1, SDL_PIXELFORMAT_RGB888, row.data(), static_cast<int>(row.size_bytes()),
                          surface.format->format, pixels, surface.pitch);

        // A row right below the last band extends it, another starts a new one. Surface rows 10,
        // 11, 12 and 40 make two bands, 3 and 1 high.
        if (bands.empty() || bands.back().y + bands.back().h != top)
            bands.push_back({picture.x, top, picture.w, 0});
        ++bands.back().h;
    }
    return bands;
}

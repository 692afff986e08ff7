#pragma once

#include "engine/base/rect.h"
#include "engine/graphics/pixel.h"
#include "tests/host/sdl/child_process.h"
#include "tests/support/temp_folder.h"

// An X server of 1280 x 1024 without a window manager, and a runtime folder. While it lives, they are those of every
// process that the test starts.
class VirtualDesktop : public TempFolder {
public:
    VirtualDesktop();

    // Where a point of the game's picture is shown: the window opens in the middle, at one and a half times its size.
    static constexpr Point PlaceOf(Point inPicture) { return {280 + inPicture.x * 3 / 2, 32 + inPicture.y * 3 / 2}; }

    // Runs xdotool, and tells whether it succeeded.
    bool Act(const std::string& actions) const;

    Pixel PixelAt(int32_t x, int32_t y) const;

    std::string SocketPath() const { return PathOf("vesperon2.sock"); }
    bool SendDatagram(std::span<const uint8_t> bytes) const;

private:
    ChildProcess server;
};

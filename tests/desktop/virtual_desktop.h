#pragma once

#include "engine/graphics/pixel.h"
#include "tests/desktop/child_process.h"
#include "tests/support/temp_folder.h"

// An X server of 1280 x 1024 without a window manager, and a runtime folder. While it lives, they are those of every
// process that the test starts.
class VirtualDesktop : public TempFolder {
public:
    VirtualDesktop();

    // Runs xdotool, and tells whether it succeeded.
    bool Act(const std::string& actions) const;

    Pixel PixelAt(int32_t x, int32_t y) const;

    std::string SocketPath() const { return PathOf("vesperon2.sock"); }
    bool SendDatagram(std::span<const uint8_t> bytes) const;

private:
    ChildProcess server;
};

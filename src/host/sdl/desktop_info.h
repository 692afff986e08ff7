#pragma once

#include "host/system_info.h"

class DesktopInfo final : public SystemInfo {
public:
    uint32_t AvailableMemory() override;
    std::string ProgramFolder() override;

    // Twice the frame buffer: on such a screen the game takes the stylus as it comes, with every pixel.
    ScreenSize GetScreenSize() override { return {960, 1280}; }
    std::u16string OemText() override { return u"Desktop"; }
};

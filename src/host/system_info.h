#pragma once

#include <cstdint>
#include <string>

struct ScreenSize {
    int32_t width;
    int32_t height;
};

// Facts about the device.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    // In bytes.
    virtual uint32_t AvailableMemory() = 0;
    // The folder that holds the program, without a closing slash.
    virtual std::string ProgramFolder() = 0;
    // In the units that the stylus reports, which need not be those of the frame buffer.
    virtual ScreenSize GetScreenSize() = 0;
    // The maker's name for the device, or nothing.
    virtual std::u16string OemText() = 0;
};

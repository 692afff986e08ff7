#pragma once

#include <cstdint>
#include <string>

// Facts about the device.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    // In bytes.
    virtual uint32_t AvailableMemory() = 0;
    // The folder that holds the program, without a closing slash.
    virtual std::string ProgramFolder() = 0;
};

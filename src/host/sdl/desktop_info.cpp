#include "host/sdl/desktop_info.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

// The file cache counts as available. A system that doesn't say is taken to have plenty.
uint32_t DesktopInfo::AvailableMemory()
{
    constexpr uint64_t Plenty = INT32_MAX;

    std::ifstream report("/proc/meminfo");
    for (std::string word; report >> word;) {
        uint64_t kilobytes = 0;
        if (word == "MemAvailable:" && report >> kilobytes)
            return static_cast<uint32_t>(std::min(kilobytes * 1024, Plenty));
    }
    return Plenty;
}

std::string DesktopInfo::ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A new, empty folder that is removed with all that it holds. Names in it use forward slashes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view name) const;

    // Makes the subfolders that the name needs.
    void WriteFile(std::string_view name, std::string_view text) const;
    void WriteFile(std::string_view name, std::span<const uint8_t> bytes) const;
    // Empty when the file is missing.
    std::string ReadFile(std::string_view name) const;
    bool HasFile(std::string_view name) const;

private:
    std::string path;
};

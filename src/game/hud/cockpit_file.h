#pragma once

#include "engine/base/rect.h"
#include "engine/graphics/blit_flags.h"

#include <cstdint>
#include <string>
#include <string_view>

class CDefFile;
class CSprite;
class CSpriteLayer;

// A picture of the cockpit and where it stands on the screen.
struct GfxEntry {
    Point Position;
    std::u16string File;
};

// The "gfx" section of a ship's definition file, which lays out its cockpit. A value that must be there and is not
// ends the game with the fatal report on that file. The definition is borrowed.
class CockpitFile {
public:
    CockpitFile(const CDefFile& shipDef, std::string_view fileName) : shipDef(shipDef), fileName(fileName) {}

    // A key of three values: x, y and a file.
    GfxEntry ReadGfxEntry(std::string_view key) const;
    // Adds the sprite that such a key describes, with these flags besides its own.
    CSprite& AddSprite(CSpriteLayer& layer, std::string_view key, int32_t z, BlitFlags flags = 0) const;

    std::u16string ReadName(std::string_view key, int32_t index = 0) const;
    // Two values, from the given one on.
    Point ReadPoint(std::string_view key, int32_t first = 0) const;

    // These may be missing, and are then 0.
    int32_t ReadOptionalInt(std::string_view key, int32_t index = 0) const;
    Point ReadOptionalPoint(std::string_view key) const;

private:
    int32_t ReadInt(std::string_view key, int32_t index) const;
    [[noreturn]] void Fail() const;

    const CDefFile& shipDef;
    std::string fileName;
};

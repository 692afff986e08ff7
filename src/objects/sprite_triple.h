#pragma once

#include "engine/base/memory.h"
#include "engine/graphics/sprite.h"

#include <cstdint>
#include <memory>

struct DefKey;

// One picture at full, half and quarter size, so that a distant glow is not sampled from a large image.
class SpriteTriple : public Pooled {
public:
    // From the three sprite files that a property names, or null if it names fewer. A missing file is fatal.
    static std::unique_ptr<SpriteTriple> Load(const DefKey& key);

    // The sprite that suits a zoom of the full-size picture, zoomed to match.
    CSprite& Select(int32_t zoom);
    int32_t FullWidth() const { return full.GetWidth(); }

private:
    CSprite full;
    CSprite half;
    CSprite quarter;
};

// The sprite file that a property names, or null if it names none. A missing file is fatal.
std::unique_ptr<CSprite> LoadSprite(const DefKey& key);

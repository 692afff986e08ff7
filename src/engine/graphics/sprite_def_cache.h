#pragma once

#include "engine/graphics/shared_cache.h"
#include "engine/graphics/sprite_def.h"

#include <memory>
#include <string_view>

// Reads each .spr file once, however many sprites are made from it. Their images come from g_ImageCache.
class CSpriteDefCache : public SharedCache<const CSpriteDef> {
public:
    using SharedCache::SharedCache;

    // Null only for a file that is quietly missing. A file without a usable image is always fatal.
    SpriteDefRef Get(std::u16string_view name, IfMissing ifMissing = IfMissing::Fatal);
};

extern std::unique_ptr<CSpriteDefCache> g_SpriteDefCache;

#pragma once

#include "engine/graphics/color_conversion.h"
#include "engine/graphics/image.h"
#include "engine/graphics/shared_cache.h"

#include <memory>
#include <string_view>

// Decodes each image file once for each set of load flags, however many sprites, fonts and pages show it.
class CImageCache : public SharedCache<CImage> {
public:
    using SharedCache::SharedCache;

    // Null for a file that cannot be decoded, and for one that is quietly missing.
    ImageRef Get(std::u16string_view name, ImageFlags flags, IfMissing ifMissing = IfMissing::Fatal);

    // Never null: a file that cannot be decoded is as fatal as a missing one.
    ImageRef Require(std::u16string_view name, ImageFlags flags);
};

extern std::unique_ptr<CImageCache> g_ImageCache;

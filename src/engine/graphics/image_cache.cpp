/*
 * Decodes an image only when no live entry has the same name and flags.
 */
#include "engine/graphics/image_cache.h"

#include "engine/base/fatal.h"
#include "engine/graphics/bmp_reader.h"

std::unique_ptr<CImageCache> g_ImageCache;

ImageRef CImageCache::Get(std::u16string_view name, ImageFlags flags, IfMissing ifMissing)
{
    return Share(name, flags, ifMissing, [flags](const FileData& file) { return LoadImageFile(file.Bytes(), flags); });
}

ImageRef CImageCache::Require(std::u16string_view name, ImageFlags flags)
{
    ImageRef image = Get(name, flags);
    // Get treats a missing file as fatal by default, so null here means undecodable.
    if (!image)
        FatalFileError(name);
    return image;
}

/*
 * Creates and destroys the two global picture caches and registers the function that purges them.
 * That function dereferences both unchecked, so it is registered after they are made and withdrawn
 * before they go.
 */
#include "engine/graphics/picture_caches.h"

#include "engine/graphics/image_cache.h"
#include "engine/graphics/sprite_def_cache.h"

namespace {

// Definitions go first, since they hold images.
void PurgePictureCaches()
{
    g_SpriteDefCache->PurgeUnused();
    g_ImageCache->PurgeUnused();
}

}  // namespace

void CreatePictureCaches(CFileSystem& files)
{
    g_ImageCache = std::make_unique<CImageCache>(files);
    g_SpriteDefCache = std::make_unique<CSpriteDefCache>(files);
    MemSetCachePurge(PurgePictureCaches);
}

void DestroyPictureCaches()
{
    MemSetCachePurge(nullptr);
    g_SpriteDefCache.reset();
    g_ImageCache.reset();
}

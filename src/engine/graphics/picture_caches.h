#pragma once

class CFileSystem;

// Makes g_ImageCache and g_SpriteDefCache, and has the allocator purge them when memory runs short.
void CreatePictureCaches(CFileSystem& files);

// Pictures that are still in use stay valid.
void DestroyPictureCaches();

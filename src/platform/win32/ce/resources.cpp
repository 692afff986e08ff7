/*
 * Builds the file system, then the picture caches that use it, then the application, and takes
 * them down in reverse order.
 */
#include "platform/win32/ce/resources.h"

#include "engine/files/file_system.h"
#include "engine/graphics/picture_caches.h"

void InitResources(const Application& application)
{
    g_FileSystem = std::make_unique<CFileSystem>();
    CreatePictureCaches(*g_FileSystem);
    application.create();
}

void ShutdownResources(const Application& application)
{
    application.destroy();
    DestroyPictureCaches();
    g_FileSystem.reset();
}

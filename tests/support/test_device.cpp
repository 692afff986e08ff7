/*
 * Prepares the process-wide state that tests share, and clears it up afterwards. BareDevice sets
 * up the host, the working folder and the random seed, and TestDevice adds the renderer, file
 * systems and picture caches.
 */
#include "tests/support/test_device.h"

#include "engine/base/fatal.h"
#include "engine/base/random.h"
#include "engine/files/file_system.h"
#include "engine/graphics/picture_caches.h"
#include "render3d/models/model.h"
#include "render3d/models/texture.h"
#include "render3d/raster/render_state.h"

#include <algorithm>
#include <filesystem>

BareDevice::BareDevice() : formerWorkingFolder(std::filesystem::current_path())
{
    host.system.programFolder = Path();
    std::filesystem::current_path(Path());
    g_Suspended = false;
    // A fixed seed makes each test start from the same random sequence.
    SeedRand(1);
}

BareDevice::~BareDevice()
{
    std::error_code ignored;
    // Leaves the temporary folder before the base class's destructor removes it.
    std::filesystem::current_path(formerWorkingFolder, ignored);
}

int32_t BareDevice::TimesHeard(std::string_view fileName) const
{
    return static_cast<int32_t>(std::ranges::count(host.sound.effects, fileName, &MemorySoundKit::Effect::name));
}

TestDevice::TestDevice()
{
    InitRenderer();
    Remount();
}

TestDevice::~TestDevice()
{
    DestroyPictureCaches();
    FreeModels();
    FreeTextures();
    g_FileSystem.reset();
    g_StaticFileSystem.reset();
}

void TestDevice::Remount()
{
    g_StaticFileSystem = std::make_unique<CFileSystem>();
    g_FileSystem = std::make_unique<CFileSystem>();
    // Comes last, since the caches are handed the new file system.
    CreatePictureCaches(*g_FileSystem);
}

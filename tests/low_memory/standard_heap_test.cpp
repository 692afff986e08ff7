// A failed standard allocation must be able to reach the shell as std::bad_alloc. Inside a destructor, or any other
// function that may not throw, it would end the program without a word. Nor may a damaged file make the game ask for
// more than the file could describe.

#include "engine/base/fatal.h"
#include "engine/files/data_path.h"
#include "plugins/script/clexec.h"
#include "tests/support/test_game.h"
#include "tools/formats/module_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>

namespace {

std::optional<size_t> grantsLeft;
size_t largestRequest = 0;

// False if the action has needed more allocations than that.
template <typename Action>
bool RunWithGrants(size_t grants, Action action)
{
    grantsLeft = grants;
    bool finished = true;
    try {
        action();
    } catch (const std::bad_alloc&) {
        finished = false;
    }
    grantsLeft.reset();
    return finished;
}

TEST(StandardHeap, MayFailAnywhereInTheSearchForAFile)
{
    const BareDevice device;
    device.WriteFile("A folder with a long name/A file with a long name", "text");

    std::string path;
    const auto search = [&] { path = GetDataFilePath(u"a FOLDER with a long name/a FILE with a long name"); };
    size_t grants = 0;
    while (!RunWithGrants(grants, search))
        ++grants;
    EXPECT_GT(grants, 0u);
    EXPECT_EQ(path, device.PathOf("A folder with a long name/A file with a long name"));
}

TEST(StandardHeap, IsNotNeededToAbandonABattle)
{
    TestGame game;
    game.LaunchScript(R"(void Init() { CreateObject("Enemy_Sloop", "A"); CreateObject("Enemy_Wasp", "B"); })");
    game.Tick();

    g_CurrentScreen = nullptr;
    EXPECT_TRUE(RunWithGrants(0, DestroyGameApp));
}

TEST(StandardHeap, IsAskedForNoMoreThanADamagedModuleCouldHold)
{
    const TestDevice device;
    Bytes file = WriteModule({.name = "damaged"});
    const size_t headerEnd = file[8] | file[9] << 8;
    file[headerEnd - 2] = file[headerEnd - 1] = 0xFF;  // the count of functions, which the file has no room for
    device.WriteFile("damaged.bin", file);

    largestRequest = 0;
    VMachine machine;
    EXPECT_THROW(machine.LoadModule("damaged.bin"), FatalExit);
    EXPECT_TRUE(device.host.dialogs.debugOutput.find("Damaged module") != std::string::npos);
    EXPECT_LT(largestRequest, 4096u);
}

}  // namespace

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    largestRequest = std::max(largestRequest, size);
    if (grantsLeft == 0)
        return nullptr;
    if (grantsLeft)
        --*grantsLeft;
    return std::malloc(size);
}

void* operator new(size_t size)
{
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    operator delete(block);
}

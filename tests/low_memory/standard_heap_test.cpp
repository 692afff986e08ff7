// A failed standard allocation must be able to reach the shell as std::bad_alloc. Inside a destructor, or any other
// function that may not throw, it would end the program without a word.

#include "engine/files/data_path.h"
#include "tests/support/test_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>

namespace {

std::optional<size_t> grantsLeft;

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

}  // namespace

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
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

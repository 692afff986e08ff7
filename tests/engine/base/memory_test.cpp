/*
 * Tests MemoryManager on a heap that counts its requests and refuses them on demand. Small blocks
 * come from pools, larger ones straight from the heap. When the heap refuses, the manager gives up
 * its reserve or purges the caches and tries again; a second refusal ends in a fatal report that
 * names the place.
 */
#include "engine/base/memory_manager.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

// The purge callback captures nothing, so its count is global, and the fixture sets it back for
// each test.
int purges = 0;

struct Memory : testing::Test {
    Memory()
    {
        purges = 0;
        memory.SetCachePurge([] { ++purges; });
    }

    // Declared before the manager, so the heap is still there when the manager is destroyed.
    BareDevice device;
    MemoryHeap& heap = device.host.heap;
    MemoryManager memory;
};

TEST_F(Memory, OnlyRequestsOf128BytesOrMoreReachTheHeap)
{
    // The first small block makes the pools set themselves up. Doing this beforehand keeps those
    // requests out of the comparison.
    memory.Free(memory.Alloc(1));
    const size_t afterSetUp = heap.Requests();

    for (size_t size = 0; size < 128; ++size) {
        void* block = memory.Alloc(size);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
        std::memset(block, 0xFF, size);
    }
    EXPECT_EQ(heap.Requests(), afterSetUp);

    memory.Free(memory.Alloc(128));
    EXPECT_EQ(heap.Requests(), afterSetUp + 1);
}

TEST_F(Memory, AFreedBlockIsReusedFirstAndOnlyOnce)
{
    // 17 and 32 bytes are served by the same pool, 16 by another. The second Free changes nothing:
    // the count stays at 0, and the block is handed out to one caller, not two.
    void* block = memory.Alloc(17);
    memory.Free(block);
    memory.Free(block);

    EXPECT_EQ(memory.BlocksInUse(), 0u);
    EXPECT_NE(memory.Alloc(16), block);
    EXPECT_EQ(memory.Alloc(32), block);
    EXPECT_NE(memory.Alloc(32), block);
}

TEST_F(Memory, PoolsGrowPastTheFirstChunkTable)
{
    constexpr size_t Count = 256 * 130;
    std::set<void*> blocks;
    for (size_t i = 0; i < Count; ++i)
        blocks.insert(memory.Alloc(8));
    // A set drops duplicates, so its full size proves that no address was given out twice.
    EXPECT_EQ(blocks.size(), Count);

    for (void* block : blocks)
        memory.Free(block);
    EXPECT_EQ(memory.BlocksInUse(), 0u);
}

TEST_F(Memory, ResizingKeepsTheContentsAcrossPoolsAndHeap)
{
    void* block = std::memcpy(memory.Realloc(nullptr, 10), "nine char", 10);
    // From 10 bytes the block moves to a larger pool, to the heap, within the heap and back to a
    // pool. The text takes 10 bytes with its terminator, so it fits even into the last 12.
    for (const size_t size : {100, 200, 4000, 12}) {
        block = memory.Realloc(block, size);
        EXPECT_STREQ(static_cast<char*>(block), "nine char");
    }
    EXPECT_EQ(memory.Realloc(block, 0), nullptr);
    EXPECT_EQ(memory.BlocksInUse(), 0u);
}

TEST_F(Memory, ARefusalSpendsTheReserveThenTheCaches)
{
    memory.Restore();
    EXPECT_EQ(heap.BytesInUse(), MemoryManager::ReserveSize);

    // The first refusal is met by giving up the reserve, without a purge. The reserve is then
    // gone, so the second one purges the caches.
    for (const int expectedPurges : {0, 1}) {
        heap.Refuse(1);
        memory.Free(memory.Alloc(1000));
        EXPECT_EQ(heap.BytesInUse(), 0u);
        EXPECT_EQ(purges, expectedPurges);
    }

    EXPECT_TRUE(memory.WasRelieved());
    memory.Restore();
    EXPECT_FALSE(memory.WasRelieved());
    // Restore purges once more after such a shortage, besides taking a new reserve.
    EXPECT_EQ(purges, 2);
    EXPECT_EQ(heap.BytesInUse(), MemoryManager::ReserveSize);
}

TEST_F(Memory, ASecondRefusalReportsItsSite)
{
    const struct {
        size_t size, granted;
        const char *box, *debug;
    } cases[] = {
        {1, 0, "Not enough memory at 3", "Out of memory #3\n"},
        {1, 1, "Not enough memory at 4", "Out of memory #4\n"},
        {1, 2, "Not enough memory at 2", "Out of memory #2\n"},
        {1, 3, "Not enough memory at 1", "Out of memory #1\n"},
        {500, 0, "Not enough memory at 5", "Allocing 500 bytes\nOut of memory #5\n"},
    };
    for (const auto& c : cases) {
        // A manager that is already set up would serve 1 byte from its pool without asking the
        // heap, so each case needs a new one.
        MemoryManager fresh;
        // Lets the first requests through, then refuses one and its retry. Setting up for a single
        // byte takes several requests, so granting 0 to 3 of them reaches a different site each
        // time.
        heap.Refuse(2, c.granted);
        EXPECT_THROW(fresh.Alloc(c.size), FatalExit);
        EXPECT_EQ(device.host.dialogs.boxes.back().text, c.box);
        EXPECT_TRUE(device.host.dialogs.debugOutput.ends_with(c.debug)) << c.debug;
    }

    void* block = memory.Alloc(500);
    heap.Refuse(2);
    // The old block survives the failed resize and still has to be freed.
    EXPECT_THROW(memory.Realloc(block, 900), FatalExit);
    EXPECT_EQ(device.host.dialogs.boxes.back().text, "Not enough memory at 7");
    memory.Free(block);
}

}  // namespace

/*
 * Pins down the behaviour of three containers: the growth of GrowArray, the moment at which
 * PtrArray deletes an element, and the order that ZOrderList keeps.
 */
#include "engine/base/ptr_array.h"
#include "engine/base/z_order_list.h"

#include <gtest/gtest.h>

namespace {

TEST(GrowArray, GrowsByAQuarterPlusTwoAndKeepsItsElements)
{
    GrowArray<std::string> array;
    std::vector<int32_t> capacities;
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(array.Append(std::to_string(i)), i);
        if (capacities.empty() || capacities.back() != array.Capacity())
            capacities.push_back(array.Capacity());
    }
    // Each capacity is the last one plus a quarter, rounded down, plus 2: 7 + 1 + 2 = 10, then 10
    // + 2 + 2 = 14.
    EXPECT_EQ(capacities, (std::vector<int32_t>{2, 4, 7, 10, 14, 19, 25}));

    EXPECT_EQ(array.RemoveAt(3), "3");
    EXPECT_EQ(array.At(3), "4");
    EXPECT_EQ(array.At(18), "19");
}

TEST(PtrArray, AnElementIsOutOfTheListWhenItIsDeleted)
{
    struct Witness : Pooled {
        Witness(const PtrArray<Witness>& owner, std::vector<int32_t>& log) : list(owner), counts(log) {}
        // Logs how many elements the list still has while this one dies. RemoveAt leaves 2, and
        // DeleteAll shows 0 for both others, so the list is emptied before the first of them is
        // deleted.
        ~Witness() { counts.push_back(list.Count()); }

        const PtrArray<Witness>& list;
        std::vector<int32_t>& counts;
    };
    std::vector<int32_t> counts;
    PtrArray<Witness> list;
    for (int i = 0; i < 3; ++i)
        list.Append(std::make_unique<Witness>(list, counts));

    list.RemoveAt(0);
    list.DeleteAll();
    EXPECT_EQ(counts, (std::vector<int32_t>{2, 0, 0}));
}

TEST(ZOrderList, SortsUnsignedAndKeepsEqualsInOrder)
{
    ZOrderList<char> list;
    const auto insert = [&](char name, uint32_t z) { return &list.Insert(std::make_unique<char>(name), z); };
    insert('a', 5);
    // Negative if it were read as signed, which would put it first; it has to come last.
    insert('b', 0x80000000);
    const char* removed = insert('c', 3);
    insert('d', 5);
    insert('e', 1);

    // Holding the removed item keeps its address from being used again, so the second Remove looks
    // for something that is truly absent.
    const auto taken = list.Remove(removed);
    EXPECT_EQ(taken.get(), removed);
    EXPECT_EQ(list.Remove(removed), nullptr);

    std::string order;
    for (const auto& entry : list)
        order += *entry.item;
    EXPECT_EQ(order, "eadb");
}

}  // namespace

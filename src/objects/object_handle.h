#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ObjectTable;
class SKObject;

// A reference to a game object that can tell when the object is gone. Everything that refers to an
// object without owning it holds one. It must not outlive the scene that it came from.
class ObjectHandle {
public:
    ObjectHandle() = default;
    // The handle of an object, or the empty handle for null.
    ObjectHandle(const SKObject* object);

    // Null for the empty handle and for a deleted object.
    SKObject* Get() const;

    // The form in which scripts hold the handle; 0 for the empty one.
    uint32_t GetId() const { return id; }

    // Identity outlasts deletion: the handle of a deleted object equals no other object's.
    bool operator==(const ObjectHandle& other) const { return id == other.id; }

private:
    friend class ObjectTable;

    ObjectHandle(const ObjectTable& table, uint32_t id) : table(&table), id(id) {}

    const ObjectTable* table = nullptr;
    uint32_t id = 0;
};

// Gives the objects of one scene their handles. An id is a slot's index in the low half and the
// slot's generation in the high half, so any number that a script makes up is safe to look up.
class ObjectTable {
public:
    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    // The handle is empty when all 65,536 slots are taken.
    ObjectHandle Register(SKObject& object);
    // From now on the handle and its copies resolve to none. Revoking twice is harmless.
    void Revoke(ObjectHandle handle);

    SKObject* Find(uint32_t id) const
    {
        const size_t index = id & IndexMask;
        return index < slots.size() && slots[index].id == id ? slots[index].object : nullptr;
    }

private:
    static constexpr uint32_t IndexMask = 0xFFFF;
    static constexpr uint32_t GenerationStep = IndexMask + 1;

    struct Slot {
        SKObject* object;
        uint32_t id;
    };

    std::vector<Slot> slots;
    std::vector<uint16_t> freeSlots;
};

inline SKObject* ObjectHandle::Get() const
{
    return table ? table->Find(id) : nullptr;
}

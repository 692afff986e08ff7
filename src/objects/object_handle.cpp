#include "objects/object_handle.h"

#include "objects/skobject.h"

ObjectHandle::ObjectHandle(const SKObject* object)
{
    if (object)
        *this = object->Handle;
}

ObjectHandle ObjectTable::Register(SKObject& object)
{
    if (freeSlots.empty()) {
        if (slots.size() > IndexMask)
            return {};
        const auto index = static_cast<uint16_t>(slots.size());
        slots.push_back({nullptr, index});
        freeSlots.reserve(slots.capacity());  // destructors call Revoke, so it must need no memory
        freeSlots.push_back(index);
    }
    Slot& slot = slots[freeSlots.back()];
    freeSlots.pop_back();
    slot = {&object, slot.id + GenerationStep};
    return {*this, slot.id};
}

void ObjectTable::Revoke(ObjectHandle handle)
{
    if (!Find(handle.id))
        return;
    const auto index = static_cast<uint16_t>(handle.id & IndexMask);
    slots[index].object = nullptr;

    // A slot that has used up its generations is retired, so no id ever comes back.
    if (handle.id <= UINT32_MAX - GenerationStep)
        freeSlots.push_back(index);
}

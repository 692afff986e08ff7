#pragma once

#include "plugins/script/vm_value.h"

class ScriptResource;

// The world that a machine's scripts act on. The game implements it, and its host functions and resources cast it
// back to their own type to reach the mission and the scene.
class ScriptContext {
public:
    // Null when the handle names no object, or one that is gone. A script can make up any 32 bits.
    virtual ScriptResource* ResolveResource(ResourceHandle handle) = 0;

protected:
    ~ScriptContext() = default;
};

// An object that scripts can subscript: `ship["Hull"] = 10` and `hull = ship["Hull"]`.
// An operation that returns false is one the object doesn't support, which is a run error.
class ScriptResource {
public:
    virtual bool ScriptSetProperty(ScriptContext& context, const VMValue& key, const VMValue& value) = 0;
    virtual bool ScriptGetProperty(ScriptContext& context, VMValue& value, const VMValue& key) = 0;

protected:
    ~ScriptResource() = default;
};

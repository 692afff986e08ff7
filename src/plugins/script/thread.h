#pragma once

#include "engine/base/memory.h"
#include "plugins/script/call_budget.h"
#include "plugins/script/code_cursor.h"
#include "plugins/script/value_stack.h"
#include "plugins/script/var_block.h"

#include <cstdint>
#include <memory>

class CModule;
class CThread;
class VMachine;
struct CFunction;

// An unfinished call of a script function: all that an instruction works on.
struct CFrame {
    CFrame(CThread& thread, const CFunction& function, CallBudget& budget);

    CallBudget::Share cost;
    CThread& thread;
    const CFunction& function;
    CodeCursor code;
    VMValueStack& stack;
    size_t stackBase = 0;  // the values from here up are this call's
    CVarBlock& globals;
    CVarBlock locals;
    std::unique_ptr<CFrame> caller;
};

// A chain of calls within one module, on one value stack. Threads are cooperative: one runs until its first call
// returns or it spawns another. The machine's dispatch loop owns them.
class CThread : public Pooled {
public:
    // Without a stack to borrow, the thread has its own.
    CThread(VMachine& machine, CallBudget& budget, uint32_t id, const CModule& module, CVarBlock& globals,
            VMValueStack* stack);

    VMachine& Machine() const { return machine; }
    const CModule& Module() const { return module; }
    CVarBlock& Globals() const { return globals; }
    VMValueStack& Stack() const { return stack; }

    // Calls a function of the module on the topmost values. A host function runs at once; a script function gets a
    // frame.
    void Call(int32_t slot);
    void PopFrame();

    // Makes a thread that calls a function on a copy of this thread's stack, and returns its id. This thread stops
    // until the machine has taken the new one.
    uint32_t Spawn(int32_t slot);
    std::unique_ptr<CThread> TakeSpawned() { return std::move(spawned); }

    // Null when the thread has finished or stopped.
    CFrame* RunningFrame() const { return spawned ? nullptr : topFrame.get(); }

private:
    void CallHost(const CFunction& function);
    void PushFrame(const CFunction& function);

    VMachine& machine;
    CallBudget& budget;
    CallBudget::Share cost;
    uint32_t id;
    const CModule& module;
    CVarBlock& globals;
    std::unique_ptr<VMValueStack> ownStack;
    VMValueStack& stack;
    std::unique_ptr<CFrame> topFrame;
    std::unique_ptr<CThread> spawned;
};

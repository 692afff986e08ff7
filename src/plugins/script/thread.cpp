/*
 * Carries a call from a slot number to a host function or a new frame. Arguments lie topmost on
 * the value stack: a host function works on them there, while a script function gets them copied
 * into its locals and the stack dropped below them. Each frame owns its caller, so topFrame holds
 * the whole chain. A spawned thread stays here until it is taken, and meanwhile RunningFrame gives
 * null.
 */
#include "plugins/script/thread.h"

#include "plugins/script/clexec.h"
#include "plugins/script/module.h"

CFrame::CFrame(CThread& thread, const CFunction& function, CallBudget& budget)
    : cost(budget, CallBudget::FrameCost + function.locals.Total()), thread(thread), function(function),
      code(function.code), stack(thread.Stack()), globals(thread.Globals())
{
    locals.Allocate(function.locals);
}

CThread::CThread(VMachine& machine, CallBudget& budget, uint32_t id, const CModule& module, CVarBlock& globals,
                 VMValueStack* stack)
    : machine(machine), budget(budget), cost(budget, CallBudget::ThreadCost), id(id), module(module), globals(globals),
      ownStack(stack ? nullptr : std::make_unique<VMValueStack>()), stack(stack ? *stack : *ownStack)
{}

void CThread::Call(int32_t slot)
{
    const CFunction& function = module.Function(slot);
    if (function.api)
        CallHost(function);
    else
        PushFrame(function);
}

void CThread::PopFrame()
{
    topFrame = std::move(topFrame->caller);
}

uint32_t CThread::Spawn(int32_t slot)
{
    spawned = machine.NewThread(module, nullptr);
    // Top lists the deepest value first, so pushing in this order keeps the layout of the stack.
    for (const VMValue& value : stack.Top(stack.Count()))
        spawned->stack.Push(value);
    spawned->Call(slot);
    return spawned->id;
}

void CThread::CallHost(const CFunction& function)
{
    // With no script frame to call from, the arguments reach the handler as they were pushed,
    // unconverted.
    if (topFrame) {
        const std::span<VMValue> arguments = stack.Top(function.parameters.size());
        for (size_t i = 0; i < arguments.size(); ++i)
            ConvertValue(arguments[i], function.parameters[i], "param conv to api call");
    }
    function.api->handler(stack, *function.api);
}

void CThread::PushFrame(const CFunction& function)
{
    auto frame = std::make_unique<CFrame>(*this, function, budget);

    const std::span<VMValue> arguments = stack.Top(function.parameters.size());
    VarCounts stored;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const VMType type = function.parameters[i];
        // Locals are numbered within their type, so parameters long, float, long go to long 0,
        // float 0 and long 1.
        ConvertRtoL(frame->locals, type, arguments[i], stored[type]++);
    }
    // With 5 values on the stack and 2 arguments, the base is 3.
    frame->stackBase = stack.Count() - arguments.size();
    stack.DropTo(frame->stackBase);

    frame->caller = std::move(topFrame);
    topFrame = std::move(frame);
}

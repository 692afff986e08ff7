/*
 * Loads script modules and runs their functions on threads. LoadModule fills the module list, and
 * BuildGlobals then makes one block of variables per module, found by the module's index. A call
 * by name goes through FindFunction to Run, which makes a thread on the caller's value stack and
 * returns only when that thread and all it spawned have ended. Meanwhile CurrentVMachine points to
 * this machine; as runs can nest, the previous pointer is put back afterwards.
 */
#include "plugins/script/clexec.h"

#include "engine/base/strings.h"
#include "engine/files/file_system.h"
#include "plugins/script/instrs.h"
#include "plugins/script/module.h"
#include "plugins/script/thread.h"

#include <algorithm>
#include <list>

namespace {

// Ends a circle of imports among modules whose headers don't bear the names of their files.
constexpr size_t MaxModules = 256;

// The destructor also runs on an exception, so a failed script doesn't leave its machine as the
// current one.
class CurrentMachineScope {
public:
    explicit CurrentMachineScope(VMachine& machine) : previous(std::exchange(CurrentVMachine, &machine)) {}
    CurrentMachineScope(const CurrentMachineScope&) = delete;
    CurrentMachineScope& operator=(const CurrentMachineScope&) = delete;
    ~CurrentMachineScope() { CurrentVMachine = previous; }

private:
    VMachine* previous;
};

// Runs a thread and all that it spawns. The ring is kept with the running thread first: a new thread follows its
// spawner and takes over, so the spawner goes on only after all the others have had their turn.
void RunThreads(std::unique_ptr<CThread> first)
{
    std::list<std::unique_ptr<CThread>> ring;
    ring.push_back(std::move(first));
    while (!ring.empty()) {
        // Comes back when the thread has spawned another or has ended. If A spawns B, the ring
        // becomes B, A; if B then spawns C, it becomes C, A, B, so A resumes before B.
        RunInstructions(*ring.front());
        if (auto spawned = ring.front()->TakeSpawned())
            ring.push_back(std::exchange(ring.front(), std::move(spawned)));
        else
            ring.pop_front();
    }
}

}  // namespace

VMachine::VMachine() = default;

VMachine::~VMachine()
{
    // Host functions would otherwise find a pointer to a destroyed machine.
    if (CurrentVMachine == this)
        CurrentVMachine = nullptr;
}

CModule& VMachine::LoadModule(std::string_view name)
{
    for (const auto& module : modules) {
        if (module->Name() == name)
            return *module;
    }
    if (modules.size() == MaxModules)
        Panic("VMachine::LoadModule", "Too many modules", "clexec", __LINE__);

    // The module joins the list before its code is loaded, so an import that leads back to it can
    // find it by name. Its index is the list size before the insertion, hence its position, which
    // the globals rely on. The reference survives growth of the list, because the list holds
    // pointers.
    CModule& module =
        *modules.emplace_back(std::make_unique<CModule>(*this, static_cast<int32_t>(modules.size()), name));
    module.LoadPCode(name);
    return module;
}

void VMachine::FreeFileCache()
{
    // The name stays behind, but ReadRange looks at cachedFile first and so reads the file again
    // even for the same name.
    cachedFile.reset();
}

void VMachine::BuildGlobals()
{
    // A module loaded later has no block until this runs again, and NewThread refuses it.
    globals.resize(modules.size());
    for (const auto& module : modules)
        globals[module->Index()].Allocate(module->Globals());
}

void VMachine::ResetGlobals()
{
    for (CVarBlock& block : globals)
        block.Zero();
}

bool VMachine::RunFunction(std::string_view name, VMValueStack& stack)
{
    const auto function = FindFunction(name);
    if (function)
        Run(*function, stack);
    return function.has_value();
}

std::vector<uint8_t> VMachine::ReadRange(std::string_view fileName, uint64_t offset, uint64_t length)
{
    if (!cachedFile || fileName != cachedFileName)
        ReadFile(fileName);

    const uint8_t* bytes = cachedFile->Bytes().data();
    const uint64_t size = cachedFile->Bytes().size();
    // Both ends are clamped to the file: with 100 bytes, offset 90 and length 20 give the last 10
    // bytes, and offset 120 gives none.
    return {bytes + std::min(offset, size), bytes + std::min(offset + length, size)};
}

const VMApiEntry& VMachine::LinkApi(std::string_view functionName) const
{
    for (const VMApiEntry& entry : apiTable) {
        if (entry.name == functionName)
            return entry;
    }
    Panic("VMachine::LinkApi", "Can't link function: " + std::string(functionName), "clexec", 286);
}

std::unique_ptr<CThread> VMachine::NewThread(const CModule& module, VMValueStack* stack)
{
    if (static_cast<size_t>(module.Index()) >= globals.size())
        RunError("The module's globals are not built");
    return std::make_unique<CThread>(*this, budget, nextThreadId++, module, globals[module.Index()], stack);
}

std::optional<VMachine::FunctionRef> VMachine::FindFunction(std::string_view name) const
{
    // Searched in load order, so a function in an earlier module hides one of the same name in a
    // later module.
    for (const auto& module : modules) {
        if (const auto slot = module->FindFunction(name))
            return FunctionRef{module.get(), *slot};
    }
    return std::nullopt;
}

std::optional<VMValue> VMachine::RunForResult(std::string_view name, VMValueStack& stack, size_t argumentCount)
{
    // With 5 values on the stack and 2 arguments, base is 3, and DropTo brings the stack back to 3
    // values even if the function is missing or leaves something behind.
    const size_t base = stack.Count() - argumentCount;
    std::optional<VMValue> result;
    if (const auto found = FindFunction(name)) {
        const CFunction& function = found->module->Function(found->slot);
        // What lies under the arguments belongs to a script that is waiting for this call to end.
        if (function.parameters.size() > argumentCount)
            RunError("Too few arguments for " + function.name);
        Run(*found, stack);
        // Moved out before DropTo gives up its place on the stack.
        if (function.returnType != VMType::Void)
            result = std::move(stack.Pop());
    }
    stack.DropTo(base);
    return result;
}

void VMachine::Run(FunctionRef function, VMValueStack& stack)
{
    // Has to last until RunThreads returns, since host functions reach their machine through it.
    const CurrentMachineScope current(*this);
    auto thread = NewThread(*function.module, &stack);
    thread->Call(function.slot);
    RunThreads(std::move(thread));
}

void VMachine::ReadFile(std::string_view fileName)
{
    cachedFile = g_StaticFileSystem->LoadFile(StrToWStr(fileName));
    if (!cachedFile)
        Panic("VMachine::ReadFile", "Can't read module: " + std::string(fileName), "clexec", __LINE__);
    // Set only after a successful load, so that the name belongs to the bytes held.
    cachedFileName = fileName;
}

#pragma once

#include "engine/base/memory.h"
#include "engine/files/file_source.h"
#include "plugins/script/api_entry.h"
#include "plugins/script/call_budget.h"
#include "plugins/script/value_stack.h"
#include "plugins/script/value_traits.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CModule;
class CThread;
class CVarBlock;
class ScriptContext;

// The script machine: a mission's modules, their global variables and the threads that run them.
// It is set up with SetApiTable, LoadModule, FreeFileCache and BuildGlobals, in that order. A function runs to its
// end inside the call that starts it, and a host function may start another one meanwhile. Every failure is a Panic.
class VMachine : public Pooled {
public:
    VMachine();
    ~VMachine();

    // The machine borrows both.
    void SetApiTable(std::span<const VMApiEntry> table) { apiTable = table; }
    void SetContext(ScriptContext* newContext) { context = newContext; }
    ScriptContext* Context() const { return context; }

    // The loaded module of this name, or else a new one from the file of this name, with all that it imports.
    CModule& LoadModule(std::string_view name);
    void FreeFileCache();
    void BuildGlobals();
    // Strings, dates and binaries keep their values.
    void ResetGlobals();

    // Runs the first function of this name on the arguments that the caller has pushed, and leaves its result in
    // their place. False, with the stack untouched, when no module has the name.
    bool RunFunction(std::string_view name, VMValueStack& stack);

    // Runs a function on C++ arguments (see VMTraits) and leaves the stack as it was. There is no result when the
    // function is missing or returns nothing.
    template <typename... Arguments>
    std::optional<VMValue> CallFunction(std::string_view name, VMValueStack& stack, const Arguments&... arguments)
    {
        (stack.Push(ToVMValue(arguments)), ...);
        return RunForResult(name, stack, sizeof...(Arguments));
    }

    // For the loader. A range ends early where the file does.
    std::vector<uint8_t> ReadRange(std::string_view fileName, uint64_t offset, uint64_t length);
    const VMApiEntry& LinkApi(std::string_view functionName) const;

    // A thread with nothing to run yet. It borrows the stack, or has one of its own when given none.
    std::unique_ptr<CThread> NewThread(const CModule& module, VMValueStack* stack);

private:
    struct FunctionRef {
        const CModule* module;
        int32_t slot;
    };

    std::optional<FunctionRef> FindFunction(std::string_view name) const;
    std::optional<VMValue> RunForResult(std::string_view name, VMValueStack& stack, size_t argumentCount);
    void Run(FunctionRef function, VMValueStack& stack);
    void ReadFile(std::string_view fileName);

    std::span<const VMApiEntry> apiTable;
    ScriptContext* context = nullptr;
    std::vector<std::unique_ptr<CModule>> modules;
    std::vector<CVarBlock> globals;  // one block for each module
    CallBudget budget;
    uint32_t nextThreadId = 0x40000000;
    std::string cachedFileName;
    std::optional<FileData> cachedFile;
};

// The machine whose script is running, through which host functions reach its context.
inline VMachine* CurrentVMachine = nullptr;

/*
 * Runs scripts for the tests and turns what happens into text. `Load` builds a machine that has
 * the fixture as its context, `Outcome` calls a function on the shared stack, and `ReportOf`
 * catches the fatal exit and hands back its debug output. The host functions find their way back
 * to the running test through the current machine's context.
 */
#include "tests/plugins/script/machine_fixture.h"

#include "engine/base/fatal.h"
#include "plugins/script/host_function.h"

#include <fmt/core.h>

namespace {

// The cast holds because `Load` sets the fixture itself as the context; a machine with another
// context must not call these functions.
MachineFixture& RunningTest()
{
    return static_cast<MachineFixture&>(*CurrentVMachine->Context());
}

void Note(const VMValue& value)
{
    RunningTest().notes.push_back(Describe(value));
}

// The float is widened before the multiplication, so the product is worked out in double.
double Scale(float x, int32_t by)
{
    return double{x} * by;
}

// A function that yields nothing counts as a default value, whose word is returned.
int32_t Reenter(std::string_view function)
{
    return CurrentVMachine->CallFunction(function, RunningTest().stack).value_or(VMValue()).Word();
}

ResourceHandle Ship()
{
    return MachineFixture::ShipHandle;
}

constexpr VMApiEntry HostFunctions[] = {
    {"Note", HostFunction<Note>}, {"Scale", HostFunction<Scale>}, {"Reenter", HostFunction<Reenter>},
    {"Ship", HostFunction<Ship>}, {"Scale", HostFunction<Note>},  // never bound: the first row of a name is
};

}  // namespace

// Joins the parts in order, which lets pieces nest. Braces prefer this constructor, so even
// `Piece{'r'}` comes through here.
Piece::Piece(std::initializer_list<Piece> pieces)
{
    for (const Piece& piece : pieces)
        bytes.insert(bytes.end(), piece.bytes.begin(), piece.bytes.end());
}

// Types other than float and string show their word as a number, so a char reads "char 65" and not
// "char A".
std::string Describe(const VMValue& value)
{
    switch (value.Type()) {
    case VMType::Float: return fmt::format("float {}", value.Real());
    case VMType::String: return fmt::format("string {}", value.Text());
    default: return fmt::format("{} {}", TypeName(value.Type()), value.Word());
    }
}

// Clears the stack but not `notes` or `properties`. If loading throws, the new, partly loaded
// machine stays in `machine` until the next call.
void MachineFixture::Load(std::string_view fileName)
{
    stack.Clear();
    machine = std::make_unique<VMachine>();
    machine->SetApiTable(HostFunctions);
    machine->SetContext(this);
    machine->LoadModule(fileName);
    machine->FreeFileCache();
    machine->BuildGlobals();
}

std::string MachineFixture::Outcome(std::string_view function)
{
    std::optional<VMValue> result;
    const std::string report = ReportOf([&] { result = machine->CallFunction(function, stack); });
    // A report goes first, since the exit skipped the assignment and left `result` empty.
    if (!report.empty())
        return report;
    return result ? Describe(*result) : "nothing";
}

std::string MachineFixture::ReportOf(const std::function<void()>& action)
{
    // Output of earlier runs has to go, or it would be taken for part of this report.
    device.host.dialogs.debugOutput.clear();
    try {
        action();
        // An empty text means success; the check for "PANIC" below keeps a silent exit from
        // passing as one.
        return "";
    } catch (const FatalExit& exit) {
        EXPECT_EQ(exit.exitCode, 1);
        EXPECT_TRUE(Mentions(device.host.dialogs.debugOutput, "PANIC"));
        EXPECT_TRUE(device.host.dialogs.boxes.empty());
        return device.host.dialogs.debugOutput;
    }
}

bool MachineFixture::ScriptSetProperty(ScriptContext& /*context*/, const VMValue& key, const VMValue& value)
{
    // Stores first and refuses afterwards, so even a "Locked" value ends up in the map. The key
    // includes its type: "string 1" and "long 1" are different properties.
    properties[Describe(key)] = value;
    return key.Text() != "Locked";
}

bool MachineFixture::ScriptGetProperty(ScriptContext& /*context*/, VMValue& value, const VMValue& key)
{
    // An unknown key is added with a default value.
    value = properties[Describe(key)];
    return key.Text() != "Locked";
}

testing::AssertionResult Mentions(const std::string& report, std::string_view text)
{
    return testing::AssertionResult(report.find(text) != report.npos) << "no '" << text << "' in: " << report;
}

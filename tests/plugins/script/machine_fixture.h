#pragma once

#include "plugins/script/clexec.h"
#include "plugins/script/script_resource.h"
#include "tests/support/test_device.h"
#include "tools/formats/byte_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

// A byte, a text with its terminator, or a run of bytes.
struct Piece {
    Piece(int byte) : bytes{static_cast<uint8_t>(byte)} {}
    Piece(const char* text) : bytes(ByteWriter().Text(text).U8(0).Result()) {}
    Piece(const ByteWriter& writer) : bytes(writer.Result()) {}
    Piece(std::initializer_list<Piece> pieces);

    Bytes bytes;
};

// As "long 5" or "string abc".
std::string Describe(const VMValue& value);

// A device on which scripts run, in a world of one object. The host functions are:
//
//     void Note(any value)            adds the value's description to `notes`
//     float Scale(float x, long by)
//     long Reenter(string function)   calls back into the script on the same stack
//     resource Ship()                 the object, which keeps any property but "Locked"
class MachineFixture : public testing::Test, public ScriptContext, public ScriptResource {
public:
    static constexpr ResourceHandle ShipHandle{7};

    // Replaces the machine by one that has loaded this module.
    void Load(std::string_view fileName);

    // The description of a function's result, "nothing", or else the report that the run ended in.
    std::string Outcome(std::string_view function = "Main");
    // Empty when the action ends without a report.
    std::string ReportOf(const std::function<void()>& action);

    ScriptResource* ResolveResource(ResourceHandle handle) override { return handle == ShipHandle ? this : nullptr; }
    bool ScriptSetProperty(ScriptContext& context, const VMValue& key, const VMValue& value) override;
    bool ScriptGetProperty(ScriptContext& context, VMValue& value, const VMValue& key) override;

    TestDevice device;
    std::unique_ptr<VMachine> machine;
    VMValueStack stack;
    std::vector<std::string> notes;
    std::map<std::string, VMValue> properties;
};

testing::AssertionResult Mentions(const std::string& report, std::string_view text);

/*
 * Checks how module files are read, starting from one written byte by byte. `ReportOfLoading`
 * saves the bytes and returns the report of loading them, or an empty text. The tests run the
 * intact file, then patched, shortened and corrupted copies, and finally sets of modules that
 * import each other.
 */
#include "plugins/script/module.h"
#include "tests/plugins/script/machine_fixture.h"
#include "tools/formats/module_writer.h"

namespace {

// Assembled by hand. `long Main(long n)` returns n plus its fifth global, incremented.
Bytes SampleModule()
{
    const Piece name = ByteWriter().Text("sample", 24);
    return Piece{
        {'Q', 'u', 'A', 'V', 0xEE, 0xEE, 4, 2, 91, 0, 0, 0},                    // 0: prologue
        {name, 0, 0, 0, 0, 0, 0},                                               // 12: no imports or entries
        {0, 3, 0, 5, 9, 0, 0, 5, 0, 0xFF},                                      // 42: 3 longs, no type, 5 longs
        {2, 0},                                                                 // 52: two functions
        {1, 0, 4, 'M', 'a', 'i', 'n', 2, 91, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},  // 54: slot 1
        {0, 0, 2, 'N', 'o', 0, 91, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0},               // 74: slot 0, on the same code
        {0xEE, 0xEE, 0, 1, 0, 0xFF, 14, 0, 0, 0},                               // 91: one local long
        {'}', 0, 4, 0, 'V', 0, 4, 0, 'V', 0x40, 0, 0, '+', 'r'},                // 101
    }
        .bytes;
}

class Modules : public MachineFixture {
protected:
    std::string ReportOfLoading(const Bytes& file)
    {
        device.WriteFile("sample.bin", file);
        return ReportOf([&] { Load("sample.bin"); });
    }
};

TEST_F(Modules, LoadFromTheirBytes)
{
    ASSERT_EQ(ReportOfLoading(SampleModule()), "");
    // No file is called "sample", so the loaded module must be found by its inner name. The result
    // is the slot 1, although `Main` comes first in the file.
    EXPECT_EQ(machine->LoadModule("sample").FindFunction("Main"), 1);

    stack.Push(VMValue::Long(40));
    // Names are matched with their case, and a failed search leaves the 40 on the stack.
    EXPECT_FALSE(machine->RunFunction("main", stack));
    // The first run raises the global to 1 and turns 40 into 41. The second finds the global still
    // at 1, raises it to 2 and turns 41 into 43.
    EXPECT_TRUE(machine->RunFunction("Main", stack));
    EXPECT_TRUE(machine->RunFunction("Main", stack));
    ASSERT_EQ(stack.Count(), 1u);
    EXPECT_EQ(Describe(stack.Top()), "long 43");
}

// Each case overwrites a few bytes of an otherwise intact file and expects a particular report.
TEST_F(Modules, ThatBreakTheFormatAreReported)
{
    const struct {
        size_t offset;
        Piece patch;
        const char* report;
    } cases[] = {
        {0, 'q', "PANIC CModule::LoadPCode/Bad QuaV file format in file clexec line#77.!!!\n"},
        {6, 3, "Bad Quav Version major != 2.4 in file clexec line#81"},
        {36, 1, "Import Table Bad in file clexec line#94"},
        {38, 1, "LoadPCode/ipc not supp in file clexec line#100"},
        {40, 1, "LoadPCode/rpc not supp in file clexec line#104"},
        {61, 1, "VMachine::LinkApi/Can't link function: Main in file clexec line#286"},
        {8, 11, "Damaged"},                                        // the header ends before it begins
        {12, ByteWriter().Text(std::string(24, 'x')), "Damaged"},  // a name without an end
        {54, 2, "Damaged"},                                        // a slot past the table
        {54, 0, "Damaged"},                                        // a slot used twice
        {56, 32, "Damaged"},                                       // a name that is too long
        {73, 1, "Damaged"},                                        // a float parameter without a local
        {97, 93, "Damaged"},                                       // code beyond its size and slack
    };
    for (const auto& c : cases) {
        Bytes file = SampleModule();
        // The added zeros let a damaged length stay inside the file: code of 93 bytes from offset
        // 101 ends at 194, so its report has to come from the check on the size and not from the
        // file's end.
        file.resize(300);
        std::ranges::copy(c.patch.bytes, file.begin() + c.offset);
        EXPECT_TRUE(Mentions(ReportOfLoading(file), c.report)) << "at " << c.offset;
    }
    EXPECT_TRUE(Mentions(ReportOf([&] { Load("absent.bin"); }), "absent.bin"));
}

// A file that lacks even its last byte must be reported. A changed byte may still give a loadable
// module; running it may then end in a value or in a report, but in nothing else.
TEST_F(Modules, SurviveEveryTruncationAndEveryCorruptedByte)
{
    const Bytes whole = SampleModule();
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_NE(ReportOfLoading({whole.begin(), whole.begin() + i}), "") << "cut at " << i;
        // These masks flip the lowest bit, the highest bit and the whole byte.
        for (const uint8_t mask : {0x01, 0x80, 0xFF}) {
            Bytes file = whole;
            file[i] ^= mask;
            if (ReportOfLoading(file).empty())
                ReportOf([&] { machine->CallFunction("Main", stack, 1); });
        }
    }
}

TEST_F(Modules, ImportsLoadOnceAndHaveTheirOwnGlobals)
{
    using enum VMType;
    // File name and inner name are the same here, which is how an import recognises a module that
    // is already loaded. The count function raises global long 0 of its own module and returns it.
    const auto write = [&](const std::string& name, const std::vector<std::string>& imports, const Piece& which) {
        const Bytes count = Piece{'}', 0, 0, 0, 'V', 0, 0, 0, 'r'}.bytes;
        const std::vector<ModuleFunction> functions = {{"Count" + name, Long, {}, {}, count},
                                                       {"Which", Long, {}, {}, Piece{which, 'r'}.bytes}};
        device.WriteFile(name, WriteModule({name, {{Long, 1}}, functions, imports}));
    };
    // Loading goes depth first and numbers the modules A 0, B 1, C 2 and D 3. The import of A by B
    // closes a circle and must not load A again.
    write("A", {"B", "D"}, {'F', 5, 0, 2, 0});
    write("B", {"C", "A"}, {0xC8, 1});
    write("C", {}, {0xC8, 2});
    write("D", {"C"}, {0xC8, 3});
    Load("A");

    // In A's own numbering 1 is B and 2 is D, and 'F' turns that 2 into the machine's number 3,
    // placed above the 16 bits of the function index 5.
    EXPECT_EQ(Outcome("Which"), "long " + std::to_string(3 * 65536 + 5));
    EXPECT_EQ(Outcome("CountA"), "long 1");
    // C's counter still starts at 0 after A's has been raised, and the next call finds it kept at
    // 1.
    EXPECT_EQ(Outcome("CountC"), "long 1");
    EXPECT_EQ(Outcome("CountC"), "long 2");
}

// The file is "sample.bin" but the module calls itself "other", so the import never matches what
// is loaded and the file is read again until the limit.
TEST_F(Modules, ACircleOfImportsThatNamesCannotCloseIsReported)
{
    EXPECT_TRUE(Mentions(ReportOfLoading(WriteModule({.name = "other", .imports = {"sample.bin"}})), "Too many"));
}

}  // namespace

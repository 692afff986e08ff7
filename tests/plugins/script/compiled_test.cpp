/*
 * Compiles script sources with the real compiler, loads the result into the machine and checks
 * what it returns, what it notes through the host functions and which errors it gives. Compile
 * puts the host declarations before each source, so every test can call Note, Scale, Reenter and
 * Ship. Outcome runs a function and gives its result or its error as text, and notes collects what
 * the script passed to Note. Globals keep their values between runs until they are reset or
 * another script is loaded.
 */
#include "tests/plugins/script/machine_fixture.h"
#include "tests/support/script_files.h"
#include "tools/compiler/compiler.h"

namespace {

class CompiledScript : public MachineFixture {
protected:
    CompiledScript()
    {
        device.WriteFile("lib/host.inc", R"(
            extern void Note(any value);
            extern float Scale(float x, long by);
            extern long Reenter(string function);
            extern resource Ship();)");
    }

    void Compile(const std::string& source)
    {
        // The include shares a line with the start of the source, so line numbers in errors match
        // those of the source itself.
        WriteScript(device, "test.bin", "include \"lib/host.inc\"; " + source);
        Load("test.bin");
    }

    // Returns the compiler's message, or an empty string if the source compiles.
    std::string ErrorOf(const std::string& source)
    {
        try {
            Compile(source);
            return "";
        } catch (const CompileError& error) {
            return error.what();
        }
    }
};

TEST_F(CompiledScript, RunsRecursionStringsArraysAndHostCalls)
{
    // Includes host.inc a second time, which must not count as a second definition, and uses
    // Prefix and Fibonacci, which only the including script defines.
    device.WriteFile("lib/wing.inc", R"(
        include "host.inc";
        const long WingSize = 4;
        string names[WingSize];
        void NameWing() { for (long i = 0; i < WingSize; i++) names[i] = Prefix + Fibonacci(i + 7); })");
    Compile(R"(
        include "lib/wing.inc";
        const string Prefix = "red" " ";  // used above its definition
        long Fibonacci(long n) { return n < 2 ? n : Fibonacci(n - 1) + Fibonacci(n - 2); }

        string Main()
        {
            NameWing();
            names[3][0] = 'R';
            resource ships[2];
            ships[1] = Ship();
            ships[1]["Hull"] = 40;
            ships[1]["Hull"] += Scale(1.25, 2);
            ships[1]["Armed"] = 2 > 1;
            Note(ships[1]["Armed"]);
            Note(Scale(0.1, 1) == 0.1);  /* single precision on the way in */
            Note(Main);
            return names[0] + ", " + names[3] + ": " + ships[1]["Hull"];
        })");
    // Fibonacci(7) is 13 and Fibonacci(10) is 55. The hull is 40 plus 1.25 times 2, and a float
    // becomes text with two decimals.
    EXPECT_EQ(Outcome(), "string red 13, Red 55: 42.50");
    // Scale takes its argument in single precision, so 0.1 comes back slightly changed and the
    // comparison gives 0. A bare function name is passed as a string.
    EXPECT_EQ(notes, (std::vector<std::string>{"long 1", "long 0", "string Main"}));
}

TEST_F(CompiledScript, MeansWhatItWouldInC)
{
    // Covers precedence, conversion, short circuits, scope and loops. In the first case 3 * 2 % 4
    // is 2, so 20 - 4 - 2 - 1 gives 13. Locals start at zero each time their declaration is
    // reached: in the case with 300 rounds, j counts to 3 in every round, which makes 900. The
    // string case counts three characters and adds the newline's code: 3 * 100 + 10. An empty body
    // returns 0.
    const struct {
        const char* body;
        int32_t result;
    } cases[] = {
        {"return 20 - 4 - 3 * 2 % 4 + -1;", 13},
        {"return 1 | 6 ^ 3 & ~1 << 1 >> 1;", 5},
        {"return (long)(7 / (float)2 * 10) + 0x100 + 7 / 2 + (long)\"1000\";", 1294},
        {"return (256 && 0.5) + (0 || 512) * 2 + !0.5 * 4 + !0 * 8 + (1 <= 1 != 2 >= 3) * 16;", 27},
        {"resource none; long n; if (none && none[\"Hull\"] > 0 || true || n++) return n + 5;", 5},
        {"long a = 5, b = a++ * 10; b += --a; a <<= 2; return a * 100 + b;", 2055},
        {"long a[3], n; a[n++] = 4; a[n]--; return a[0]++ * 100 + ++a[0] * 10 + a[1];", 459},
        {"long a, b; a = b = 3.9; float f = a; return -f * b;", -9},
        {"long a = 1; { long a = a + 1; a++; } return a;", 1},
        {"long n; if (n) n = 1; else if (n == 0) n = 2; else n = 3; return n;", 2},
        {"long s; for (long i = 0; ; i++) { if (i % 2) continue; if (i > 6) break; s += i; } return s;", 12},
        {"long s, i = 300; while (i--) { long j; while (true) { if (++j == 3) break; } s += j; } return s;", 900},
        {"string s = \"a\\\"\\n\"; long n; while (s[n]) n++; return n * 100 + s[2];", 310},
        {"const float Half = 1 / 2.0; const long Whole = 5 * Half; return Whole * 2;", 4},
        {"", 0},
    };
    for (const auto& c : cases) {
        Compile(std::string("long Main() {") + c.body + "}");
        EXPECT_EQ(Outcome(), "long " + std::to_string(c.result)) << c.body;
    }
}

TEST_F(CompiledScript, FaultsAreReportedWithFileAndLine)
{
    device.WriteFile("lib/bad.inc", "\n\nlong 5;");
    std::string longBody;
    for (int i = 0; i < 2000; ++i)
        longBody += "Note(\"twenty characters or so\");";

    // Each text is only a part of the expected message. Several sources sit just past a limit:
    // 2147483648 is one more than a signed 32-bit number holds, and the long function name has 32
    // characters.
    const std::pair<std::string, const char*> cases[] = {
        {"include \"lib/bad.inc\";", "lib/bad.inc:3: expected a name"},
        {"/* \n */ void F() {\n x = 1; }", "test.bin.script:3: 'x' is not defined"},
        {"include \"absent\";", "cannot read 'absent'"},
        {"void F() { Note(\"open); }", "closing quote"},
        {"void F() { if (1) {", "never closed"},
        {"void F() { Note(1) }", "expected ';'"},
        {"void F() { Note(2147483648); }", "too large"},
        {"void F() { Scale(1); }", "takes 2 argument(s), not 1"},
        {"void F() { Scale(\"1\", 2); }", "only by a cast"},
        {"void F() { resource r = \"name\"; }", "a string cannot become a resource"},
        {"void F() { Note(Ship() == \"name\"); }", "a resource cannot become a string"},
        {"void F() { if (\"text\") F(); }", "'if' cannot take a string"},
        {"void F() { Note(F()); }", "no value"},
        {"void F() { F; }", "does nothing"},
        {"void F() { break; }", "outside a loop"},
        {"long F() { return; }", "returns long"},
        {"long a[2]; void F() { a[2] = 1; }", "no element 2"},
        {"long a[2], n; void F() { a[n++] += 1; }", "twice"},
        {"const long N = 1; void F() { N = 2; }", "needs a variable"},
        {"long a; const long N = a;", "not constant"},
        {"long a = 1;", "a global starts at zero"},
        {"long a[30000], b[30000];", "too many long variables"},
        {"long Note;", "already defined"},
        {"void F(any x) {}", "cannot be any"},
        {"void AFunctionNameOfThirtyTwoLetters_() {}", "at most 31"},
        {"void F() {" + longBody + "}", "too long"},
    };
    for (const auto& [source, error] : cases)
        EXPECT_TRUE(Mentions(ErrorOf(source), error));
}

TEST_F(CompiledScript, CallsFromTheGameLeaveTheStackAsItWas)
{
    Compile(R"(string Join(string a, float b, resource c) { return a + b + (long)c; }
               void Quiet(long last) { Note(last); })");
    // A marker below all the calls; it must be the only value left at the end.
    stack.Push(VMValue::Long(77));

    // 0.5 becomes "0.50" and the ship's handle is 7, which together read 0.507.
    EXPECT_EQ(machine->CallFunction("Join", stack, "x", 0.5, ShipHandle)->Text(), "x0.507");
    EXPECT_EQ(machine->CallFunction("Scale", stack, 2, 3)->Real(), 6);
    // Quiet takes one argument but gets two: it sees the last, and the surplus 1 must still leave
    // the stack. A void function yields no value, and neither does an unknown name.
    EXPECT_FALSE(machine->CallFunction("Quiet", stack, 1, 2));
    EXPECT_FALSE(machine->CallFunction("Absent", stack, 1, 2));
    EXPECT_EQ(notes, std::vector<std::string>{"long 2"});
    EXPECT_TRUE(Mentions(Outcome("Quiet"), "Too few arguments"));
    ASSERT_EQ(stack.Count(), 1u);
    EXPECT_EQ(stack.Top().Word(), 77);
}

TEST_F(CompiledScript, AHostFunctionMayCallBackIn)
{
    Compile(R"(long Inner() { Note("inner"); return 5; }
               long Main() { long sum = 100 + Reenter(Inner); Note("outer"); return sum; }
               long Forever() { return Reenter(Forever); })");
    // The 100 waits on the stack while Inner runs in a nested call, and must still be there for
    // the sum.
    EXPECT_EQ(Outcome(), "long 105");
    EXPECT_EQ(notes, (std::vector<std::string>{"string inner", "string outer"}));
    EXPECT_TRUE(Mentions(Outcome("Forever"), "nested too deeply"));
    // The current machine must be cleared even after a run that ended in an error.
    EXPECT_EQ(CurrentVMachine, nullptr);
}

TEST_F(CompiledScript, ResettingGlobalsKeepsStrings)
{
    Compile(R"(long n; float f; string s; resource r;
               string Main() { string all = (s += "x") + ++n + " " + ++f + " " + (long)r; r = Ship(); return all; })");
    EXPECT_EQ(Outcome(), "string x1 1.00 0");
    // Without a reset the second run goes on from the first: the counters reach 2 and r still
    // holds the ship, whose handle is 7.
    EXPECT_EQ(Outcome(), "string xx2 2.00 7");
    machine->ResetGlobals();
    // The numbers and the resource are back at zero, while the string has grown to three letters.
    EXPECT_EQ(Outcome(), "string xxx1 1.00 0");
}

}  // namespace

/*
 * Short byte sequences are run through the script machine, and the value or error report that
 * comes out is compared with a text. `Run` wraps a sequence into a module file, loads it into a
 * new machine and calls `Main`; `ExpectResults` wants the exact description, `ExpectReports` just
 * a part of the report. The helpers at the top turn operands into bytes, so a case reads as
 * operands first and opcode last. Globals start afresh with each run, while the fixture's notes
 * and properties last for the whole test.
 */
#include "tests/plugins/script/machine_fixture.h"
#include "tools/formats/module_writer.h"

#include <climits>

// The code here is assembled by hand and names no Opcode, so that it holds the machine to the bytes themselves.

namespace {

// The four bytes go lowest first: 1, 2, 0, 0x80 make 0x80000201, which is -2147483135.
Piece L(int32_t number)
{
    return ByteWriter().U8(0xC0).U32(number);
}

Piece F(double number)
{
    return ByteWriter().U8(0xC1).F64(number);
}

// The operand is one signed byte, so a number outside -128 to 127 would wrap.
Piece C(int number)
{
    return {0xC4, number};
}

Piece S(const char* text)
{
    return {'S', text};
}

// Just the lowest of the four payload bytes is filled, so the number has to lie between 0 and 255.
Piece Date(int number)
{
    return {'C', 3, number, 0, 0, 0};
}

Piece Resource(int32_t handle)
{
    return {L(handle), 'K', 8};
}

// The first variable of each type in the global block.
const Piece GLong{0, 0, 0}, GFloat{1, 0, 0}, GString{2, 0, 0}, GChar{4, 0, 0}, GResource{8, 0, 0};
// 's' keeps the stored value on the stack, so the handle also stays below whatever a case pushes
// next.
const Piece StoreShip{L(7), 's', 0, GResource};

// What follows a conditional jump's opcode: 1 when it falls through and 2 when it jumps.
const Piece OneOrTwo{5, 0, 0xC8, 1, 'r', 0xC8, 2};

struct Case {
    Piece code;
    const char* outcome;
};

// The bounds cases depend on the exact numbers of globals declared here: with three longs, index 3
// is the first one outside.
class Instructions : public MachineFixture {
protected:
    // Main is slot 0 and returns whatever the code leaves on top. Note is slot 1; the other functions follow.
    std::string Run(const Piece& code, const std::vector<ModuleFunction>& others = {})
    {
        using enum VMType;
        ModuleContents module{"test", {{Long, 3}, {Float, 1}, {String, 2}, {Char, 1}, {Resource, 2}}};
        // The closing 'r' is added here, so a case leaves it out. The single local long is the
        // variable 0x40, 0, 0, and the return type lets the result keep the type it has on the
        // stack.
        module.functions = {{"Main", Any, {}, {{Long, 1}}, Piece{code, 'r'}.bytes},
                            {.name = "Note", .parameters = {String}, .isExternal = true}};
        module.functions.insert(module.functions.end(), others.begin(), others.end());
        // The file has to be written before `Load`, which reads it back under the same name.
        device.WriteFile("test", WriteModule(module));
        Load("test");
        return Outcome();
    }

    void ExpectResults(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.code), c.outcome) << "case " << &c - cases.begin();
    }

    void ExpectReports(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
            EXPECT_TRUE(Mentions(Run(c.code), c.outcome)) << "case " << &c - cases.begin();
    }
};

// Casting a float to long clamps at the ends of the range, so 1e30 gives 2147483647, and 0/0,
// which is not a number, gives 0. A char of 0 becomes an empty string, not one that holds a zero
// byte.
TEST_F(Instructions, PushAndCastConstants)
{
    ExpectResults({
        {{0xC0, 1, 2, 0, 0x80}, "long -2147483135"},
        {{0xC1, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, "float 1.5"},
        {{0xC4, 0xFE}, "char -2"},
        {{0xC8, 0xFE}, "long -2"},
        {{'C', 0, 0, 1, 0, 0}, "long 256"},
        {{'C', 1, 0, 0, 0, 0, 0, 0, 4, 0xC0}, "float -2.5"},
        {{'C', 3, 9, 0, 0, 0}, "date 9"},
        {{'C', 4, 65}, "char 65"},
        {{'S', "hi"}, "string hi"},
        {{F(1e30), 'K', 0}, "long 2147483647"},
        {{F(-1e30), 'K', 0}, "long -2147483648"},
        {{F(0), F(0), '/', 'K', 0}, "long 0"},
        {{C(0), 'K', 2}, "string "},
        {{F(2.5), 'K', 6}, "float 2.5"},
    });
}

// The result takes the type of the higher operand and wraps within it: two chars of 100 make 200 -
// 256 = -56, but a char of 100 times a long of 3 is 300. Division cuts towards zero, so -7 / 2 is
// -3. INT_MIN / -1 needs a case of its own because the true quotient does not fit a long. '%'
// works on longs even for other operands: -7.9 and "4" become -7 and 4, which leaves -3.
TEST_F(Instructions, CalculateInTheHigherRankingType)
{
    ExpectResults({
        {{L(INT_MAX), L(1), '+'}, "long -2147483648"},
        {{C(100), C(100), '+'}, "char -56"},
        {{C(1), F(0.5), '+'}, "float 1.5"},
        {{S("a"), L(2), '+'}, "string a2"},
        {{L(2), S("a"), '+'}, "string 2a"},
        {{L(1), Resource(7), '+'}, "long 8"},
        {{C(0), C(1), '-'}, "char -1"},
        {{F(1), L(3), '-'}, "float -2"},
        {{C(100), L(3), '*'}, "long 300"},
        {{L(-7), L(2), '/'}, "long -3"},
        {{L(7), F(2), '/'}, "float 3.5"},
        {{F(1), L(0), '/'}, "float inf"},
        {{L(INT_MIN), L(-1), '/'}, "long -2147483648"},
        {{L(INT_MIN), L(-1), '%'}, "long 0"},
        {{F(-7.9), S("4"), '%'}, "long -3"},
    });
}

// A shift count is the low byte of its operand: 0x103 shifts by 3, while 40 stays 40 and pushes
// all bits out. 'j' keeps the sign, so -8 ends at -1. '!' first cuts a float to a long, which
// makes 0.5 count as zero here, although 'i' takes it for true. 'A' looks at the low byte of a
// long, so 256 is false, but at the whole of a resource.
TEST_F(Instructions, WorkOnBitsAndTruths)
{
    ExpectResults({
        {{L(12), C(10), '&'}, "long 8"},
        {{L(12), L(10), '|'}, "long 14"},
        {{L(12), L(10), '^'}, "long 6"},
        {{C(5), '~'}, "char -6"},
        {{L(-8), L(1), 'j'}, "long -4"},
        {{L(-8), L(40), 'j'}, "long -1"},
        {{L(1), L(40), 'b'}, "long 0"},
        {{L(1), L(0x103), 'b'}, "long 8"},
        {{C(3), L(7), 'b'}, "char -128"},
        {{L(5), '!'}, "long 0"},
        {{Resource(0), '!'}, "resource 1"},
        {{F(0.5), '!'}, "long 1"},
        {{L(2), L(1), 'A'}, "char 1"},
        {{L(256), L(1), 'A'}, "char 0"},
        {{L(0), Resource(256), 'O'}, "char 1"},
        {{L(0), L(0), 'O'}, "char 0"},
    });
}

// Each pair of operands is tried with all six opcodes, and `holds` lists those that must give 1.
// As the cases show, 'k' is less or equal, 'n' greater or equal, 'e' equal and 'x' different.
// Strings compare by unsigned bytes, so 0xE9 comes after "z", and a long beside a string is
// compared as text, which puts "10" before "9". Of a value that is not a number, just 'x' holds.
TEST_F(Instructions, Compare)
{
    const struct {
        Piece operands;
        std::string_view holds;
    } cases[] = {
        {{L(-1), L(1)}, "<kx"},         {{C(2), L(2)}, "kne"},    {{F(2.5), L(2)}, ">nx"},
        {{S("\xE9"), S("z")}, ">nx"},   {{L(10), S("9")}, "<kx"}, {{Date(1), Date(2)}, "kne"},
        {{F(0), F(0), '/', L(0)}, "x"},
    };
    for (const auto& c : cases) {
        for (const char opcode : std::string_view("<>knex"))
            EXPECT_EQ(Run({c.operands, opcode}), c.holds.find(opcode) != c.holds.npos ? "char 1" : "char 0") << c.holds;
    }
    ExpectResults({{{Resource(0), L(0), 'e'}, "char 1"}, {{Resource(7), Resource(8), 'x'}, "char 1"}});
}

// An offset counts from its own first byte. In `OneOrTwo` the 5 therefore skips two offset bytes
// and the three bytes 0xC8, 1, 'r'. In the 'g' case the first jump goes from byte 1 to byte 6, and
// the second from byte 7 back by 4 to byte 3. 'B' takes off the value it compares with and, when
// they differ, leaves the tested one, hence "long 5". 'd' includes both ends of its range; for
// type 7 the end -1 acts as the largest unsigned number, for a resource it lies below 5.
TEST_F(Instructions, Jump)
{
    ExpectResults({
        {{C(1), 'i', 0, OneOrTwo}, "long 1"},
        {{F(0.5), 'i', 0, OneOrTwo}, "long 1"},
        {{F(0), 'i', 0, OneOrTwo}, "long 2"},
        {{Resource(0), 'i', 0, OneOrTwo}, "long 2"},
        {{'g', 5, 0, 0xC8, 1, 'r', 'g', -4, -1}, "long 1"},
        {{L(5), S("5"), 'B', OneOrTwo}, "long 1"},
        {{S("a"), S("b"), 'B', OneOrTwo}, "long 2"},
        {{L(5), L(6), 'B', 2, 0}, "long 5"},
        {{L(5), L(1), L(5), 'd', OneOrTwo}, "long 1"},
        {{L(5), L(6), L(9), 'd', OneOrTwo}, "long 2"},
        {{L(5), L(1), L(4), 'd', OneOrTwo}, "long 2"},
        {{L(5), 'K', 7, L(1), L(-1), 'd', OneOrTwo}, "long 1"},
        {{Resource(5), L(1), L(-1), 'd', OneOrTwo}, "long 2"},
        {{L(1), 'T', 'x'}, "long 1"},
    });
}

// Storing converts to the variable's type and leaves the converted value, so 2.7 comes back as 2.
// Adding 0x40 to the type byte selects the local block. After 'I' an index from the stack is added
// to the one in the code: 1 + 1 reaches global 2. A read cuts that index to 16 bits, so 0x10002
// also means 2. With 'U' the top of the stack is a position counted from 0, or a property's key,
// and the variable's index lies below it. Writing past a string's end fills the gap with spaces.
TEST_F(Instructions, ReadAndWriteVariables)
{
    ExpectResults({
        {{F(2.7), 's', 0, GLong}, "long 2"},
        {{L(4), 's', 0, 0x40, 0, 0, 'z', 'V', GLong, 'V', 0x40, 0, 0, '-'}, "long -4"},
        {{L(9), L(1), 's', 'I', 0, 1, 0, 'V', 0, 2, 0}, "long 9"},
        {{L(9), 's', 0, 0, 2, 0, L(0x10002), 'I', GLong}, "long 9"},
        {{'}', GLong, '}', GLong, '{', GFloat, 'V', GLong, 'V', GFloat, '*'}, "float -2"},
        {{C(127), 's', 0, GChar, '}', GChar, 'V', GChar}, "char -128"},
        {{S("abc"), 's', 0, GString, C('x'), L(1), 's', 'U', 0, GString, 'V', GString}, "string axc"},
        {{S("abc"), 's', 0, GString, C('x'), L(5), 's', 'U', 0, GString, 'V', GString}, "string abc  x"},
        {{S("abc"), 's', 0, 2, 1, 0, L(1), L(2), 'U', 'I', GString}, "char 99"},
        {{L(0), 'U', 0, GString}, "char 0"},
        {{L(1), L(2), 'U', 0, GLong}, "long 1"},
        {{L(7), 's', 0, 8, 1, 0, F(0.5), L(1), S("Speed"), 's', 'U', 'I', GResource, 'z', S("Speed"), 'U', 0, 8, 1, 0},
         "float 0.5"},
    });
}

// Operands of the wrong type must end in a report and never in a value. `StoreShip` is needed
// where the report should come from the object: without it the handle is 0 and the run already
// stops at the NULL resource. The object then refuses "Locked" for reading and for writing.
TEST_F(Instructions, ReportWhatCannotBeDone)
{
    ExpectReports({
        {{'R'}, "Illegal Instruction\nPANIC RunError/Runerror\n---------------------\n in file clexec line#532.!!!\n"},
        {{0xFF}, "Illegal Instruction"},
        {{L(1), 'K', 5}, "Invalid Lvalue:error in type casting"},
        {{L(1), 'K', 200}, "Invalid Lvalue:error in type casting"},
        {{Date(1), L(1), '+'}, "PFunction_IAdd/Date addition not supported in file instrs line#293"},
        {{Date(1), L(1), '-'}, "PFunction_ISub/Date addition not supported in file instrs line#320"},
        {{Resource(7), L(1), '+'}, "void added"},
        {{S("a"), L(1), '-'}, "string substaction"},
        {{L(1), Resource(7), '*'}, "Bad Variables for mul"},
        {{S("a"), L(1), '/'}, "Bad Variables for div"},
        {{Resource(7), L(1), '<'}, "void related"},
        {{F(1), '~'}, "Neg(~) Operator used on a non integer"},
        {{F(1), L(1), 'b'}, "Instruction Shl left is not integer"},
        {{S("a"), 'i', 0, OneOrTwo}, "Not logical var used in If"},
        {{'}', GString}, "Variable can't be incremented"},
        {{'V', 0x80, 0, 0}, "bad var block definition"},
        {{C('x'), L(0), 's', 'U', 0, GString}, "Empty string in lval"},
        {{Resource(7), 'c', 1, 0}, "param conv to api call"},
        {{S("Hull"), 'U', 0, GResource}, "I_XCHAR/ArrayResource NULL in file instrs line#1127"},
        {{StoreShip, S("Locked"), 'U', 0, GResource}, "R[] operator not supported"},
        {{StoreShip, S("Locked"), 's', 'U', 0, GResource}, "does not have W[] operator"},
    });
}

// The first 'g' jumps from byte 6 back to byte 0 and pushes another 1 each round until the stack
// is full. Function 0 is `Main` itself, so calling or spawning it nests without end. Unlike a
// read, a write does not cut its index: 0x10000 is reported instead of reaching global 0. Position
// 1 of an empty string is refused, although position 0 reads as 0.
TEST_F(Instructions, NeverLeaveTheirBounds)
{
    ExpectReports({
        {{L(1), 'g', -6, -1}, "overflow"},
        {{L(1), '+'}, "underflow"},
        {{'c', 0, 0}, "nested too deeply"},
        {{'T', 'b', 0, 0, 0}, "nested too deeply"},
        {{L(1), L(0), '/'}, "by zero"},
        {{C(1), C(0), '/'}, "by zero"},
        {{L(1), L(0), '%'}, "by zero"},
        {{'V', 0, 3, 0}, "tulindex (long)"},
        {{'V', 0x3F, 0, 0}, "Invalid Lvalue"},
        {{L(2), 'I', GString}, "tulindex (string)"},
        {{L(1), 's', 0, 0x41, 0, 0}, "tulindex (float)"},
        {{L(1), L(-1), 's', 'I', GLong}, "ConvertRtoL: AlulInedexeles"},
        {{L(1), L(0x10000), 's', 'I', GLong}, "tulindex (long)"},
        {{L(1), 'U', 0, GString}, "String position"},
        {{S("a"), 's', 0, GString, L(-1), 's', 'U', 0, GString}, "String position"},
        {{S("a"), 's', 0, GString, L(INT_MAX), 's', 'U', 0, GString}, "String position"},
        {{'c', 2, 0}, "Function index"},
        {{'c', -1, -1}, "Function index"},
        {{'F', 0, 0, 1, 0}, "Module index"},
        {{'g', -2, -1}, "Jump outside"},
        {{L(0), 'i', 0, -7, -1}, "Jump outside"},
        {{0xC0, 1}, "past the end"},
        {{'S', 'a'}, "past the end"},
        {{'C', 2, 0}, "Constant"},
        {{L(8), 's', 0, GResource, S("Hull"), 'U', 0, GResource}, "invalid (id!=RES_ID) in file instrs line#1132"},
        {{L(8), 's', 0, GResource, S("Hull"), 's', 'U', 0, GResource}, "null or invalid resource"},
    });
}

TEST_F(Instructions, CallsTakeArgumentsByTypeAndLeaveOnlyTheirResult)
{
    using enum VMType;
    // Arguments fill the locals of their own type in order: "7" becomes long 0, 2 becomes float 0
    // and 3.9 becomes long 1 as 3. The result is (7 - 3) * 2 = 8, returned as the string "8.00".
    // The 99 stays behind on purpose.
    const ModuleFunction mix{"Mix",
                             String,
                             {Long, Float, Long},
                             {{Long, 2}, {Float, 1}},
                             Piece{L(99), 'V', 0x40, 0, 0, 'V', 0x40, 1, 0, '-', 'V', 0x41, 0, 0, '*', 'r'}.bytes};
    const ModuleFunction litter{"Litter", Void, {}, {}, Piece{L(1), 'z', S("junk"), 'r'}.bytes};
    // `mix` is slot 2 and `litter` slot 3. The '+' finds "is " and "8.00" only if both calls clear
    // away what they left, "junk" included.
    EXPECT_EQ(Run({S("is "), S("7"), L(2), F(3.9), 'c', 2, 0, 'c', 3, 0, '+'}, {mix, litter}), "string is 8.00");

    const ModuleFunction empty{"Empty", Long, {}, {}, Piece{'r'}.bytes};
    // The caller's 1 is still on the stack, but a function that has pushed nothing may not return
    // it.
    EXPECT_TRUE(Mentions(Run({L(1), 'c', 2, 0}, {empty}), "underflow"));
}

TEST_F(Instructions, ASpawnedThreadRunsAtOnceAndTheRingGoesOnFromIt)
{
    using enum VMType;
    const Piece note{'c', 1, 0};
    // The child starts a thread of its own before its last note, which shows who goes on once the
    // grandchild has ended.
    const ModuleFunction child{"Child",
                               Void,
                               {String},
                               {{String, 1}},
                               Piece{'V', 0x42, 0, 0, note, 'T', 'b', 0, 3, 0, S("child ends"), note, 'r'}.bytes};
    const ModuleFunction grandchild{"Grandchild", Void, {}, {}, Piece{S("grandchild"), note, 'r'}.bytes};

    // The child receives "id " as its argument, yet the string also stays on the stack of `Main`,
    // where '+' joins it to the thread number that the spawn pushed.
    EXPECT_EQ(Run({S("id "), 'T', 'b', 0, 2, 0, L(5), note, '+'}, {child, grandchild}), "string id 1073741825");
    // Both new threads run as soon as they are spawned. When the grandchild ends, `Main` goes on
    // with its 5 before the child does, and the child still finishes although `Main` has returned.
    EXPECT_EQ(notes, (std::vector<std::string>{"string id ", "string grandchild", "string 5", "string child ends"}));
}

}  // namespace

/*
 * Feeds texts to CDefFile and reads the values back, then does the same through CIniReader. A file
 * holds sections, these hold numbered instances, and an instance holds keys with lists of values.
 * Sections and keys are found in any case. Setting a key again in its section puts the new values
 * into that key's next instance, so the tests address a value by section, key, instance and index.
 */
#include "engine/files/ini_reader.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The values of the key "K" in a text, each followed by a blank.
std::string ValuesOf(const std::string& text)
{
    // ONE is defined twice, as 1 here and as 100 below. The table wins: ONE | FOUR_4 is read as 5.
    static constexpr DefConstant Table[] = {{"ONE", 1}};
    CDefFile file;
    file.SetConstantTable(Table);
    file.AddConstant("ONE", 100);
    file.AddConstant("FOUR_4", 4);
    file.Parse(text);

    std::ostringstream list;
    // Ends at the first index without a value. Keys that stand before any section header belong to
    // the unnamed section.
    for (int32_t i = 0; const DefValue* value = file.GetValue(CDefFile::Unnamed, 0, "K", i); ++i) {
        if (value->IsString())
            list << '<' << value->text << "> ";
        else if (value->IsReal())
            list << value->real << "r ";
        else
            list << value->integer << ' ';
    }
    return list.str();
}

TEST(DefFile, ReadsEveryFormOfValue)
{
    // Some rules these show: 2.9 is cut to 2 unless an underscore marks it as real, a quoted
    // character gives its code, and an unknown constant counts as 0. A backslash does not escape a
    // quote. In a block, only lines that begin with a quote add text, so the pieces join to "ab".
    // An indented key is ignored, and [] leads back to the unnamed section.
    const struct {
        const char *text, *values;
    } cases[] = {
        {"K = 10, 0x1F,#F81F , -7, 2.9", "10 31 63519 -7 2 "},
        {"k\t=_1.5, _-0.25, ',', 'a'", "1.5r -0.25r 44 97 "},
        {R"(K = "a,b\n\\c\d" ignored, "x\")", "<a,b\n\\c\\d> <x\\> "},
        {"K = ONE | FOUR_4, ONE|UNKNOWN, ?", "5 1 0 "},
        {"K = 1,,3,", "1 0 3 0 "},
        {"K = 1, ; 2, 3", "1 "},
        {"K = { \"no\"\r\n\"a\" no\r\n \"no\"\n\"b\n}, 2", "<ab> 2 "},
        {"K = 1, {\n\"never closed\"", "1 "},
        {"K = \"unclosed\nL = 1", "<unclosed> "},
        {"K = '", "0 "},
        {";K = 1\n K = 2\n= 3\n[Other]\nK = 4\n[]\nK = 5", "5 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValuesOf(c.text), c.values) << c.text;
}

TEST(DefFile, EachKeyCountsItsOwnInstances)
{
    CDefFile file;
    file.Parse("[X]\nSize=1\nName=\"a\"\n[Y]\nSize=9\n[x]\nSize=2\nSize=3\nName=\"b\"");

    EXPECT_EQ(file.Sections().Count(), 2);
    EXPECT_EQ(file.GetInt(-1, "size", "X", 2), 3);
    // Name has its own count: its second value is instance 1, although Size has already reached 2
    // by then.
    EXPECT_EQ(file.GetStringW(u"", "Name", "X", 1), u"b");
    EXPECT_FALSE(file.HasValue("Name", "X", 2));
    // A value of the wrong type gives the default, just as a missing one does.
    EXPECT_EQ(file.GetInt(-1, "Name", "X"), -1);
    EXPECT_EQ(file.GetString("none", "Size", "X"), "none");

    // A second file goes on where the first has left each key, and a line without a value takes no instance.
    file.Parse("[X]\nSIZE= ; nothing\nSize=4\n[Y]\nsize=8");
    EXPECT_EQ(file.GetInt(-1, "Size", "X", 3), 4);
    EXPECT_EQ(file.GetInt(-1, "Size", "Y", 1), 8);

    // Instances that are not set in the order of their numbers are found all the same.
    file.SetValue("Z", 2, "K", DefValue::OfInt(20));
    // The defaults are -1, so a stored 0 can be told from a value that was not found.
    file.SetValue("Z", 0, "K", DefValue::OfInt(0));
    EXPECT_EQ(std::pair(file.GetInt(-1, "K", "Z", 2), file.GetInt(-1, "K", "Z", 0)), std::pair(20, 0));
    EXPECT_FALSE(file.HasValue("K", "Z", 1));
}

TEST(DefFile, FindsKeysInAnyCaseAmongMany)
{
    std::string text = "[S]\n";
    for (int32_t key = 0; key < 100; ++key)
        text += "Key" + std::to_string(key) + "=" + std::to_string(key) + "\n";
    CDefFile file;
    // These repeats differ in case but add no new keys: KEY7 goes to instance 1 and key7 to
    // instance 2, while instance 0 keeps its 100 keys as first spelt.
    file.Parse(text + "KEY7=70\nkey7=700\nkey99=990,991\n");

    const DefSection& section = *file.FindSection("S");
    ASSERT_EQ(section.instances.At(0).keys.Count(), 100);
    EXPECT_EQ(section.instances.At(0).keys.At(99).name, "Key99");
    EXPECT_EQ((std::array{file.GetInt(-1, "kEy50", "S"), file.GetInt(-1, "Key7", "S", 2)}), (std::array{50, 700}));
    // Instance 1, index 1: the second value on the repeated line.
    EXPECT_EQ(file.GetInt(-1, "KEY99", "S", 1, 1), 991);
    EXPECT_FALSE(file.HasValue("Key100", "S"));
    EXPECT_FALSE(file.HasValue("Key1", "S", 1));
}

TEST(DefFile, CutsWhatIsTooLong)
{
    const std::string text(20'000, 'x');
    std::string list = "List=1";
    for (int i = 2; i <= 300; ++i)
        list += "," + std::to_string(i);

    CDefFile file;
    // The header has no closing bracket and still opens a section, whose name is cut to 127
    // characters. Strings and blocks stop at 8191 characters, and of the 300 numbers in the list
    // the first 256 are kept.
    file.Parse("[" + text + "\nK=\"" + text + "\", 1\nBlock={\n\"" + text + "\n\"" + text + "\n}\n" + list);

    const std::string section = text.substr(0, 127);
    EXPECT_EQ(file.GetString("", "K", section).size(), 8191u);
    EXPECT_EQ(file.GetString("", "Block", section).size(), 8191u);
    EXPECT_EQ(file.FindKeyIn(section, 0, "List")->values.Count(), 256);
    EXPECT_EQ(file.GetInt(0, "List", section), 1);
}

TEST(IniReader, TellsMissingFromMistyped)
{
    TestDevice device;
    device.WriteFile("a.ini", "[MAIN]\nNumber=1\nNumber=2\nText=\"t\"");
    CIniReader ini;
    EXPECT_FALSE(ini.Open("none.ini"));
    ASSERT_TRUE(ini.Open("a.ini"));

    ASSERT_TRUE(ini.SelectSection("main"));
    // The section has as many instances as its most repeated key, here Number with two.
    EXPECT_EQ(ini.InstanceCount(), 2);
    EXPECT_EQ(ini.GetInt(1, "Number"), 2);
    // -9999 stands for a value of the wrong type, as a number or as text. A string missing from an
    // instance is empty instead, as the check of instance 1 shows.
    EXPECT_EQ(ini.GetInt(0, "Text"), -9999);
    EXPECT_EQ(ini.GetString(0, "Number"), "-9999");
    EXPECT_EQ(ini.GetString(1, "Text"), "");

    // A failed selection does not leave the earlier section selected, so Number can no longer be
    // read.
    EXPECT_FALSE(ini.SelectSection("other"));
    EXPECT_EQ(ini.GetInt(0, "Number"), -9999);
    // Reset also drops the opened file, so even a section that was there before is not found.
    ini.Reset();
    EXPECT_FALSE(ini.SelectSection("main"));
}

}  // namespace

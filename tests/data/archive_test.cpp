/*
 * Checks that the default data archive is complete and that the engine can load what it holds.
 * Most tests pick the entries by the beginning and ending of their names and run one check on
 * each, through ForEach. The last two instead search the data files, the source code and the
 * mission scripts for quoted file names, and expect each to open, apart from two that are excused.
 */
#include "engine/base/strings.h"
#include "engine/files/file_system.h"
#include "engine/graphics/font.h"
#include "engine/graphics/image_cache.h"
#include "engine/graphics/sprite_layer.h"
#include "engine/ui/ui_page_set.h"
#include "game/script_api.h"
#include "host/sdl/sdl_sound_kit.h"
#include "plugins/script/clexec.h"
#include "render3d/models/model.h"
#include "tests/support/default_data.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <filesystem>

namespace {

// The names in the archive that begin and end so.
std::vector<std::string> Entries(std::string_view beginning, std::string_view ending)
{
    std::vector<std::string> names;
    // If the archive can't be opened, the handle is null, minizip returns an error for it and the
    // list stays empty, which ForEach reports.
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(DefaultDataArchive().c_str()), unzClose);
    for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        // Zeroed, and one byte is held back below, because minizip adds no terminator to a name
        // that fills the buffer. Longer names are cut to 255 characters.
        char buffer[256] = {};
        unz_file_info info;
        unzGetCurrentFileInfo(zip.get(), &info, buffer, sizeof buffer - 1, nullptr, 0, nullptr, 0);
        if (const std::string_view name = buffer; name.starts_with(beginning) && name.ends_with(ending))
            names.emplace_back(name);
    }
    return names;
}

FileData Load(const std::string& name)
{
    // For a file that can't be loaded, value() throws, and ForEach turns that into a failure of
    // the entry being checked.
    return g_FileSystem->LoadFile(StrToWStr(name)).value();
}

std::string TextOf(const std::string& name)
{
    // Copied, since the loaded data is gone after this line.
    return std::string(Load(name).Text());
}

// Every quoted word that looks like the name of a data file.
std::vector<std::string> FileNamesIn(std::string_view text)
{
    constexpr std::string_view Extensions[] = {".bin", ".bmp", ".def", ".g3d", ".ini", ".spr", ".txt", ".wav", ".xm"};
    const auto isNameCharacter = [](char c) {
        return IsLetter(c) || IsDigit(c) || std::string_view("_-./\\").find(c) != std::string_view::npos;
    };

    std::vector<std::string> names;
    // Each quote is tried as an opening one. After a closing quote there usually follows a comma
    // or bracket, which gives an empty word and is passed over.
    for (size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"', quote + 1)) {
        const auto start = text.begin() + quote + 1;
        // The word ends at the first character that no name has, so "sounds/%d.wav" yields
        // "sounds/", which has no extension and is ignored.
        const std::string word(start, std::find_if_not(start, text.end(), isNameCharacter));
        // A bare ".bmp" is ignored too: to std::filesystem it is a name without an extension.
        // Models are named without their folder, so it is put in front.
        if (std::ranges::count(Extensions, std::filesystem::path(word).extension().string()))
            names.push_back(word.ends_with(".g3d") ? "models/" + word : word);
    }
    return names;
}

void ExpectNamedFilesToExist(std::string_view text)
{
    for (std::string file : FileNamesIn(text)) {
        // The code doubles a backslash, and definition files may.
        file.erase(std::unique(file.begin(), file.end(), [](char a, char b) { return a == '\\' && b == a; }),
                   file.end());
        const bool isOutput = file == "lumenrix_error.txt" || file == "SceneLog.txt";
        EXPECT_TRUE(isOutput || g_FileSystem->Open(StrToWStr(file))) << file;
    }
}

// Googletest builds this fixture anew for each test, so every test gets its own device, which
// lasts until its body has ended.
class Archive : public testing::Test {
protected:
    // A fatal report fails the one file, and the others are still tried.
    template <typename Check>
    void ForEach(std::string_view beginning, std::string_view ending, Check check)
    {
        const std::vector<std::string> names = Entries(beginning, ending);
        // Without this, a wrong ending or an unreadable archive would let a test pass with nothing
        // checked.
        EXPECT_FALSE(names.empty()) << beginning << "*" << ending;
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(check(name));
        }
    }

    DefaultDataDevice device;
};

TEST_F(Archive, PicturesAndFontsLoad)
{
    ForEach("", ".bmp", [](const std::string& name) { EXPECT_TRUE(g_ImageCache->Get(StrToWStr(name), 0)); });
    ForEach("fonts/", ".fnt", [](const std::string& name) {
        // The font is loaded by its bare name, so folder and extension come off.
        EXPECT_TRUE(CFont().Load(StrToWStr(std::filesystem::path(name).stem().string())));
    });
}

TEST_F(Archive, SpritesHaveTheFramesThatTheyAnimate)
{
    ForEach("", ".spr", [](const std::string& name) {
        const CSprite sprite(StrToWStr(name));
        // The frames lie one below the other: 4 frames of height 32 need an image of height 128.
        EXPECT_EQ(sprite.GetImage().height, sprite.GetFrameCount() * sprite.GetHeight());
        for (const SpriteAnim& animation : sprite.GetAnimations()) {
            // Letters stand for frames, starting with 'A' for frame 0. A 'C' is frame 2 and needs
            // a sprite of at least 3 frames.
            for (const unsigned char letter : animation.intro + animation.loop + animation.outro)
                EXPECT_TRUE(letter >= 'A' && letter - 'A' < sprite.GetFrameCount()) << animation.name;
        }
    });
}

TEST_F(Archive, ModelsLoadWithTheirTextures)
{
    // The ending is empty, so every entry under models/ has to be a model, whatever its extension.
    ForEach("models/", "", [](const std::string& name) {
        EXPECT_NE(GetModel(std::filesystem::path(name).filename().string()), NoModel);
    });
}

TEST_F(Archive, SoundsAndTunesLoad)
{
    // Has to come before Init, as SDL reads the variable when it starts its audio. The dummy
    // driver needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    SdlSoundKit kit;
    ASSERT_TRUE(kit.Init({Mixer::Autodetect, 22'050, 8, 100}));
    ForEach("", ".wav", [&](const std::string& name) { EXPECT_TRUE(kit.LoadSample(name, Load(name).Bytes())); });
    ForEach("", ".xm", [&](const std::string& name) {
        const std::unique_ptr<KitSong> song = kit.LoadSong(name, Load(name).Bytes());
        // The type is checked as well, so a tune of another format fails even if it loads.
        EXPECT_TRUE(song && song->GetType() == SongType::Xm);
    });
}

TEST_F(Archive, ScriptsLinkToTheHostFunctions)
{
    // There is no expectation inside: a module fails only by an exception, which ForEach catches.
    ForEach("", ".bin", [](const std::string& name) {
        VMachine machine;
        machine.SetApiTable(ScriptApiTable);
        machine.LoadModule(name);
    });
}

TEST_F(Archive, EveryPageOfAPageFileDraws)
{
    int32_t pageFiles = 0;
    ForEach("", ".def", [&](const std::string& name) {
        // Not every definition file describes pages. The text is raised to upper case so that the
        // tag is found in any case.
        if (ToUpper(TextOf(name)).find("<PAGE") == std::string::npos)
            return;
        ++pageFiles;
        CSpriteLayer layer;
        CUIPageSet pages(layer, StrToWStr(name));
        // Leaves only the lambda, so the next file is still tried.
        ASSERT_TRUE(pages.GetPage(0));
        // A null page marks the end of the set.
        for (int32_t index = 0; pages.GetPage(index); ++index) {
            pages.GoToPage(pages.GetPage(index)->GetName());
            pages.Draw();
        }
    });
    // Guards against the filter above skipping every file.
    EXPECT_GT(pageFiles, 0);
}

TEST_F(Archive, HoldsEveryFileThatTheDataName)
{
    for (const std::string_view ending : {".def", ".ini", ".spr", ".fnt"})
        ForEach("", ending, [](const std::string& name) { ExpectNamedFilesToExist(TextOf(name)); });
}

TEST_F(Archive, HoldsEveryFileThatTheCodeAndTheScriptsName)
{
    // Both kinds of source go through one search, so a file named in a header counts like one
    // named in code.
    ExpectNamedFilesToExist(SourceText("src", ".h") + SourceText("src", ".cpp"));
    ExpectNamedFilesToExist(MissionSourceText());

    // The radio puts its names together.
    for (const char16_t letter : std::u16string_view(u"abcdefg"))
        EXPECT_TRUE(g_FileSystem->Open(std::u16string(u"sounds/radio/message") + letter + u".wav"));
}

}  // namespace

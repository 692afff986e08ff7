/*
 * Runs one input of the fuzzer: it resets the shared device, hands the bytes to Exercise and takes
 * a fatal report or a compile error as a normal end. The device, the frame and the picture cache
 * outlive an input, so state that a run may change has to be put back in ResetDevice, or results
 * would depend on the inputs before.
 */
#include "fuzz/support/harness.h"

#include "engine/base/fatal.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/graphics/image_cache.h"
#include "plugins/script/instrs.h"
#include "tests/support/default_data.h"
#include "tools/compiler/compile_error.h"
#include "tools/compiler/compiler.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace fs = std::filesystem;

namespace {

constexpr size_t HeapCapacity = 48 << 20;
constexpr int InstructionsPerInput = 100'000;
constexpr std::string_view Archive = "data.zip";

// One that stays inside the device's folder, and spares the archive.
bool IsHarmless(std::string_view name)
{
    // A letter in front rules out absolute paths, and the ban on ".." rules out climbing. The
    // prefix test also refuses longer names such as "data.zip.bak".
    const auto isPlain = [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '.' || c == '/'; };
    return !name.empty() && IsLetter(name[0]) && std::ranges::all_of(name, isPlain) &&
           name.find("..") == std::string_view::npos && !name.starts_with(Archive);
}

// Takes the text up to the separator, or all of it, and the separator too.
std::string_view TakeUpTo(std::string_view& text, std::string_view separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the text is taken whole, and the minimum keeps the removal from running
    // past its end.
    text.remove_prefix(std::min(text.size(), taken.size() + separator.size()));
    return taken;
}

void WriteIfPossible(std::string_view name, std::string_view contents)
{
    // This fails if, say, the input has a file "a" and then "a/b". The second is skipped, though
    // WriteFiles still returns its name.
    std::error_code error;
    fs::create_directories(fs::path(Device().PathOf(name)).parent_path(), error);
    if (!error)
        Device().WriteFile(name, contents);
}

void Compile(fs::path source)
{
    const std::vector<uint8_t> module = CompileScript(Device().PathOf(source.string()));
    Device().WriteFile(source.replace_extension(".bin").string(), module);
}

void ResetDevice()
{
    BareDevice& device = Device();
    for (const fs::path& entry : fs::directory_iterator(device.Path())) {
        if (entry.filename() != Archive)
            fs::remove_all(entry);
    }
    device.host.dialogs = {};
    device.host.sound.effects.clear();
    device.host.heap.SetCapacity(HeapCapacity);
    // A fatal report in the last input leaves this set.
    g_Suspended = false;
    InstructionsLeft = InstructionsPerInput;
    // A fixed seed lets an input behave the same alone as in a long run.
    SeedRand(1);
}

}  // namespace

BareDevice& Device()
{
    static DefaultDataDevice device;
    return device;
}

DrawTarget Screen()
{
    static std::vector<Pixel> frame(ScreenWidth * ScreenHeight);
    return DrawTarget::Over(frame.data(), ScreenWidth, ScreenHeight);
}

std::vector<std::string> WriteFiles(Input input)
{
    std::string_view rest(reinterpret_cast<const char*>(input.data()), input.size());
    TakeUpTo(rest, "==> ");

    std::vector<std::string> names;
    // "==> a.txt <==\nX\n==> b.txt <==\nY" gives a.txt with X and b.txt with Y. An input without
    // any header still passes once and gives an empty "unnamed".
    do {
        const std::string_view name = TakeUpTo(rest, " <==\n");
        names.emplace_back(IsHarmless(name) ? name : "unnamed");
        WriteIfPossible(names.back(), TakeUpTo(rest, "\n==> "));
    } while (!rest.empty());

    // Compiling waits until the files are written, so their order in the input does not matter to
    // a script.
    for (const std::string& name : names) {
        if (name.ends_with(".script"))
            Compile(name);
    }
    return names;
}

void KeepPictures()
{
    static std::once_flag once;
    std::call_once(once, [] { g_ImageCache = std::make_unique<CImageCache>(*g_FileSystem, KeepUnused::Yes); });
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ResetDevice();
    // Any other exception escapes, and libFuzzer reports it as a crash.
    try {
        Exercise({data, size});
    } catch (const FatalExit&) {
    } catch (const CompileError&) {
    }
    return 0;
}

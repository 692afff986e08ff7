#include "engine/files/def_file.h"
#include "tests/host/sdl/virtual_desktop.h"
#include "tests/support/cockpit_buttons.h"
#include "tests/support/default_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr const char* SettingsFile = "gamesettings.ini";
constexpr int32_t MissionsPlayedValue = 3;
constexpr int32_t LaserShotsValue = 8;

constexpr Point RedOfFireButton{392, 552};

// The program itself, copied with its data to a desktop of its own. Its sound goes to a file.
class Program : public testing::Test {
protected:
    Program()
    {
        const fs::path archive = DefaultDataArchive();
        fs::copy(archive, desktop.Path());
        fs::copy(archive.parent_path() / "vesperon2", desktop.Path());

        desktop.WriteFile("known_leaks", "leak:libdbus-1\n");
        setenv("LSAN_OPTIONS", ("suppressions=" + desktop.PathOf("known_leaks")).c_str(), true);
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", desktop.PathOf("mix").c_str(), true);
    }

    // The game ignores keys while a show or a transition runs, so a player's way is to keep pressing.
    bool PressUntil(const std::string& key, const std::function<bool()>& holds) const
    {
        return Eventually([&] { return holds() || (desktop.Act("key " + key + " sleep 0.2") && holds()); });
    }

    bool Click(Point inPicture) const
    {
        const Point at = VirtualDesktop::PlaceOf(inPicture);
        return desktop.Act("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
    }

    Pixel PixelAt(Point inPicture) const
    {
        const Point at = VirtualDesktop::PlaceOf(inPicture);
        return desktop.PixelAt(at.x, at.y);
    }

    bool ShowsCockpit() const
    {
        const Pixel button = PixelAt(RedOfFireButton);
        return RedOf(button) > MaxRed / 4 && RedOf(button) > 2 * BlueOf(button);
    }

    // A coarse grid over the window of the cockpit.
    std::vector<Pixel> View() const
    {
        std::vector<Pixel> samples;
        for (int32_t y = 200; y < 360; y += 10) {
            for (int32_t x = 20; x < 460; x += 10)
                samples.push_back(PixelAt({x, y}));
        }
        return samples;
    }

    // Flying straight moves only the dust. A turn takes the whole sky along.
    bool HasTurnedFrom(const std::vector<Pixel>& before) const
    {
        const std::vector<Pixel> now = View();
        const size_t changed =
            std::inner_product(now.begin(), now.end(), before.begin(), size_t{0}, std::plus(), std::not_equal_to());
        return changed > now.size() / 4;
    }

    // Once the fade at the start of a mission is over.
    std::vector<Pixel> SteadyView() const
    {
        std::vector<Pixel> view;
        EXPECT_TRUE(Eventually([&] {
            view = View();
            return desktop.Act("sleep 1") && !HasTurnedFrom(view);
        }));
        return view;
    }

    VirtualDesktop desktop;
};

TEST_F(Program, IsFlownFromTheIntroToThePauseMenusExit)
{
    ChildProcess game({desktop.PathOf("vesperon2")});
    ASSERT_TRUE(desktop.Act("mousemove 640 512"));

    // Back from the controls and the settings, which saves; then on through headquarters and the hangar.
    ASSERT_TRUE(PressUntil("Left", [&] { return desktop.HasFile(SettingsFile); }));
    ASSERT_TRUE(PressUntil("4", [&] { return ShowsCockpit(); }));
    fs::remove(desktop.PathOf(SettingsFile));

    const std::vector<Pixel> ahead = SteadyView();
    EXPECT_GT(std::set(ahead.begin(), ahead.end()).size(), 20u);
    ASSERT_TRUE(desktop.Act("keydown 1 keydown Right"));
    EXPECT_TRUE(Eventually([&] { return HasTurnedFrom(ahead); }));
    ASSERT_TRUE(desktop.Act("keyup Right keyup 1"));

    ASSERT_TRUE(Click(PauseButton));
    ASSERT_TRUE(desktop.Act("key Down Down Down Return"));
    ASSERT_EQ(game.Wait(), 0);

    CDefFile saved;
    saved.Parse(desktop.ReadFile(SettingsFile));
    EXPECT_EQ(saved.GetInt(0, "Pilot", "PILOTS", 0, MissionsPlayedValue), 1);
    EXPECT_GT(saved.GetInt(0, "Pilot", "PILOTS", 0, LaserShotsValue), 0);

    const std::string mix = desktop.ReadFile("mix");
    constexpr ptrdiff_t OneSecond = 44'100 * 4;
    EXPECT_GT(std::ssize(mix) - std::count(mix.begin(), mix.end(), '\0'), OneSecond);
}

}  // namespace

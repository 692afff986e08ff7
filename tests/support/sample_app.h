#pragma once

#include "engine/graphics/layer.h"
#include "engine/screens/screen_manager.h"
#include "platform/win32/ce/lxsurface_wince.h"
#include "platform/win32/ce/resources.h"

#include <functional>
#include <vector>

// A layer of one colour that remembers where it was asked to draw.
struct SolidLayer final : CLayer {
    explicit SolidLayer(Pixel color, uint32_t flags = LAYER_SIZED_BY_GROUP) : CLayer(flags), color(color) {}

    void Update() override { ++updates; }
    void Draw(const DrawTarget& target) override;

    Pixel color;
    int32_t updates = 0;
    std::vector<Rect> drawn;
};

// The smallest application that the shell can run: the screens "First" and "Second", each a marker on a backdrop.
// What happens to it goes into a log, a line at a time, such as "First: key 1 6 13".
class SampleApp {
public:
    static constexpr Pixel BackdropColor = 0x001F;
    static constexpr Pixel MarkerColor = 0xF800;
    static constexpr Rect MarkerArea{100, 200, 140, 260};

    // A tap moves the marker there.
    struct Screen final : CScreen {
        Screen(SampleApp& app, std::string_view name);

        void Enter(int32_t argument) override;
        void Leave() override;
        void PostDraw() override { ++frames; }
        void Update() override;
        void Render() override { ++renders; }
        void Idle() override { ++idles; }
        bool OnKey(KeyEvent event, GameKey key, int32_t virtualKey) override;
        bool OnStylus(StylusEvent event, int32_t x, int32_t y) override;

        using CScreen::wantsIdle;

        SampleApp& app;
        SolidLayer* backdrop = nullptr;
        SolidLayer* marker = nullptr;
        std::function<void()> onUpdate;
        int32_t updates = 0;
        int32_t renders = 0;
        int32_t frames = 0;
        int32_t idles = 0;
    };

    Application AsApplication();

    // The lines since the last call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::function<void(const std::string&)> onLog;
    Screen* first = nullptr;
    Screen* second = nullptr;

private:
    struct Manager;

    void Create();
    void Destroy();
    void Log(const std::string& line);

    std::unique_ptr<CSurface> surface;
    std::unique_ptr<CScreenManager> manager;
    std::vector<std::string> log;
};

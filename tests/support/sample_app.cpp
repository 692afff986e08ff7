/*
 * Supplies a small application whose drawing and events can be checked from outside. AsApplication
 * hands the shell two callbacks, which build and tear down the surface, the manager and both
 * screens. Screens and manager report events through SampleApp::Log, which keeps each line and
 * passes it to onLog if that is set.
 */
#include "tests/support/sample_app.h"

#include "engine/graphics/layer_group.h"

#include <fmt/core.h>

void SolidLayer::Draw(const DrawTarget& target)
{
    // The clip is noted before any pixel is filled, so an empty one is remembered too.
    drawn.push_back(target.clip);
    for (int32_t row = target.clip.top; row < target.clip.bottom; ++row)
        std::fill_n(target.At(target.clip.left, row), target.clip.Width(), color);
}

SampleApp::Screen::Screen(SampleApp& app, std::string_view name) : CScreen(*app.surface, name), app(app)
{
    CLayerGroup* group = CreateLayerGroup();
    backdrop = group->AddLayerFull(std::make_unique<SolidLayer>(BackdropColor), 0);
    marker = group->AddLayer(std::make_unique<SolidLayer>(MarkerColor), MarkerArea.left, MarkerArea.top,
                             MarkerArea.Width(), MarkerArea.Height(), 1);
}

void SampleApp::Screen::Enter(int32_t argument)
{
    app.Log(fmt::format("{}: enter {}", GetName(), argument));
}

void SampleApp::Screen::Leave()
{
    app.Log(GetName() + ": leave");
}

void SampleApp::Screen::Update()
{
    // Counted first, so the callback already sees the current update in the total.
    ++updates;
    if (onUpdate)
        onUpdate();
}

bool SampleApp::Screen::OnKey(KeyEvent event, GameKey key, int32_t virtualKey)
{
    app.Log(fmt::format("{}: key {} {} {}", GetName(), static_cast<int>(event), static_cast<int>(key), virtualKey));
    return true;
}

bool SampleApp::Screen::OnStylus(StylusEvent event, int32_t x, int32_t y)
{
    app.Log(fmt::format("{}: stylus {} {} {}", GetName(), static_cast<int>(event), x, y));
    // Moves and releases are logged as well, but leave the marker where it is.
    if (event == StylusEvent::Down)
        marker->SetPosition(x, y);
    return true;
}

struct SampleApp::Manager final : CScreenManager {
    explicit Manager(SampleApp& app) : app(app) {}

    void OnDeactivate() override { app.Log("deactivate"); }
    void OnActivate() override { app.Log("activate"); }

    SampleApp& app;
};

Application SampleApp::AsApplication()
{
    // Both callbacks hold this object's address, so it must outlive the application that uses
    // them.
    return {[this] { Create(); }, [this] { Destroy(); }};
}

void SampleApp::Create()
{
    // The surface comes first because the constructor of Screen dereferences it.
    surface = std::make_unique<CSurface>(ScreenWidth, ScreenHeight);
    manager = std::make_unique<Manager>(*this);
    first = manager->AddScreen(std::make_unique<Screen>(*this, "First"));
    second = manager->AddScreen(std::make_unique<Screen>(*this, "Second"));
    manager->SwitchScreen("First", 0);
}

void SampleApp::Destroy()
{
    // The check lets Destroy run without a Create before it, or twice.
    if (manager)
        manager->Shutdown();
    first = second = nullptr;
    // The screens were built on the surface, so their manager goes before it.
    manager.reset();
    surface.reset();
}

void SampleApp::Log(const std::string& line)
{
    log.push_back(line);
    if (onLog)
        onLog(line);
}

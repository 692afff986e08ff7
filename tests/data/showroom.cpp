/*
 * Sets up a scene without the rest of the game. The constructor writes a mission file from the
 * default templates and the settings below, has the mission read it, and gives the scene a camera,
 * light and a sky. After that, callers spawn objects by template name, advance them with Tick and
 * get pictures from Render.
 */
#include "tests/data/showroom.h"

#include "render3d/scene/camera.h"

#include <stdexcept>

namespace {

constexpr std::string_view Settings = R"(
[$$Settings]
SelectableUnits = "Cannon", "EMP", "Rockets", "Seekers", "Torpedoes", "SMARTBOMB"
WeaponSystem = "config/weapons.def"
Background = "config/backgrounds.def"
)";

}  // namespace

Showroom::Showroom()
{
    // The file must be written before Load can read it, and the settings and templates are then
    // taken from the loaded definition.
    device.WriteFile("showroom.def", std::string(DefaultTemplates).append(Settings));
    mission.Load(u"showroom.def");
    mission.LoadSettings();
    mission.LoadTemplates();
    mission.SetScene(scene);
    // Each instance of this section names one template file. They are parsed a second time into a
    // single CDefFile, so that tests can look at the raw sections.
    for (const DefInstance& line : mission.GetDefinition().FindSection("$$Templates")->instances)
        templateSections.LoadA(line.keys.At(0).values.At(0).text);

    scene.AdoptCamera(std::make_unique<G3DCamera>(Rect{0, 0, ScreenWidth, ViewHeight}));
    scene.SetLighting(true);
    // The sky is built on the scene's camera, so the camera has to be adopted first.
    sky = std::make_unique<CBackgroundLayer>(scene.GetCamera(), G3DBackground::HasPictures | G3DBackground::HasStars |
                                                                    G3DBackground::HasGradient);
    sky->SetViewSize(ScreenWidth, ViewHeight);
    scene.SetOwnerLayer(sky.get());
}

std::vector<std::string> Showroom::TemplateNames() const
{
    std::vector<std::string> names;
    for (const DefSection& section : templateSections.Sections()) {
        // "Enemy_Wasp:Ship" yields "Enemy_Wasp"; a section without a colon is skipped.
        if (const size_t colon = section.name.find(':'); colon != std::string::npos)
            names.push_back(section.name.substr(0, colon));
    }
    return names;
}

SKObject& Showroom::Spawn(std::string_view templateName, const Vec3L& position)
{
    // An unknown template throws with its name, so callers get a reference that is never null.
    std::unique_ptr<SKObject> object = scene.CreateObject(templateName);
    if (!object)
        throw std::invalid_argument("no template " + std::string(templateName));
    object->Position = position;
    return scene.AddObject(std::move(object));
}

void Showroom::Tick(int32_t count)
{
    for (; count > 0; --count)
        scene.UpdateAll();
}

std::vector<Pixel> Showroom::Render()
{
    std::vector<Pixel> frame(ScreenWidth * ScreenHeight);
    const DrawTarget target = DrawTarget::Over(frame.data(), ScreenWidth, ScreenHeight);
    // The sky comes first because the scene is drawn over it.
    sky->Draw(target);
    scene.Render(target);
    // Rows lie one after another, so shortening the frame cuts off those below the view.
    frame.resize(ScreenWidth * ViewHeight);
    return frame;
}

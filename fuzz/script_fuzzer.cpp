#include "fuzz/support/flight.h"
#include "fuzz/support/harness.h"
#include "game/script_api.h"
#include "plugins/script/clexec.h"
#include "plugins/script/module.h"
#include "tests/support/default_data.h"
#include "tests/support/test_device.h"

namespace {

constexpr std::string_view Settings = R"(
[$$Settings]
Script = "script.bin"
SelectableShips = "Player_Merlin"
SelectableUnits = "Seekers", "SMARTBOMB"
DefaultUnits = 1, 2, 2
WeaponSystem = "config/weapons.def"
Arrival = "ThePlayer", "Friend", 0, _0, _0, _1365, _0, _0, _1, _0, _-1, _0
)";
constexpr int32_t Ticks = 16;

// The others would have to wait for the events of a long flight.
void CallEveryFunction(const CModule& module, SKScene& scene)
{
    for (const CFunction& function : module.Functions()) {
        if (!function.api && function.parameters.size() <= 1)
            scene.AskScript(function.name, 0);
    }
}

}  // namespace

void Exercise(Input input)
{
    Device().WriteFile("script.bin", input);
    Device().WriteFile("mission.def", std::string(DefaultTemplates).append(Settings));

    // Most inputs end here, before the templates have cost any time.
    VMachine reader;
    reader.SetApiTable(ScriptApiTable);
    const CModule& module = reader.LoadModule("script.bin");

    Flight flight;
    flight.Start("mission.def");
    flight.Fly(Ticks);
    CallEveryFunction(module, flight.scene);
    flight.Fly(Ticks);
}

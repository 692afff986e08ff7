/*
 * Builds a small game world without the shell: art, sounds, templates and a mission are written
 * into a device's folder and loaded from there. The constructor writes the files, loads the
 * mission and calls Restart, which makes a scene and starts the mission in it. Tests then spawn
 * and configure objects, move time with Tick and look at the result through Render or TakeLog.
 * Ticks call the scene directly, so no clock or message is involved.
 */
#include "tests/support/test_world.h"

#include "engine/base/strings.h"
#include "objects/player.h"
#include "render3d/raster/render_state.h"
#include "render3d/scene/camera.h"
#include "tests/support/picture_files.h"
#include "tests/support/script_files.h"
#include "tools/formats/bmp_writer.h"
#include "tools/formats/model_writer.h"

#include <filesystem>
#include <stdexcept>

namespace {

// The settings section must stay last, because the constructor may append a Script line to the end
// of this text.
constexpr std::string_view MissionFile = R"(
[$$Templates]
File = "own.def"
File = "stock.def"
[$$Settings]
SelectableUnits = "Seeker", "Dart", "Ion", "SMARTBOMB"
SelectableShips = "Player"
DefaultUnits = 1, 2, 0
WeaponSystem = "weapons.def"
Arrival = "ThePlayer", "Blue", UNDOCK, _0, _0, _0, _0, _0, _1, _0, _-1, _0
)";

// The names listed as SelectableUnits in the mission file are defined here, so a change of name
// has to be made in both texts.
constexpr std::string_view WeaponsFile = R"(
[lasers]
lasergun = 0, 0, HIT, 50, 40, 0x0F0000, 0, 0, "laser.wav"
Ion = 0, 1, EMP, 80, 30, 0x00000F, 0, 1, "ion.wav"
[missiles]
Seeker = 2, 4, "Rocket", 2, 3, 4, TRUE
Dart = 3, 6, "Rocket", 5, 5, 5, FALSE
SMARTBOMB = 4, 1, "SMARTBOMB", 6, 6, 6, FALSE
)";

// Sections after a colon are the bases that a template builds on: Fighter combines FighterClass,
// Body, Guns and Ship, and Red adds its groups to Fighter. A template can restate a key of its
// base, as Player does with MaxShield, 2000 in place of the 100 from Ship.
constexpr std::string_view StockTemplates = R"(
[Body]
Model = "small.g3d", _50, "small.g3d", _100, "small.g3d", _200, 1, -1
MaxHull = 100
MaxSystem = 100
IsActive = 1
ExplosionAnim = "flash.spr"
ExplosionRadius = _1
HitAnim = "flash.spr"
HitRadius = _0.25
[Mesh]
Model = "large.g3d", _50, "large.g3d", _100, "large.g3d", _200, 0, 0
MaxFaceSize = _40
[Guns]
MaxDx = 24
MaxDz = 24
GunNum = 4
FireMode = FIREMODE2
FireRate = 8
LaserPower = 50
LTTL = 40
LaserSound = "laser.wav"
[Ship]
MaxShield = 100
MaxSpeed = _0.125
Accel = _0.0078125
AttackDist = _12
TargetType = 1
LockTime = 30
UnlockTime = 10
[PlayerClass]
Class = "SKPlayer"
[FighterClass]
Class = "SKFighter"
[CapitalClass]
Class = "SKCapitalShip"
[RockClass]
Class = "SKAsteroid"
[MineClass]
Class = "SKMine"
[RocketClass]
Class = "SKRocket"
[CrateClass]
Class = "SKNULL"
[HealClass]
Class = "SKHeal"

[Player:PlayerClass,Body,Guns,Ship]
MaxShield = 2000
MaxHull = 1000
TargetType = 0
[Fighter:FighterClass,Body,Guns,Ship]
IsCollide = 1
[Red:Fighter]
Group = "Red"
EnemyGroup = "Blue"
[Blue:Fighter]
Group = "Blue"
EnemyGroup = "Red"
[Capital:CapitalClass,Body,Mesh,Guns,Ship]
MaxHull = 5000
Speed = _0
; Before the rock, whose section would serve this name too.
[Rocket:RocketClass,Body]
MaxSpeed = _0.5
MaxDx = 60
MaxDz = 60
ExplosionPower = 300
[Rock:RockClass,Body,Mesh]
IsActive = 0
[Mine:MineClass,Body,Guns]
TargetType = 1
[Crate:CrateClass,Body]
TargetType = 2
[Heal:HealClass,Body]
HealShield = 500
)";

constexpr std::string_view Sounds[] = {
    "laser.wav",
    "ion.wav",
    "sounds/ingame/capitalship_exp.wav",
    "sounds/ingame/fighter_exp.wav",
    "sounds/ingame/hit2.wav",
    "sounds/ingame/hyperchargedown1.wav",
    "sounds/ingame/hyperchargeup1.wav",
    "sounds/ingame/hyperenter1.wav",
    "sounds/ingame/laserhit1.wav",
    "sounds/ingame/message2.wav",
    "sounds/ingame/notavailable1.wav",
    "sounds/ingame/rocket1.wav",
};

constexpr int32_t PictureSize = 16;
constexpr BmpColor Paint{255, 255, 255};

// Makes a cube around the origin, with eight corners and two triangles on each of its six sides.
ModelFile Cube(double width)
{
    ModelFile cube;
    // The bits of a corner's number choose the signs of x, y and z. With a width of 4, corner 5
    // has bits 1 and 4 set and lies at (2, -2, 2).
    const auto side = [&](int corner, int bit) { return corner & bit ? width / 2 : -width / 2; };
    for (int corner = 0; corner < 8; ++corner)
        cube.vertices.push_back({side(corner, 1), side(corner, 2), side(corner, 4)});
    cube.normals = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    cube.materials = {{.texture = "white.bmp"}};

    // The rows follow the order of the normals above, since one index picks both. Row 0 holds the
    // corners without bit 1, which is the side at negative x. Corners run so that the cross
    // product of the first two edges points outwards; a new order must keep this for all six rows.
    constexpr uint16_t Sides[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                      {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (uint16_t normal = 0; normal < 6; ++normal) {
        const auto& [a, b, c, d] = Sides[normal];
        // Splits the side along the diagonal from a to c, and both halves share its normal.
        cube.faces.push_back({.vertices = {a, b, c}, .normals = {normal, normal, normal}});
        cube.faces.push_back({.vertices = {a, c, d}, .normals = {normal, normal, normal}});
    }
    return cube;
}

void WriteArt(const TempFolder& folder)
{
    // The pixel bytes are all zero, so each one picks the single palette entry, Paint.
    folder.WriteFile("materials/white.bmp",
                     WriteBmp8(PictureSize, std::vector<uint8_t>(PictureSize * PictureSize), {&Paint, 1}));
    folder.WriteFile("models/small.g3d", WriteModel(Cube(1)));
    folder.WriteFile("models/large.g3d", WriteModel(Cube(4)));

    constexpr int32_t Frames = 5;
    WriteSprite(folder, "glow.spr", PictureSize, PictureSize, Frames);
    WriteSprite(folder, "gfx/hud/target.spr", PictureSize, PictureSize, Frames);
    WriteSprite(folder, "flash.spr", PictureSize, PictureSize, Frames, R"(Animation = "Burn", 0, "", "", "ABCDE")");
}

}  // namespace

// All files must be in place before the mission is loaded, since it reads them by name. The
// difficulty goes to the mission, the pilot and the battle alike, so that they agree.
TestWorld::TestWorld(const WorldSetup& setup) : mission(setup.difficulty)
{
    WriteArt(device);
    for (const std::string_view fileName : Sounds)
        AddSound(fileName);
    sound.Configure(2, CSoundManager::FullVolume, CSoundManager::FullVolume);
    pilot.Name = "JOHN";
    pilot.Difficulty = battle.difficulty = setup.difficulty;

    std::string definition(MissionFile);
    if (!setup.script.empty()) {
        WriteMissionScript(device, "script.bin", setup.script);
        // Lands in the settings section, which is the last one of the text. Without a script the
        // key is left out altogether.
        definition += "Script = \"script.bin\"\n";
    }
    device.WriteFile("mission.def", definition);
    device.WriteFile("weapons.def", WeaponsFile);
    device.WriteFile("own.def", setup.templates);
    device.WriteFile("stock.def", StockTemplates);

    mission.Load(u"mission.def");
    mission.LoadSettings();
    // Comes after LoadSettings, so that names from the settings do not remain.
    if (!setup.hasPlayer)
        mission.ShipNames.clear();
    for (WeaponRecord& weapon : mission.Weapons)
        weapon.Ammo = weapon.MaxAmmo = weapon.Load;
    Restart();
}

// Starts the loaded mission again in a fresh scene, without reading its definition anew. The new
// scene is built while the old one still exists, and the assignment then destroys the old.
// References to objects of the former scene must not be used afterwards.
void TestWorld::Restart()
{
    scene = std::make_unique<SKScene>(SceneContext{settings, pilot, sound, scriptRandomState}, &battle);
    scene->AdoptCamera(std::make_unique<G3DCamera>(Rect{0, 0, ScreenWidth, 512}));
    mission.Start(*scene);
    // A world set up without a player has nobody to arm.
    if (scene->Player)
        ArmPlayer();
}

void TestWorld::ArmPlayer()
{
    mission.FitWeapons(Player());
    Player().SelectBay(0);
    // A player at rest gives tests a fixed point to measure from.
    Player().Speed = 0;
}

// The scene takes ownership, and the reference returned is to the object it holds. Name and
// position are set before that, so the object is already in place when it joins. An unknown
// template raises an exception rather than yielding null.
SKObject& TestWorld::SpawnObject(std::string_view templateName, std::string_view name, const Vec3L& position)
{
    std::unique_ptr<SKObject> object = scene->CreateObject(templateName);
    if (!object)
        throw std::invalid_argument("no template " + std::string(templateName));
    object->SetName(name);
    object->Position = position;
    return scene->AddObject(std::move(object));
}

void TestWorld::Configure(SKObject& object, std::string_view lines)
{
    CDefFile file;
    // Registered before parsing, so that the lines can use the same named constants as templates.
    ObjectTemplates::RegisterConstants(file);
    file.Parse(lines);
    // Takes the first instance of the first section, so keys under a further section would have no
    // effect. Text that yields no section at all fails at At(0).
    for (const DefKey& key : file.Sections().At(0).instances.At(0).keys)
        object.SetProperty(key, FindPropertyId(key.name));
}

void TestWorld::Tick(int32_t count)
{
    for (; count > 0; --count)
        scene->UpdateAll();
}

// Draws one picture from a clean start. The result refers to a member that the next call
// overwrites, so copy it to compare two pictures.
const std::vector<Pixel>& TestWorld::Render()
{
    frame.assign(ScreenWidth * ScreenHeight, 0);
    // Depths left from the previous picture would otherwise hide parts of this one.
    ZBuffer.fill(FarthestDepth);
    scene->Render(DrawTarget::Over(frame.data(), ScreenWidth, ScreenHeight));
    return frame;
}

void TestWorld::AddSound(std::string_view fileName) const
{
    // The content is a mere placeholder and no wave data.
    device.WriteFile(fileName, "sound");
}

// Removes the file after reading, so the next call returns what was logged since. A missing file
// gives an empty list, as neither the reading nor the removal fails on it.
Lines TestWorld::TakeLog() const
{
    const std::string log = device.ReadFile("SceneLog.txt");
    std::filesystem::remove(device.PathOf("SceneLog.txt"));

    // Each line has its carriage return and line feed before it.
    Lines lines;
    // A log of "\r\nAB\r\nCD" splits into an empty piece, "\nAB" and "\nCD". The empty one is
    // skipped and the others lose their line feed, which leaves AB and CD.
    for (const std::string_view line : SplitAt(log, '\r')) {
        if (!line.empty())
            lines.emplace_back(line.substr(1));
    }
    return lines;
}

/*
 * Turns a SavedState into the text of gamesettings.ini and back. Each of the three sections has
 * one function that reads it and one that writes it, and the two must agree on the keys and on the
 * order of values in a line. Reading starts from the defaults of a fresh state. MayOverwrite links
 * the two directions: reading finds out whether the file on disk may be replaced, and writing sets
 * it aside first where it may not.
 */
#include "frontend/settings_file.h"

#include "engine/base/fatal.h"
#include "engine/base/strings.h"
#include "engine/files/disk_source.h"
#include "engine/files/ini_reader.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr std::string_view FileName = "gamesettings.ini";

// A pilot's line is the name, the progress, the difficulty and then these.
constexpr int32_t FirstCareerValue = 3;
// This order is part of the file format, shared by ReadCareer and PilotsSection: the twelve values
// take places 3 to 14 of a line. Moving one would misread files already saved, while one added at
// the end reads as 0 from them.
constexpr int32_t SKPilot::*CareerValues[] = {
    &SKPilot::MissionsPlayed, &SKPilot::MissionsCompleted, &SKPilot::Status2Count,     &SKPilot::ShipsLost,
    &SKPilot::PlayingTime,    &SKPilot::LaserShots,        &SKPilot::MissilesLaunched, &SKPilot::LaserHits,
    &SKPilot::MissileHits,    &SKPilot::LaserKills,        &SKPilot::MissileKills,     &SKPilot::BestScore,
};

// Leaves the field as it is when the selected section lacks the key.
template <typename Field>
void Read(const CIniReader& reader, std::string_view key, Field& field)
{
    if (const int32_t value = reader.GetInt(0, key); value != CIniReader::Missing)
        field = static_cast<Field>(value);
}

// A default that stays for lack of the key is clamped too. `highest` must not be negative, as
// std::clamp needs ordered bounds.
void ReadLevel(const CIniReader& reader, std::string_view key, int32_t& level, int32_t highest)
{
    Read(reader, key, level);
    level = std::clamp(level, 0, highest);
}

void ReadSettings(CIniReader& reader, SavedState& state)
{
    if (!reader.SelectSection("SETTINGS"))
        return;
    GameSettings& settings = state.Settings;
    ReadLevel(reader, "ModLod", settings.ModLod, GameSettings::MaxModLod);
    Read(reader, "IsLight", settings.IsLight);
    Read(reader, "DrawNebulas", settings.DrawNebulas);
    Read(reader, "EngineTrails", settings.EngineTrails);
    ReadLevel(reader, "SoundVolume", settings.SoundVolume, GameSettings::MaxLevel);
    ReadLevel(reader, "MusicVolume", settings.MusicVolume, GameSettings::MaxLevel);
    ReadLevel(reader, "SoundQuality", settings.SoundQuality, GameSettings::MaxLevel);
    Read(reader, "ReverseControl", settings.ReverseControl);
    Read(reader, "DrawGradient", settings.DrawGradient);
    Read(reader, "AutoTarget", settings.AutoTarget);
    // ReadPilots has left at least four pilots, so the highest index is 3 or more. With four of
    // them, a stored 9 becomes 3.
    ReadLevel(reader, "ActPilot", state.ActPilot, state.Pilots.Count() - 1);
    Read(reader, "FirstRun", state.FirstRun);
}

SKPilot& AddPilot(PtrArray<SKPilot>& pilots, std::string_view name)
{
    SKPilot& pilot = pilots.Append(std::make_unique<SKPilot>());
    pilot.Name = name.substr(0, SKPilot::MaxNameLength);
    return pilot;
}

// Place 0 of the line is the name, so the numbers begin at 1. A missing one counts as 0, so a
// short line still gives a pilot.
void ReadCareer(const CIniReader& reader, int32_t line, SKPilot& pilot)
{
    const auto number = [&](int32_t index) {
        const int32_t value = reader.GetInt(line, "Pilot", index);
        return value == CIniReader::Missing ? 0 : value;
    };

    pilot.Progress = std::clamp(number(1), 0, SKPilot::MaxProgress);
    pilot.Difficulty = std::clamp(static_cast<Difficulty>(number(2)), Difficulty::Easy, Difficulty::Hard);
    int32_t index = FirstCareerValue;
    for (const auto value : CareerValues)
        pilot.*value = number(index++);
}

// False unless the list holds a pilot and is whole, as a saved one always is.
bool ReadPilots(CIniReader& reader, PtrArray<SKPilot>& pilots)
{
    const int32_t lines = reader.SelectSection("PILOTS") ? reader.InstanceCount() : 0;
    for (int32_t line = 0; line < lines; ++line) {
        const std::string_view name = reader.GetString(line, "Pilot");
        if (name == CIniReader::NotAString)
            break;
        ReadCareer(reader, line, AddPilot(pilots, name));
    }
    // Judged before the list is filled up, as the added pilots would hide a break. Six lines with
    // no name in the third leave two pilots and are not whole. Two good lines are whole, and PILOT
    // 3 and PILOT 4 join them.
    const bool whole = lines > 0 && pilots.Count() == lines;
    while (pilots.Count() < SavedState::MinPilotCount)
        AddPilot(pilots, fmt::format("PILOT {}", pilots.Count() + 1));
    return whole;
}

void ReadControls(CIniReader& reader, KeyTables& keys)
{
    if (!reader.SelectSection("CONTROLS"))
        return;
    // The file numbers the keys by row and the tables are indexed by slot, so the order of KeyRows
    // is part of the format.
    for (size_t row = 0; row < KeyRows.size(); ++row) {
        const size_t slot = KeyRows[row].Slot;
        Read(reader, fmt::format("Key{}", row), keys.KeyBindings[slot]);
        const auto key = static_cast<GameKey>(reader.GetInt(0, fmt::format("KeyIsNormal{}", row)));
        // A number that is no bindable key leaves the default in place.
        if (IsBindable(key))
            keys.KeyIsNormal[slot] = key;
    }
    for (size_t key = 0; key < KeyTables::Size; ++key)
        Read(reader, fmt::format("g_BattleKeyTable{}", key), keys.BattleKeyTable[key]);
}

// The cast writes flags and enums as numbers, the form in which Read takes them back: true becomes
// 1.
template <typename Field>
std::string Line(std::string_view key, Field field)
{
    return fmt::format("{}={}\n", key, static_cast<int32_t>(field));
}

std::string SettingsSection(const SavedState& state)
{
    const GameSettings& settings = state.Settings;
    std::string text = "[SETTINGS]\n";
    text += Line("ModLod", settings.ModLod);
    text += Line("IsLight", settings.IsLight);
    text += Line("DrawNebulas", settings.DrawNebulas);
    text += Line("EngineTrails", settings.EngineTrails);
    text += Line("SoundVolume", settings.SoundVolume);
    text += Line("MusicVolume", settings.MusicVolume);
    text += Line("SoundQuality", settings.SoundQuality);
    text += Line("ReverseControl", settings.ReverseControl);
    text += Line("DrawGradient", settings.DrawGradient);
    text += Line("AutoTarget", settings.AutoTarget);
    text += Line("ActPilot", state.ActPilot);
    return text + Line("FirstRun", false);
}

// No name holds a double quote: neither the file nor the keyboard can give one.
std::string Escaped(std::string_view name)
{
    std::string text;
    for (const char c : name) {
        // A line break becomes a backslash and an n, and a backslash is doubled. So the name stays
        // on one line, and a backslash typed before an n is not taken for a break.
        if (c == '\n' || c == '\\')
            text += '\\';
        text += c == '\n' ? 'n' : c;
    }
    return text;
}

std::string PilotsSection(const PtrArray<SKPilot>& pilots)
{
    std::string text = "[PILOTS]\n";
    for (const SKPilot& pilot : pilots) {
        // All pilots share the key Pilot and are told apart by the order of their lines, which
        // ActPilot counts from 0.
        text += fmt::format("Pilot=\"{}\",{},{}", Escaped(pilot.Name), pilot.Progress,
                            static_cast<int32_t>(pilot.Difficulty));
        for (const auto value : CareerValues)
            text += fmt::format(",{}", pilot.*value);
        text += '\n';
    }
    return text;
}

std::string ControlsSection(const KeyTables& keys)
{
    std::string text = "[CONTROLS]\n";
    for (size_t row = 0; row < KeyRows.size(); ++row)
        text += Line(fmt::format("Key{}", row), keys.KeyBindings[KeyRows[row].Slot]);
    for (size_t row = 0; row < KeyRows.size(); ++row)
        text += Line(fmt::format("KeyIsNormal{}", row), keys.KeyIsNormal[KeyRows[row].Slot]);
    for (size_t key = 0; key < KeyTables::Size; ++key)
        text += Line(fmt::format("g_BattleKeyTable{}", key), keys.BattleKeyTable[key]);
    return text;
}

}  // namespace

SavedState ReadSettingsFile()
{
    // Where the file on disk cannot be read, the reader gets the one in the archive.
    const bool readable = CDiskSource().LoadFile(StrToWStr(FileName)).has_value();
    CIniReader reader;
    reader.Open(FileName);

    SavedState state;
    // ReadPilots stands on the left so that it runs even when the disk file is unreadable. The
    // other way round, && would skip it and leave the list empty.
    state.MayOverwrite = ReadPilots(reader, state.Pilots) && readable;  // first, since ActPilot must be one of them
    ReadSettings(reader, state);
    ReadControls(reader, state.Keys);
    return state;
}

void WriteSettingsFile(SavedState& state)
{
    const std::string text =
        SettingsSection(state) + '\n' + PilotsSection(state.Pilots) + '\n' + ControlsSection(state.Keys);
    // SetAside runs only while overwriting is not allowed. Its success is kept in the state, so
    // the next save replaces the new file instead of setting that aside too. If it fails, nothing
    // is written and a later save tries again.
    state.MayOverwrite = state.MayOverwrite || CDiskSource::SetAside(StrToWStr(FileName));
    if (!state.MayOverwrite || !CDiskSource::SaveFile(StrToWStr(FileName), text))
        DebugOutput(fmt::format("Could not save {}\n", FileName));
}

#pragma once

#include "engine/files/def_file.h"
#include "game/weapon_record.h"

// The weapons that a mission can offer: one key each, in the sections "lasers" and "missiles".
// A value that a key lacks counts as 0, or as an empty text.
class WeaponFile {
public:
    // A missing file has no weapons.
    explicit WeaponFile(std::string_view fileName);

    // Null for a name that the section doesn't have.
    std::unique_ptr<WeaponRecord> ReadLaser(std::string_view name) const;
    std::unique_ptr<WeaponRecord> ReadMissile(std::string_view name) const;

private:
    CDefFile file;
};

/*
 * Reads values by key and index from one section of a ship's definition. Required values are
 * checked for presence and type, and a bad one ends in Fail, which does not return, so callers can
 * use what they get unchecked. The optional readers bypass that check.
 */
#include "game/hud/cockpit_file.h"

#include "engine/base/fatal.h"
#include "engine/base/strings.h"
#include "engine/files/def_file.h"
#include "engine/graphics/sprite_layer.h"

namespace {

constexpr std::string_view Section = "gfx";

}  // namespace

GfxEntry CockpitFile::ReadGfxEntry(std::string_view key) const
{
    // The file name follows x and y in the key, hence index 2.
    return {ReadPoint(key), ReadName(key, 2)};
}

CSprite& CockpitFile::AddSprite(CSpriteLayer& layer, std::string_view key, int32_t z, BlitFlags flags) const
{
    const GfxEntry entry = ReadGfxEntry(key);
    return *layer.CreateSprite(entry.File, entry.Position.x, entry.Position.y, z, 0, flags);
}

std::u16string CockpitFile::ReadName(std::string_view key, int32_t index) const
{
    const DefValue* value = shipDef.GetValue(Section, 0, key, index);
    // A value of the wrong type counts as missing. Since Fail does not return, the pointer below
    // is not null.
    if (!value || !value->IsString())
        Fail();
    return StrToWStr(value->text);
}

Point CockpitFile::ReadPoint(std::string_view key, int32_t first) const
{
    // Starting at 2 reads values 2 and 3, which lets one key hold two points, such as the corners
    // of a rectangle.
    return {ReadInt(key, first), ReadInt(key, first + 1)};
}

int32_t CockpitFile::ReadOptionalInt(std::string_view key, int32_t index) const
{
    return shipDef.GetInt(0, key, Section, 0, index);
}

Point CockpitFile::ReadOptionalPoint(std::string_view key) const
{
    return {ReadOptionalInt(key, 0), ReadOptionalInt(key, 1)};
}

int32_t CockpitFile::ReadInt(std::string_view key, int32_t index) const
{
    const DefValue* value = shipDef.GetValue(Section, 0, key, index);
    if (!value || !value->IsInt())
        Fail();
    return value->integer;
}

void CockpitFile::Fail() const
{
    FatalFileError(StrToWStr(fileName));
}

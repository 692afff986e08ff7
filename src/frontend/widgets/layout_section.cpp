/*
 * Builds keys from a stem and fixed endings, and reads them as numbers from the one section that
 * the constructor selects.
 */
#include "frontend/widgets/layout_section.h"

#include <string>

LayoutSection::LayoutSection(std::string_view name)
{
    reader.Open("ui\\menu_layout.ini");
    reader.SelectSection(name);
}

Point LayoutSection::GetPoint(std::string_view stem) const
{
    const std::string key(stem);
    return {GetInt(key + "_x"), GetInt(key + "_y")};
}

Rect LayoutSection::GetArea(std::string_view stem) const
{
    const std::string key(stem);
    const Point corner = GetPoint(stem);
    // The last two values are a width and a height, not the far corner.
    return Rect::FromSize(corner.x, corner.y, GetInt(key + "_sx"), GetInt(key + "_sy"));
}

RowLayout LayoutSection::GetRows(std::string_view stem) const
{
    return {GetPoint(stem), GetInt(std::string(stem) + "_dy")};
}

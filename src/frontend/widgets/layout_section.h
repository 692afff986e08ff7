#pragma once

#include "engine/base/rect.h"
#include "engine/files/ini_reader.h"

#include <string_view>

// Where the rows of a list stand.
struct RowLayout {
    Point first;
    int32_t step;

    Point At(int32_t row) const { return {first.x, first.y + row * step}; }
};

// One section of ui/menu_layout.ini, in pixels of the display. A key that is missing reads as CIniReader::Missing, so
// no value can be trusted as a divisor or an index.
class LayoutSection {
public:
    explicit LayoutSection(std::string_view name);

    int32_t GetInt(std::string_view key) const { return reader.GetInt(0, key); }
    Point GetPoint(std::string_view stem) const;     // <stem>_x and _y
    Rect GetArea(std::string_view stem) const;       // <stem>_x, _y, _sx and _sy
    RowLayout GetRows(std::string_view stem) const;  // <stem>_x, _y and _dy

private:
    CIniReader reader;
};

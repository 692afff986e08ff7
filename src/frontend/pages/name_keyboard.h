#pragma once

#include "engine/base/rect.h"
#include "engine/screens/input.h"

#include <optional>

class CSprite;
class CSpriteLayer;
class LayoutSection;

// The on-screen keyboard on which a pilot's name is typed: three rows of keys, each set further in than the one above,
// and a marker on one of them. Its sprites go with it, so it must go before its layer.
class NameKeyboard {
public:
    static constexpr char DeleteKey = '<';

    NameKeyboard(CSpriteLayer& layer, const LayoutSection& layout);
    NameKeyboard(const NameKeyboard&) = delete;
    NameKeyboard& operator=(const NameKeyboard&) = delete;
    ~NameKeyboard();

    // A capital, or DeleteKey.
    char GetSelectedKey() const;
    std::optional<char> FindKeyAt(Point point) const;

    void Select(char key);
    // The arrow keys move the marker, round the edges.
    void MoveSelection(GameKey key);

private:
    void MoveKeySelect();

    CSpriteLayer& layer;
    Point firstKey;
    Point keyStep;  // above 0
    int32_t rowIndent;
    CSprite* picture;
    CSprite* marker;
    int32_t row = 0;
    int32_t column = 0;
};

#pragma once

#include "engine/graphics/font.h"
#include "engine/graphics/sprite.h"

#include <memory>
#include <string>
#include <utility>

// A title and the font that it is written in, which belongs to the page set.
struct UILabel {
    // `look` is the frame of the font's strip.
    std::unique_ptr<CSprite> Render(int32_t look, int32_t wrapWidth, TextAlign align = TextAlign::Left) const;

    std::u16string text;
    CFont& font;
};

// A sprite file that an element shows, loaded while its page is current. Without a name, it is never loaded.
class UIPicture {
public:
    explicit UIPicture(std::u16string sprName) : sprName(std::move(sprName)) {}

    void Load();
    void Unload() { sprite.reset(); }
    bool IsLoaded() const { return sprite != nullptr; }
    int32_t GetFrameCount() const { return sprite->GetFrameCount(); }

    // New sprites for the layer; null while the picture is not loaded.
    std::unique_ptr<CSprite> Copy() const;
    std::unique_ptr<CSprite> Copy(int32_t frame) const;

private:
    std::u16string sprName;
    std::unique_ptr<CSprite> sprite;
};

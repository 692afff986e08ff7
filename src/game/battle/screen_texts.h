#pragma once

#include "engine/graphics/font.h"
#include "engine/graphics/sprite_layer.h"

#include <array>
#include <cstdint>
#include <string_view>

// What a mission's script writes over the view: two free texts, and the package message, which is an icon with a text
// beside it. Each fades out by itself, and a new one replaces the old.
class ScreenTexts : public Pooled {
public:
    enum Line { FirstLine, SecondLine };

    static constexpr int32_t Centred = -1;

    explicit ScreenTexts(CLayerGroup& group);

    // The text lasts 2.5 ticks for each unit of time, and fades during the last 32 units.
    void Write(Line line, std::string_view text, Point position, int32_t time);
    void ShowPackage(int32_t icon, std::string_view text, bool belowRadio);
    // Dismisses a package message that stands where radio messages do.
    void MakeRoomForRadio();
    void Tick();

    CSpriteLayer& GetLayer() { return TextLayer; }

private:
    struct FadingText {
        CSprite* Sprite = nullptr;  // null while there is no text
        float Alpha = 0;            // opaque from 32 up
    };

    CSprite* Replace(FadingText& text, const CFont& font, std::string_view words, int32_t time);
    void Fade(FadingText& text);
    void Remove(FadingText& text);
    void MatchIconToText();

    CSpriteLayer TextLayer;
    CSprite* PackageIcon;
    CFont PackageFont{u"font1"};
    CFont TextFont{u"sp_age_ye_16"};
    FadingText Package;
    std::array<FadingText, 2> Lines;
};

/*
 * Draws the script's messages as sprites on one layer and fades them by an alpha that each Tick
 * lowers. New texts go through Replace, which removes the old sprite before it adds the new one;
 * Tick goes through Fade, which removes a text once its alpha falls below 0. The package icon is a
 * single lasting sprite that takes its visibility and alpha from the package text, so
 * MatchIconToText has to follow every change to that text.
 */
#include "game/battle/screen_texts.h"

#include "engine/base/strings.h"
#include "engine/graphics/layer_group.h"
#include "game/battle/layer_order.h"

#include <algorithm>

namespace {

constexpr float FadePerTick = 0.4f;
constexpr int32_t WrapWidth = 1000;

constexpr int32_t PackageX = 4;
constexpr int32_t PackageY = 40;
constexpr int32_t PackageBelowRadioY = 148;
constexpr int32_t PackageTextGap = 3;
constexpr int32_t LastingIcon = 9;  // its message stays twice as long

}  // namespace

ScreenTexts::ScreenTexts(CLayerGroup& group)
    : PackageIcon(TextLayer.CreateSprite(u"gfx/survivor_icons.spr", PackageX, PackageY, 0, 0, ALPHA_LAYER))
{
    PackageIcon->SetVisible(false);
    group.AddLayerFull(TextLayer, TextsZ);
}

void ScreenTexts::Write(Line line, std::string_view text, Point position, int32_t time)
{
    CSprite* sprite = Replace(Lines[line], TextFont, text, time);
    // The text must be rendered first, since centring needs the sprite's size. Each axis is
    // centred on its own.
    sprite->SetPosition(position.x == Centred ? ScreenWidth / 2 - sprite->GetWidth() / 2 : position.x,
                        position.y == Centred ? ScreenHeight / 2 - sprite->GetHeight() / 2 : position.y);
}

void ScreenTexts::ShowPackage(int32_t icon, std::string_view text, bool belowRadio)
{
    const int32_t y = belowRadio ? PackageBelowRadioY : PackageY;
    PackageIcon->SetPosition(PackageX, y);
    PackageIcon->SetFrame(icon);

    // A time of OpaqueWeight begins to fade with the first tick; twice that stays opaque for the
    // first half.
    CSprite* sprite = Replace(Package, PackageFont, text, icon == LastingIcon ? 2 * OpaqueWeight : OpaqueWeight);
    sprite->SetPosition(PackageX + PackageIcon->GetWidth() + PackageTextGap, y + PackageIcon->GetHeight() / 2);
    MatchIconToText();
}

void ScreenTexts::MakeRoomForRadio()
{
    // Only ShowPackage moves the icon, so its y still tells where the latest message was put. One
    // placed below the radio is not in the way and stays.
    if (PackageIcon->GetY() != PackageY)
        return;
    Remove(Package);
    MatchIconToText();
}

void ScreenTexts::Tick()
{
    Fade(Package);
    MatchIconToText();
    for (FadingText& line : Lines)
        Fade(line);
}

CSprite* ScreenTexts::Replace(FadingText& text, const CFont& font, std::string_view words, int32_t time)
{
    Remove(text);
    text.Sprite = TextLayer.AddSprite(font.RenderText(StrToWStr(words), WrapWidth), 0, 0, 0, 0, ALPHA_LAYER);
    text.Alpha = static_cast<float>(time);
    return text.Sprite;
}

void ScreenTexts::Fade(FadingText& text)
{
    if (!text.Sprite)
        return;
    // Remaining time and alpha are one number. What lies above OpaqueWeight only delays the fade,
    // because the sprite's alpha is capped there: a time of 100 stays opaque for about (100 - 32)
    // / 0.4 = 170 ticks.
    text.Alpha -= FadePerTick;
    if (text.Alpha < 0)
        Remove(text);
    else
        text.Sprite->SetAlpha(static_cast<int32_t>(std::min<float>(text.Alpha, OpaqueWeight)));
}

void ScreenTexts::Remove(FadingText& text)
{
    TextLayer.DeleteSprite(text.Sprite);
    text = {};
}

void ScreenTexts::MatchIconToText()
{
    PackageIcon->SetVisible(Package.Sprite != nullptr);
    if (Package.Sprite)
        PackageIcon->SetAlpha(Package.Sprite->GetAlpha());
}

#include "engine/graphics/font.h"
#include "engine/graphics/layer_group.h"
#include "engine/graphics/sprite_layer.h"
#include "fuzz/support/harness.h"

#include <filesystem>

namespace {

constexpr Rect Window{400, 560, ScreenWidth, ScreenHeight};
constexpr int32_t TicksPerAnimation = 8;

// Moves the sprite over the edges of a small window, through the start of each of its animations.
void Show(std::unique_ptr<CSprite> shown)
{
    CSpriteLayer layer;
    CLayerGroup group(Window);
    group.AddLayerFull(layer, 0);
    CSprite& sprite = *layer.AddSprite(std::move(shown), 0, 0, 0);

    for (const int32_t place : {-20, 70}) {
        sprite.SetPosition(place, place);
        group.Render(Screen());
        group.ResetRegion();
        layer.FindSpriteAt(0, 0);
        for (const SpriteAnim& animation : sprite.GetAnimations()) {
            sprite.PlayAnimation(animation.name);
            for (int32_t tick = 0; tick < TicksPerAnimation; ++tick)
                sprite.Animate();
        }
    }
}

void Write(CFont& font)
{
    constexpr std::u16string_view Text = u"Two words,\n\r\"W\u00FF\u0141 !~";
    Show(font.RenderText(Text, 1000));
    font.SetFrame(1);
    Show(font.RenderText(Text, 60, TextAlign::Justified, 0xFF8000, 2));
    Show(font.RenderText(Text, 1, TextAlign::Centered));
}

}  // namespace

// The first file is a font or a sprite definition; the others are what it names.
void Exercise(Input input)
{
    const std::filesystem::path first = WriteFiles(input).front();
    if (first.extension() == ".fnt") {
        CFont font(first.stem().u16string());
        Write(font);
    } else {
        Show(std::make_unique<CSprite>(first.u16string()));
    }
}

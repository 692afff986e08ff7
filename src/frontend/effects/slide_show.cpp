/*
 * Drives a show from Tick, one stage at a time: while a planet exists it has the tick to itself,
 * and otherwise the current slide fades and counts down. The intro drops its planet before the
 * first slide begins, while the exit show creates its planet after the slide and ends with it.
 */
#include "frontend/effects/slide_show.h"

#include "engine/graphics/image_cache.h"
#include "engine/graphics/layer_group.h"
#include "frontend/effects/planet_layer.h"
#include "frontend/widgets/text_sprite.h"

namespace {

constexpr SlideShow::Slide IntroSlides[] = {{u"gfx\\load\\load0.bmp", 40}, {u"gfx\\load\\load2.bmp", 200, true}};
constexpr SlideShow::Slide ExitSlides[] = {{u"gfx\\load\\load0.bmp", 200}};

constexpr int32_t SlideZ = 300;
constexpr int32_t PlanetZ = 500;
constexpr int32_t FadeOutTicks = 33;
constexpr Point VersionPosition{20, 610};
constexpr int32_t VersionZ = 200;

}  // namespace

SlideShow::SlideShow(Kind kind, CLayerGroup& group, const CFont& versionFont)
    : SlideShowKind(kind), Group(group), VersionFont(versionFont)
{
    if (SlideShowKind == Kind::Return)
        return;

    Slides = SlideShowKind == Kind::Intro ? std::span<const Slide>(IntroSlides) : ExitSlides;
    SlideCountdown = Slides.front().ticks;
    Group.AddLayerFull(BlackLayer, SlideZ);
    Group.AddLayerFull(SlideLayer, SlideZ);
    if (SlideShowKind == Kind::Intro)
        ShowPlanet();
}

// Defined here because the unique_ptr needs the complete SKPlanetLayer to delete it.
SlideShow::~SlideShow() = default;

bool SlideShow::Tick()
{
    if (Slides.empty())
        return true;
    if (PlanetLayer)
        return TickPlanet();

    // A full countdown marks the first tick of a slide. It stays full while the intro's planet
    // grows, so the first slide begins on the tick after that.
    if (SlideCountdown == Slides[SlideIndex].ticks) {
        BeginSlide();
    } else if (IsLastSlide() && SlideCountdown <= FadeOutTicks) {
        SlideSprite->AddAlpha(-1);
    } else if (!SlideSprite->AddAlpha(1) && IsLastSlide() && SlideShowKind == Kind::Exit) {
        Group.RemoveLayer(BlackLayer);
        Group.RemoveLayer(SlideLayer);
        ShowPlanet();
        return false;
    } else {
        FadeOutPreviousSlide();
    }
    return CountDown();
}

void SlideShow::ShowPlanet()
{
    PlanetLayer = std::make_unique<SKPlanetLayer>();
    PlanetLayer->SetTexture(g_ImageCache->Require(u"gfx\\load\\load1.bmp", 0));
    Group.AddLayerFull(*PlanetLayer, PlanetZ);
    if (SlideShowKind == Kind::Intro)
        PlanetLayer->StartGrow();
    else
        PlanetLayer->StartShrink();
}

bool SlideShow::TickPlanet()
{
    if (SlideShowKind == Kind::Exit)
        return PlanetLayer->ShrinkStep();

    // With the pointer null, the next Tick turns to the slides.
    if (PlanetLayer->GrowStep())
        PlanetLayer.reset();
    return false;
}

void SlideShow::BeginSlide()
{
    // The intro's first slide comes up over what the planet has left.
    if (SlideShowKind != Kind::Intro || SlideIndex > 0)
        BlackLayer.SetLevel(CFadeLayer::MaxLevel);

    const Slide& slide = Slides[SlideIndex];
    // At most two slides are kept: the older one goes, and the current one becomes the previous,
    // to fade out under the new.
    SlideLayer.DeleteSprite(PrevSlideSprite);
    PrevSlideSprite = SlideSprite;
    SlideSprite = SlideLayer.CreateBitmapSprite(slide.image, ScreenWidth / 2, ScreenHeight / 2, 0);
    SlideSprite->AddFlags(GRAB_CENTER | ALPHA_LAYER);
    SlideSprite->SetAlpha(0);
    if (slide.showsVersion)
        AddText(SlideLayer, VersionFont, u"Version 1.0", VersionPosition, VersionZ);
}

void SlideShow::FadeOutPreviousSlide()
{
    if (!PrevSlideSprite)
        return;

    PrevSlideSprite->AddAlpha(-1);
    // The pointer is cleared along with the sprite, so that neither the next tick nor BeginSlide
    // uses a deleted one.
    if (PrevSlideSprite->GetAlpha() == 0)
        SlideLayer.DeleteSprite(std::exchange(PrevSlideSprite, nullptr));
}

bool SlideShow::CountDown()
{
    if (--SlideCountdown > 0)
        return false;
    // Tested before the index moves on, which keeps it within the slides.
    if (IsLastSlide())
        return true;

    SlideCountdown = Slides[++SlideIndex].ticks;
    return false;
}

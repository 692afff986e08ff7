#pragma once

#include "engine/graphics/fade_layer.h"
#include "engine/graphics/sprite_layer.h"

#include <memory>
#include <span>

class CFont;
class SKPlanetLayer;

// Pictures that fade into one another on an otherwise empty screen. The intro opens with a planet that grows, and the
// exit show closes with one that shrinks. The return from a mission has nothing to show, and ends on its first tick.
class SlideShow : public Pooled {
public:
    enum class Kind { Intro, Return, Exit };

    struct Slide {
        std::u16string_view image;
        int32_t ticks;
        bool showsVersion = false;
    };

    // The show's layers leave the group when it is destroyed.
    SlideShow(Kind kind, CLayerGroup& group, const CFont& versionFont);
    ~SlideShow();

    // True once the show is over.
    bool Tick();

    Kind GetKind() const { return SlideShowKind; }

private:
    void ShowPlanet();
    bool TickPlanet();
    void BeginSlide();
    void FadeOutPreviousSlide();
    bool CountDown();
    bool IsLastSlide() const { return SlideIndex + 1 == Slides.size(); }

    Kind SlideShowKind;
    CLayerGroup& Group;
    const CFont& VersionFont;
    std::span<const Slide> Slides;

    CFadeLayer BlackLayer;  // nothing else clears what a fading slide leaves
    CSpriteLayer SlideLayer;
    CSprite* SlideSprite = nullptr;
    CSprite* PrevSlideSprite = nullptr;
    std::unique_ptr<SKPlanetLayer> PlanetLayer;  // only while it animates
    size_t SlideIndex = 0;
    int32_t SlideCountdown = 0;
};

#pragma once

#include "engine/graphics/sprite_layer.h"
#include "frontend/effects/random_text.h"
#include "frontend/effects/tear_layer.h"

// The frames of the bar's two buttons.
enum class ExitFace { Keep = -1, Exit, Back, Cancel };
enum class NextFace { Keep = -1, Next, Hangar, Launch, Blank, Controls, Reset, NewPilot, Accept };

struct ButtonFaces {
    ExitFace exit = ExitFace::Keep;
    NextFace next = NextFace::Keep;
};

// All in pixels per tick, unless said.
struct TransitionPace {
    int32_t buttonStep;
    int32_t barStep;
    int32_t bandShift;   // pairs of pixels per tick
    int32_t bandHeight;  // rows
};

// The bar at the foot of every page, with its exit and Next buttons. To cover a page it slides away while the page is
// torn apart; to uncover the next one it comes back. A wipe drifts up the screen all the while. It starts out of sight.
class SKPageTransition : public Pooled {
public:
    enum class State { Idle, Covering, Uncovering };

    SKPageTransition(const CFont& font, int32_t width, int32_t height, const TransitionPace& pace);

    // The layers leave the group when the bar is destroyed.
    void AddLayersTo(CLayerGroup& group);
    void HideLayers();

    // The buttons change their faces while they are out of sight.
    void Start(State motion, ButtonFaces faces = {});
    void SetFaces(ButtonFaces faces);  // at once
    void Step();

    bool IsIdle() const { return state == State::Idle; }
    bool IsShown() const { return shown; }  // from the end of an uncovering to the end of a covering

    bool HitExitButton(Point point) const;
    bool HitNextButton(Point point) const;

    RandomText& GetRandomText() { return text; }

private:
    void StepEffects();
    void StepCovering();
    void StepUncovering();
    int32_t ParkedWipeY() const { return height * 5 / 4; }

    int32_t width;
    int32_t height;
    int32_t buttonStep;
    int32_t barStep;

    CSpriteLayer barLayer;
    CSprite* bar;
    CSprite* exitButton;
    CSprite* nextButton;
    CSpriteLayer wipeLayer;
    CSprite* wipe;
    CSprite* capture;
    SKTearLayer tearLayer;
    RandomText text;

    State state = State::Idle;
    bool shown = false;
    int32_t delay = 0;
    ButtonFaces pendingFaces;
};

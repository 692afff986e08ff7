/*
 * Moves the bar and its buttons through a small state machine: Start picks the motion, and each
 * Step advances it until the state is Idle again. The effects run on every Step, whatever the
 * state. In a covering, the tear layer captures a frame into the image of the capture sprite,
 * which then stands over the page until the covering ends.
 */
#include "frontend/effects/page_transition.h"

#include "engine/graphics/layer_group.h"
#include "frontend/widgets/approach.h"
#include "frontend/widgets/hit_test.h"

namespace {

// The tear layer captures what lies below it, so the wipe and the bar must stay above to be left
// out of the picture. The capture sprite belongs to the wipe's layer and so covers the page but
// not the bar.
constexpr int32_t TearZ = 190;
constexpr int32_t WipeZ = 195;
constexpr int32_t BarZ = 200;

// The delay counts up after a covering and down before an uncovering, which does not wait for all of it.
constexpr int32_t FullDelay = 32;
constexpr int32_t DelayStep = 2;
constexpr int32_t UncoveringDelay = 15;

constexpr int32_t WipeAlpha = 15;
constexpr int32_t WipeSpeed = 2;
constexpr int32_t WipeTop = -100;

// Both tell whether the sprite had still to move.
bool SlideX(CSprite& sprite, int32_t goal, int32_t step)
{
    // Compared before the move, so the step that arrives still returns true and the next stage
    // starts one step later.
    const int32_t x = sprite.GetX();
    sprite.SetPosition(Approach(x, goal, step), SPRITE_POS_KEEP);
    return x != goal;
}

bool SlideY(CSprite& sprite, int32_t goal, int32_t step)
{
    const int32_t y = sprite.GetY();
    sprite.SetPosition(SPRITE_POS_KEEP, Approach(y, goal, step));
    return y != goal;
}

}  // namespace

// Members are built in the order of their declaration, and the initialisers need it: ParkedWipeY
// reads the height, and the tear layer takes the image of the capture sprite.
SKPageTransition::SKPageTransition(const CFont& font, int32_t width, int32_t height, const TransitionPace& pace)
    : width(width), height(height), buttonStep(pace.buttonStep), barStep(pace.barStep),
      bar(barLayer.CreateSprite(u"ui\\menu_bottom.spr", 0, height, 0)),
      exitButton(barLayer.CreateSprite(u"ui\\exit_btn.spr", 0, 0, 1)),
      nextButton(barLayer.CreateSprite(u"ui\\Next_btn.spr", 0, 0, 1)),
      wipe(wipeLayer.CreateSprite(u"controls\\wipe.spr", 0, ParkedWipeY(), 10)),
      capture(wipeLayer.CreateSprite(u"ui\\fade.spr", width, 0, 10)),
      tearLayer(capture->GetImage(), pace.bandShift, pace.bandHeight), text(font)
{
    exitButton->SetPosition(-exitButton->GetWidth(), height - exitButton->GetHeight());
    nextButton->SetPosition(width, height - nextButton->GetHeight());
    wipe->SetAlpha(WipeAlpha);
}

void SKPageTransition::AddLayersTo(CLayerGroup& group)
{
    group.AddLayerFull(wipeLayer, WipeZ);
    group.AddLayerFull(tearLayer, TearZ);
    group.AddLayerFull(barLayer, BarZ);
}

void SKPageTransition::HideLayers()
{
    wipeLayer.SetVisible(false);
    tearLayer.SetVisible(false);
    barLayer.SetVisible(false);
}

void SKPageTransition::Start(State motion, ButtonFaces faces)
{
    pendingFaces = faces;
    state = motion;
    delay = motion == State::Uncovering ? FullDelay : 0;
    if (motion == State::Covering && shown)
        tearLayer.Arm();
}

void SKPageTransition::SetFaces(ButtonFaces faces)
{
    // The enumerators are the frame numbers themselves, so their order must match the sprite
    // files: Launch shows frame 2.
    if (faces.exit != ExitFace::Keep)
        exitButton->SetFrame(static_cast<int32_t>(faces.exit));
    if (faces.next != NextFace::Keep)
        nextButton->SetFrame(static_cast<int32_t>(faces.next));
}

void SKPageTransition::Step()
{
    StepEffects();
    if (state == State::Covering)
        StepCovering();
    else if (state == State::Uncovering)
        StepUncovering();
}

void SKPageTransition::StepEffects()
{
    const int32_t wipeY = wipe->GetY() - WipeSpeed;
    wipe->SetPosition(SPRITE_POS_KEEP, wipeY > WipeTop ? wipeY : height);
    tearLayer.Step();
    text.Step();

    // The capture is made while drawing, so tearing begins only after a frame has followed Arm.
    // Until then the sprite waits beyond the right edge.
    capture->SetPosition(tearLayer.IsTearing() ? 0 : width, 0);
    if (tearLayer.IsTearing())
        wipe->SetPosition(0, ParkedWipeY());
}

void SKPageTransition::StepCovering()
{
    SlideX(*exitButton, -exitButton->GetWidth(), buttonStep);
    // The bar waits for the Next button, since the second slide runs only when the first returns
    // false. Nothing waits for the exit button, which goes on moving in the later stages.
    if (SlideX(*nextButton, width, buttonStep) || SlideY(*bar, height, barStep))
        return;

    // The exchange leaves Keep for both buttons, so the repeats during the delay change nothing.
    SetFaces(std::exchange(pendingFaces, {}));
    if (delay < FullDelay) {
        delay += DelayStep;
        return;
    }
    shown = false;
    state = State::Idle;
    tearLayer.Stop();
}

void SKPageTransition::StepUncovering()
{
    SetFaces(std::exchange(pendingFaces, {}));
    delay = std::max(delay - DelayStep, 0);
    // From 32 the delay falls to 14 on the ninth step, the first value not above 15, and only then
    // does the bar rise. The buttons follow once it is up.
    if (delay > UncoveringDelay || SlideY(*bar, height - bar->GetHeight(), barStep))
        return;

    const int32_t nextX = width - nextButton->GetWidth();
    SlideX(*exitButton, 0, buttonStep);
    SlideX(*nextButton, nextX, buttonStep);
    if (exitButton->GetX() == 0 && nextButton->GetX() == nextX) {
        shown = true;
        state = State::Idle;
    }
}

bool SKPageTransition::HitExitButton(Point point) const
{
    return HitTest(*exitButton, point);
}

bool SKPageTransition::HitNextButton(Point point) const
{
    return HitTest(*nextButton, point);
}

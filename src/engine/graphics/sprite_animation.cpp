/*
 * Plays a sprite's letter-coded animations: Play chooses what comes next, and each Tick yields at
 * most one frame number. An animation goes through intro, loop and outro, and a queued one takes
 * over only at the end of a pass. An index beyond the list handed to Tick stops everything,
 * including what was queued.
 */
#include "engine/graphics/sprite_animation.h"

#include "engine/base/strings.h"

#include <utility>

namespace {

std::optional<size_t> FindAnimation(SpriteAnimator::Animations animations, std::string_view name)
{
    for (size_t i = 0; i < animations.size(); ++i) {
        if (EqualsNoCase(animations[i].name, name))
            return i;
    }
    return std::nullopt;
}

}  // namespace

void SpriteAnimator::Play(Animations animations, std::string_view name)
{
    queued = FindAnimation(animations, name);
    if (!IsPlaying()) {
        SwitchToQueued();
        ticksToWait = 0;
    }
}

std::optional<int32_t> SpriteAnimator::Tick(Animations animations)
{
    // The sprite may have loaded another definition since the animation began.
    if (current >= animations.size())
        *this = {};
    if (!IsPlaying())
        return std::nullopt;
    // With a delay of 2, a frame brought by tick 0 is followed by waits in ticks 1 and 2, and tick
    // 3 brings the next.
    if (ticksToWait > 0) {
        --ticksToWait;
        return std::nullopt;
    }

    const SpriteAnim& animation = animations[*current];
    while (phase != Phase::Switch && position >= FramesOfPhase(animation).size())
        EnterNextPhase();

    std::optional<int32_t> frame;
    if (phase == Phase::Switch) {
        SwitchToQueued();
    } else {
        const std::string_view frames = FramesOfPhase(animation);
        frame = static_cast<uint8_t>(frames[position++]) - 'A';
        if (position == frames.size())
            FinishPass(animation);
    }

    // After a switch this is the new animation's delay, which then also times the old one's last
    // frame.
    if (IsPlaying() && *current < animations.size())
        ticksToWait = animations[*current].delay;
    return frame;
}

std::string_view SpriteAnimator::FramesOfPhase(const SpriteAnim& animation) const
{
    return phase == Phase::Intro ? animation.intro : phase == Phase::Loop ? animation.loop : animation.outro;
}

void SpriteAnimator::EnterNextPhase()
{
    phase = static_cast<Phase>(static_cast<int32_t>(phase) + 1);
    position = 0;
}

void SpriteAnimator::FinishPass(const SpriteAnim& animation)
{
    position = 0;
    // An empty outro is not entered while something is queued, because the next tick would be
    // spent on the switch and bring no frame.
    if (phase == Phase::Outro || (queued && animation.outro.empty()))
        SwitchToQueued();
    else
        phase = queued ? Phase::Outro : Phase::Loop;
}

void SpriteAnimator::SwitchToQueued()
{
    current = std::exchange(queued, std::nullopt);
    phase = Phase::Intro;
    position = 0;
}

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A named run of frames. Each of its three parts holds one letter a frame, 'A' being frame 0, and may be empty.
struct SpriteAnim {
    std::string name;
    int32_t delay = 1;  // a frame shows for delay + 1 ticks
    std::string intro;  // played once
    std::string loop;   // repeated until another animation is queued
    std::string outro;  // played once, before the queued animation or the end
};

// Walks through a sprite's animations tick by tick. It keeps only indices, so every call is handed the list.
class SpriteAnimator {
public:
    using Animations = std::span<const SpriteAnim>;

    // Starts the animation, or queues it while another plays. An unknown name empties the queue.
    void Play(Animations animations, std::string_view name);

    // Returns the frame to show, if this tick brings one.
    std::optional<int32_t> Tick(Animations animations);

    bool IsPlaying() const { return current.has_value(); }

private:
    enum class Phase { Intro, Loop, Outro, Switch };

    std::string_view FramesOfPhase(const SpriteAnim& animation) const;
    void EnterNextPhase();
    void FinishPass(const SpriteAnim& animation);
    void SwitchToQueued();

    std::optional<size_t> current;
    std::optional<size_t> queued;
    Phase phase = Phase::Intro;
    size_t position = 0;  // of the next letter in the phase
    int32_t ticksToWait = 0;
};

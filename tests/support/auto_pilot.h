#pragma once

#include <cstdint>
#include <set>

class SKObject;
class SKPlayer;
class TestGame;

// Flies a mission as a person with a keyboard would. It knows nothing of the missions: it goes for whatever the cockpit
// shows as the target, and jumps when the button is lit. It reads the scene, but acts only through the default keys.
class AutoPilot {
public:
    // It sees one frame in so many ticks and moves its fingers only then, which is about a person's reaction time.
    static constexpr int32_t ReactionTicks = 8;

    explicit AutoPilot(TestGame& game);

    // Takes one look, sets the keys, and lets ReactionTicks pass.
    void Fly();
    void ReleaseKeys();

private:
    // In world units from the cockpit: x to the right, y down and z ahead.
    struct Sighting {
        double x, y, z;

        double Distance() const;
        double OffCourse() const;
    };

    struct Axis {
        int32_t lowKey, highKey;
        int32_t heldTicks = 0;
    };

    const SKPlayer& Ship() const;
    Sighting Sight(const SKObject& object) const;
    const SKObject* ChooseDestination() const;
    Sighting AvoidObstacles(Sighting course, const SKObject& destination) const;
    int32_t ChooseBay(const SKObject& enemy) const;

    bool ShouldFlyStraight(const SKObject& destination);

    void Steer(Axis& axis, double angle);
    void WorkThrottle(const SKObject& destination);
    void WorkGuns();
    void SetKey(int32_t key, bool down);

    TestGame& game;
    Axis yaw, pitch;
    int32_t circlingTicks = 0;
    std::set<int32_t> heldKeys;
};

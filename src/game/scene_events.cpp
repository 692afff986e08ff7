/*
 * Holds the script callbacks that wait for a time, a place or a happening, and runs them.
 * Registration appends to one list with rising serial numbers, and the walks rely on that order.
 * Timers and positions are polled each tick and removed as they fire, while events that watch a
 * name or group stay registered after firing. What a callback returns through RunCallback may end
 * the mission.
 */
#include "game/scene.h"
#include "objects/player.h"
#include "plugins/script/clexec.h"

#include <algorithm>

namespace {

// Of the events that the callbacks of one tick register, so many may fire in that same tick. The rest wait for the
// next, or a timer that sets itself again for 0 ticks would stop the game.
constexpr uint64_t LongestEventChain = 1000;

bool Watches(const SceneEvent& event, SceneEventKind kind, std::string_view name)
{
    return event.kind == kind && event.name == name;
}

}  // namespace

void SKScene::AddEvent(SceneEvent event)
{
    // Numbers start at 1 and are never reused. Appending keeps the list sorted by serial and
    // erasing does not disturb it, which the binary search in WalkEvents needs.
    event.serial = ++LastSerial;
    Events.push_back(std::move(event));
}

void SKScene::AddTimeEvent(int32_t ticks, std::string_view callback)
{
    // Registered at tick 100 for 5 ticks, the event is due at tick 105.
    AddEvent({.kind = SceneEventKind::Time, .callback = std::string(callback), .dueTick = TickCount + ticks});
}

void SKScene::AddGroupDestroyedEvent(std::string_view group, std::string_view callback)
{
    AddNamedEvent(group, callback, SceneEventKind::GroupMemberDestroyed);
}

void SKScene::AddGroupPickedUpEvent(std::string_view group, std::string_view callback)
{
    AddNamedEvent(group, callback, SceneEventKind::GroupMemberPickedUp);
}

void SKScene::AddNamedEvent(std::string_view name, std::string_view callback, SceneEventKind kind)
{
    AddEvent({.kind = kind, .callback = std::string(callback), .name = std::string(name)});
}

void SKScene::AddPositionEvent(const Vec3L& point, Fixed radius, std::string_view callback)
{
    AddEvent(
        {.kind = SceneEventKind::PositionReached, .callback = std::string(callback), .point = point, .radius = radius});
}

void SKScene::SetUnHideCallback(std::string_view callback)
{
    UnHideEvent = callback;
}

void SKScene::SetAttackedCallback(SKObject* object, std::string_view callback)
{
    if (object)
        object->AttackedHandler = callback;
}

// Removes the events of every kind that carry this callback. The un-hide callback and the objects'
// attacked handlers are kept outside the list, so they survive this and ClearEvents.
void SKScene::RemoveEvents(std::string_view callback)
{
    std::erase_if(Events, [&](const SceneEvent& event) { return event.callback == callback; });
}

void SKScene::ClearEvents()
{
    Events.clear();
}

// Visits the events in the order of registration, those that the visits register included. The walk finds its place
// again by serial number, so a callback may remove any event without another being skipped.
template <typename Visit>
void SKScene::WalkEvents(Visit visit)
{
    auto next = Events.begin();
    while (next != Events.end()) {
        // Copied before the visit, which may erase the event or make the vector reallocate.
        const uint64_t serial = next->serial;
        visit(*next);
        // With serials 3, 5 and 8, suppose the visit to 5 removes 5 and 8 and registers 9: the
        // first serial above 5 is then 9, and the walk goes on there.
        next = std::partition_point(Events.begin(), Events.end(),
                                    [&](const SceneEvent& event) { return event.serial <= serial; });
    }
}

// The name is a copy because the callback may remove the event that holds it.
template <typename... Arguments>
void SKScene::RunCallback(std::string name, const Arguments&... arguments)
{
    if (!Machine)
        return;
    // A function that returns nothing leaves the result as it was; a later value replaces an
    // earlier one.
    if (const std::optional<VMValue> result = Machine->CallFunction(name, Stack, arguments...))
        ScriptResult = static_cast<MissionResult>(result->Word());
}

// A callback that registers itself again is told of the next such happening, not once more of this one.
template <typename Test, typename... Arguments>
bool SKScene::FireWatchers(Test watches, const Arguments&... arguments)
{
    // Suppose the last serial is 10 and event 4 registers its own callback again as 11. Event 11
    // is passed over because its callback has been told, but an event 12 with a new callback fires
    // if it matches. Events up to 10 all fire, even when they share a callback.
    const uint64_t lastBefore = LastSerial;
    std::vector<std::string> told;
    WalkEvents([&](const SceneEvent& event) {
        if (!watches(event) || (event.serial > lastBefore && std::ranges::count(told, event.callback) > 0))
            return;
        // Noted before the run, since the event may be gone afterwards.
        told.push_back(event.callback);
        RunCallback(event.callback, arguments...);
    });
    return !told.empty();
}

bool SKScene::IsDue(const SceneEvent& event) const
{
    // The distance must be less than the radius, so a player exactly on the edge has not arrived.
    // Without a player no position is reached.
    if (event.kind == SceneEventKind::PositionReached)
        return Player && (Player->Position - event.point).Length() < event.radius;
    return event.kind == SceneEventKind::Time && event.dueTick == TickCount;
}

void SKScene::FireDueEvents()
{
    // If the last serial is 40, new events up to 1040 may fire in this tick.
    const uint64_t lastAdmitted = LastSerial + LongestEventChain;
    WalkEvents([&](SceneEvent& event) {
        if (!IsDue(event))
            return;
        if (event.serial > lastAdmitted) {
            // Moves a timer to the next tick, as its due tick is tested for equality. A position
            // event ignores the field and is simply tested again.
            ++event.dueTick;
            return;
        }
        // The event is taken out before its callback runs, so it fires once and the callback can
        // freely register or remove events. The address gives its index in the vector.
        std::string callback = std::move(event.callback);
        Events.erase(Events.begin() + (&event - Events.data()));
        RunCallback(std::move(callback));
    });
}

void SKScene::FireDestroyedEvents(SKObject& object, Departure how)
{
    const auto watches = [&](const SceneEvent& event) {
        return Watches(event, SceneEventKind::ShipDestroyed, object.Name) ||
               Watches(event, SceneEventKind::GroupMemberDestroyed, object.Group);
    };
    FireWatchers(watches, ToResource(&object), how);
}

void SKScene::FirePickedUpEvents(SKObject& object)
{
    const auto watches = [&](const SceneEvent& event) {
        return Watches(event, SceneEventKind::ObjectPickedUp, object.Name) ||
               Watches(event, SceneEventKind::GroupMemberPickedUp, object.Group);
    };
    FireWatchers(watches, ToResource(&object), ToResource(&object));
}

void SKScene::FireDisabledEvents(SKObject& object)
{
    const auto watches = [&](const SceneEvent& event) {
        return Watches(event, SceneEventKind::ShipDisabled, object.Name);
    };
    // The flag is set only once a callback has fired, so an object disabled with nobody watching
    // can still be reported later.
    if (!object.DisabledFired)
        object.DisabledFired = FireWatchers(watches, ToResource(&object));
}

void SKScene::FireArrivedEvents(SKObject& object)
{
    const auto watches = [&](const SceneEvent& event) {
        return Watches(event, SceneEventKind::ShipArrived, object.Name);
    };
    FireWatchers(watches, ToResource(&object));
}

void SKScene::FirePlayerUnHide()
{
    // Emptied before the call, so that the callback can set a successor.
    if (UnHideEvent)
        RunCallback(*std::exchange(UnHideEvent, std::nullopt));
}

void SKScene::FireAttacked(SKObject* attacker, std::string callback)
{
    RunCallback(std::move(callback), ToResource(attacker));
}

void SKScene::FireJumpPressed()
{
    RunCallback("cb_HyperSpaceJumpPressed");
}

void SKScene::CallScript(std::string_view name)
{
    if (Machine)
        Machine->CallFunction(name, Stack);
}

std::optional<VMValue> SKScene::AskScript(std::string_view name, int32_t argument)
{
    return Machine ? Machine->CallFunction(name, Stack, argument) : std::nullopt;
}

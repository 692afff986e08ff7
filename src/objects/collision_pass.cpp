#include "objects/collision_pass.h"

#include "game/scene.h"
#include "objects/intersection.h"
#include "objects/player.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t MaxColliders = 200;
constexpr int32_t Window = 15;  // whole units on each axis beyond which no pair is tested
constexpr int32_t Slack = 3;    // whole units beyond their radii within which it is
constexpr Fixed SphereReach = ToFixed(10);
constexpr Fixed TicksAhead = ToFixed(15);
constexpr Impact PickupImpact{10000, HitKind::System};

bool IsSphere(const SKObject& object)
{
    return object.DrawMode != 0;
}

bool Touches(const SKObject& a, const SKObject& b)
{
    if (IsSphere(a) && IsSphere(b))
        return CollideSpheres(a, b, SphereReach);
    if (IsSphere(a))
        return CollideSphereMesh(b, a.Position, a.Radius / 2);
    return IsSphere(b) && CollideSphereMesh(a, b.Position, b.Radius / 2);
}

bool MindsObstacle(const SKObject& self, const SKObject& other)
{
    if (!self.AvoidsCollisions || !other.IsObstacle || (!IsSphere(self) && !IsSphere(other)))
        return false;
    return (other.Position - self.Position)
        .IsWithin(IsSphere(self) && IsSphere(other) ? SphereReach : 2 * other.Radius);
}

struct Sphere {
    Vec3L centre;
    Fixed radius;
};

// Where the object will soon be. The faster and clumsier it is, the more room it needs.
Sphere PredictedPosition(const SKObject& object)
{
    const Fixed room =
        IsSphere(object) ? ((24 - object.MaxDx) / 2 + 10) * object.Speed + FixedOne : 10 * object.Speed + ToFixed(1.6);
    return {object.Position + object.Velocity.Scaled(TicksAhead), FixedMul(object.Radius, room)};
}

// Points away from the obstacle, and grows with the square of the overlap to come.
std::optional<Vec3> CollisionPush(const SKObject& self, const SKObject& obstacle)
{
    constexpr Fixed ShortestDirection = 0x800;

    const Sphere own = PredictedPosition(self);
    const Sphere other = PredictedPosition(obstacle);
    Vec3 direction = Vec3::FromVec3L(other.centre - own.centre);
    const Fixed distance = direction.Length();
    const Fixed overlap = own.radius + other.radius - distance;
    if (overlap <= 0)
        return std::nullopt;

    if (distance > ShortestDirection)
        direction.Divide(distance);
    return (-direction).Scaled((overlap >> 8) * (overlap >> 8));
}

// An object that a script has deleted meanwhile hears nothing more.
void Tell(SKObject& object, const ObjectMessage& message)
{
    if (!object.IsDeleted())
        object.OnEvent(message);
}

void OfferPickup(SKObject& pickup, SKObject& other)
{
    if (!pickup.IsPickup || &other != pickup.Scene.Player)
        return;
    pickup.OnPickedUp(other);
    Tell(pickup, ObjectMessage::LaserHit(PickupImpact));
}

// Both damages are taken before either is dealt. One that a script deletes meanwhile stays whole until the tick is
// over, so it still deals its damage and is named in the other's event.
void Crash(SKObject& first, SKObject& second)
{
    const SKObject* owner = first.Owner.Get();
    const bool secondIsSpared = owner && owner->IsPlayer && !second.PlayerCanShootMe;

    first.OnAttacked(second.Owner.Get());
    if (!secondIsSpared && !second.IsDeleted())
        second.OnAttacked(first.Owner.Get());

    const ObjectMessage toFirst = ObjectMessage::Collision(second.GetCollisionDamage(), second);
    if (secondIsSpared) {
        Tell(first, toFirst);
        return;
    }
    const ObjectMessage toSecond = ObjectMessage::Collision(first.GetCollisionDamage(), first);
    Tell(first, toFirst);
    Tell(second, toSecond);
}

void ResolveTouch(SKObject& first, SKObject& second)
{
    if (first.IsPickup || second.IsPickup) {
        OfferPickup(first, second);
        OfferPickup(second, first);
    } else if (first.Owner != second.Handle && second.Owner != first.Handle && !first.NotCollide &&
               !second.NotCollide) {
        Crash(first, second);
    }
}

// What the coarse test needs of an object, packed for the walk over all pairs.
struct Collider {
    explicit Collider(SKObject& source)
        : object(&source), at(WholeUnits::Of(source.Position)), radius(source.Radius), isActive(source.IsActive),
          takesPart(source.IsCollide && !source.IsDeleted())
    {}

    bool IsCloseTo(const Collider& other) const
    {
        const int32_t limit = std::min(Window, FixedToInt(radius + other.radius) + Slack);
        const auto close = [limit](int32_t a, int32_t b) { return std::abs(int64_t{a} - b) <= limit; };
        return close(at.x, other.at.x) && close(at.y, other.at.y) && close(at.z, other.at.z);
    }

    SKObject* object;
    WholeUnits at;
    Fixed radius;
    bool isActive;
    bool takesPart;
};

// The objects keep their places for the whole pass, so that a pair meets once whatever the scripts create or delete.
class CollisionPass {
public:
    explicit CollisionPass(SKScene& scene)
    {
        for (SKObject& object : scene.Objects) {
            if (object.IsCollide && colliders.size() < MaxColliders)
                colliders.emplace_back(object);
        }
    }

    void Run()
    {
        for (const Collider& collider : colliders) {
            if (collider.isActive && collider.takesPart)
                MeetOthers(collider);
        }
    }

private:
    void MeetOthers(const Collider& first)
    {
        SKObject& self = *first.object;
        Vec3 pushes;
        bool touching = false;

        for (const Collider& second : colliders) {
            if (!first.IsCloseTo(second) || &second == &first || !second.takesPart)
                continue;

            SKObject& other = *second.object;
            touching = Touches(self, other);
            if (const std::optional<Vec3> push =
                    MindsObstacle(self, other) ? CollisionPush(self, other) : std::nullopt) {
                self.OnTouch(other);
                pushes += *push;
            }

            const bool alreadyMet = &second < &first && second.isActive;
            if (touching && !alreadyMet) {
                ResolveTouch(self, other);
                Refresh();
                if (!first.takesPart)
                    return;
            }
        }

        if (!touching && self.AvoidsCollisions)
            self.SetEvadePoint(pushes == Vec3{} ? nullptr : &pushes);
    }

    void Refresh()
    {
        for (Collider& collider : colliders)
            collider = Collider(*collider.object);
    }

    std::vector<Collider> colliders;
};

}  // namespace

void ResolveCollisions(SKScene& scene)
{
    CollisionPass(scene).Run();
}

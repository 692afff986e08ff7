#include "objects/laser_bolt.h"

#include "game/scene.h"
#include "objects/intersection.h"
#include "objects/skobject.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t Window = 5;        // whole units on each axis within which an object's centre must lie
constexpr Fixed Reach = ToFixed(3);  // of the hit test, from the tail

// No channel is masked: one of 16 or more in the property runs into its neighbour.
Pixel BeamColor(uint32_t laserColor)
{
    const uint32_t red = laserColor >> 24;
    const uint32_t green = laserColor >> 16 & 0xFF;
    const uint32_t blue = laserColor >> 8 & 0xFF;
    return static_cast<Pixel>((red << 11) + (std::max<uint32_t>(green * 2, 1) << 5) + blue);
}

}  // namespace

LaserBolt::LaserBolt(const SKObject& shooter, const Vec3L& position, const Vec3& direction, Fixed speed)
    : Scene(shooter.Scene), Shooter(shooter.Handle), Direction(direction),
      Step(direction.Scaled(speed)), Payload{shooter.LaserPower, shooter.LaserHitKind()}, Lifetime(shooter.LTTL)
{
    Position = position;
    EndA = -direction;
    EndB = direction;
    Color = BeamColor(shooter.LaserColor);
}

bool LaserBolt::Update(G3DScene& /*scene*/, G3DCamera* /*camera*/)
{
    if (HasHit)
        return !Finished;

    Position += Step;
    Collide();
    return ++Ticks != Lifetime;
}

void LaserBolt::Draw(G3DScene& scene, G3DCamera& camera)
{
    G3DLine::Draw(scene, camera);
    Finished = HasHit;
}

void LaserBolt::Collide()
{
    const WholeUnits at = WholeUnits::Of(Position);
    const std::vector<DepthEntry>& entries = Scene.DepthEntries;

    // The slab opens only at an object strictly inside it, but then runs up to its far edge.
    auto entry = std::ranges::upper_bound(entries, at.z - Window, {}, &DepthEntry::Z);
    if (entry == entries.end() || entry->Z - at.z >= Window)
        return;

    for (; entry != entries.end() && entry->Z - at.z <= Window; ++entry) {
        if (std::abs(entry->X - at.x) > Window || std::abs(entry->Y - at.y) > Window || entry->Object == Shooter)
            continue;

        SKObject* object = entry->Object.Get();
        if (const std::optional<Vec3> point = object ? HitPoint(*object) : std::nullopt) {
            Strike(*object, *point);
            return;
        }
    }
}

std::optional<Vec3> LaserBolt::HitPoint(const SKObject& object) const
{
    const Vec3L tail = Position + EndA;
    if (object.CollisionShape == HitShape::Sphere) {
        // The bounding sphere is far larger than the hull, so the flash is drawn in towards the centre.
        if (const std::optional<Vec3> point = RaySphereHit(object, tail, Direction, Reach))
            return point->Quotient(ToFixed(3)).ToObjectSpace(object.Orientation);
    } else if (object.CollisionShape == HitShape::Mesh && Ticks % 2 != 0) {
        return SegmentMeshHit(object, tail, Position + EndB, Reach);
    }
    return std::nullopt;
}

void LaserBolt::Strike(SKObject& object, const Vec3& point)
{
    HasHit = true;
    ++LaserHitCount;

    SKObject* shooter = Shooter.Get();
    const bool forgiven = !object.PlayerCanShootMe && shooter && shooter->IsPlayer;
    if (Payload.Kind == HitKind::Hull && !forgiven)
        object.OnAttacked(shooter);
    if (!object.IsDeleted())
        object.OnEvent(ObjectMessage::LaserHit(Payload, point, Shooter.Get()));
}

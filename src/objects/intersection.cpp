/*
 * Answers whether spheres, rays and segments meet an object's bounding sphere or its collision
 * mesh. Each test starts with a cheap rejection by distance or box and goes on to exact arithmetic
 * only for what is left. The mesh tests work in the object's own axes and read collisionFaces, so
 * PrepareCollisionMesh must have run for a model before its faces can be hit. Entry i of that
 * buffer belongs to entry i of the model's faces.
 */
#include "objects/intersection.h"

#include "objects/skobject.h"
#include "render3d/maths/vec3d.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

namespace {

constexpr Fixed GrazeTolerance = ToFixed(0.1);  // of an edge's length, by which a bolt may miss a face
constexpr Fixed ShallowestCrossing = 0x800;     // a segment that approaches a face by less runs along it

// Stores the edges from p0 and their dot products, so that FaceContains need not work them out for
// each point. The denominator is zero for a face without area.
CollisionFace MakeCollisionFace(const Vec3& p0, const Vec3& p1, const Vec3& p2)
{
    CollisionFace face;
    face.edge1 = p2 - p0;
    face.edge2 = p1 - p0;
    face.normal = (-Vec3D::Cross(Vec3D::FromVec3(face.edge1), Vec3D::FromVec3(face.edge2)).Normalize()).ToVec3();
    face.d11 = FixedDot(face.edge1, face.edge1);
    face.d12 = FixedDot(face.edge1, face.edge2);
    face.d22 = FixedDot(face.edge2, face.edge2);
    face.denominator = FixedMul(face.d12, face.d12) - FixedMul(face.d11, face.d22);
    return face;
}

// For a point in the face's plane, given relative to its first corner.
bool FaceContains(const CollisionFace& face, const Vec3& point, Fixed tolerance)
{
    if (face.denominator == 0)
        return false;

    const Fixed along1 = FixedDot(point, face.edge1);
    const Fixed along2 = FixedDot(point, face.edge2);
    // Solves point = u * edge1 + v * edge2. For edges (2,0,0) and (0,2,0) and the point (1,0.5,0),
    // the denominator is -16, u is -8 / -16 = 0.5 and v is -4 / -16 = 0.25; neither is negative
    // and their sum is at most 1, so the point is inside.
    const int64_t u = int64_t{FixedMul(along2, face.d12) - FixedMul(along1, face.d22)} * FixedOne / face.denominator;
    const int64_t v = int64_t{FixedMul(along1, face.d12) - FixedMul(along2, face.d11)} * FixedOne / face.denominator;
    return u >= -tolerance && u <= FixedOne + tolerance && v >= -tolerance && u + v <= FixedOne + tolerance;
}

bool IsNearBox(const G3DModel& model, const Vec3& point, Fixed margin)
{
    const auto within = [margin](Fixed value, Fixed low, Fixed high) {
        return value >= low - margin && value <= high + margin;
    };
    return within(point.x, model.boxMin.x, model.boxMax.x) && within(point.y, model.boxMin.y, model.boxMax.y) &&
           within(point.z, model.boxMin.z, model.boxMax.z);
}

bool SphereTouchesFace(const CollisionFace& face, const Vec3& centre, Fixed radius)
{
    // The centre is relative to the face's first corner, so this is its distance from the plane
    // with the sign turned. Moving the centre along the normal by it gives the nearest point of
    // the plane, which must lie within the face.
    const Fixed height = -FixedDot(face.normal, centre);
    return std::abs(height) <= radius && FaceContains(face, centre + face.normal.Scaled(height), 0);
}

// The share of the segment that lies before the face's plane, if it gets there.
std::optional<Fixed> CrossPlane(const CollisionFace& face, const Vec3& corner, const Vec3& start, const Vec3& span)
{
    const Fixed gap = FixedDot(face.normal, corner) - FixedDot(face.normal, start);
    const Fixed approach = FixedDot(face.normal, span);
    // Rejects a plane that is nearly parallel, behind the start or beyond the end, and so also
    // keeps the divisor from being zero. A gap of -2 and an approach of -8 pass, and give a share
    // of 0.25; the face may be crossed from either side.
    if (std::abs(approach) < ShallowestCrossing || int64_t{gap} * approach < 0 || std::abs(gap) > std::abs(approach))
        return std::nullopt;
    return FixedDiv(gap, approach);
}

}  // namespace

void PrepareCollisionMesh(G3DModel& model)
{
    // Makes repeated calls for a shared model cheap.
    if (!model.collisionFaces.empty())
        return;

    model.collisionFaces = Buffer<CollisionFace>(model.faces.size());
    std::ranges::transform(model.faces, model.collisionFaces.begin(), [&model](const G3DFace& face) {
        return MakeCollisionFace(model.vertices[face.vertices[0]], model.vertices[face.vertices[1]],
                                 model.vertices[face.vertices[2]]);
    });
}

bool CollideSpheres(const SKObject& a, const SKObject& b, Fixed reach)
{
    const Vec3L offset = b.Position - a.Position;
    const Fixed touching = (a.Radius + b.Radius) >> 1;
    // Radii of 4 and 6 touch when the centres are less than 5 apart. The reach is tested first, so
    // that only a near offset is narrowed to a Vec3.
    return offset.IsWithin(reach) && Vec3::FromVec3L(offset).LengthSquared() < FixedMul(touching, touching);
}

bool CollideSphereMesh(const SKObject& object, const Vec3L& centre, Fixed radius)
{
    const G3DModel* model = object.GetCollisionModel();
    const Vec3L offset = centre - object.Position;
    if (!model || !offset.IsWithin(object.Radius))
        return false;

    const Vec3 local = Vec3::FromVec3L(offset).ToObjectSpace(object.Orientation);
    if (!IsNearBox(*model, local, radius))
        return false;

    // The model must have no more than MaxModelVertices vertices, as the index below is not
    // checked.
    std::bitset<MaxModelVertices> isNear;
    for (size_t vertex = 0; vertex < model->vertices.size(); ++vertex) {
        const Fixed distanceSquared = (model->vertices[vertex] - local).LengthSquared();
        // Dropping 8 bits from each factor gives the square in fixed point without a 64-bit
        // product: a radius of 2 is 131072, which becomes 512, and 512 * 512 = 262144 is 4.
        if (distanceSquared < (radius >> 8) * (radius >> 8))
            return true;
        // MaxFaceSize is compared with a squared distance, so it is a square too. Faces without a
        // corner this near are skipped below.
        isNear[vertex] = distanceSquared < object.MaxFaceSize;
    }

    for (size_t index = 0; index < model->collisionFaces.size(); ++index) {
        const auto& corners = model->faces[index].vertices;
        if ((isNear[corners[0]] || isNear[corners[1]] || isNear[corners[2]]) &&
            SphereTouchesFace(model->collisionFaces[index], local - model->vertices[corners[0]], radius))
            return true;
    }
    return false;
}

std::optional<Vec3> RaySphereHit(const SKObject& object, const Vec3L& origin, const Vec3& direction, Fixed length)
{
    const Vec3 toCentre = Vec3::FromVec3L(object.Position - origin);
    if (!Vec3L::FromVec3(toCentre).IsWithin(length))
        return std::nullopt;

    // How far along the ray its point nearest to the centre lies. This holds only for a direction
    // of unit length.
    const Fixed closest = FixedDot(toCentre, direction);
    if (closest < 0 || closest > length)
        return std::nullopt;

    const int64_t missSquared = int64_t{FixedDot(toCentre, toCentre)} - FixedMul(closest, closest);
    const int64_t halfChordSquared = (int64_t{object.Radius} * object.Radius >> FixedShift) - missSquared;
    if (halfChordSquared < 0)
        return std::nullopt;
    // Steps back from the nearest point by half the chord. With the centre 5 ahead and 3 to the
    // side and a radius of 5, the squared miss is 34 - 25 = 9, half the chord is 4, and the ray
    // enters at 1. A ray that starts inside the sphere gets a point behind its start.
    return direction.Scaled(closest - FixedSqrt64(halfChordSquared)) - toCentre;
}

std::optional<Vec3> SegmentMeshHit(const SKObject& object, const Vec3L& start, const Vec3L& end, Fixed length)
{
    const G3DModel* model = object.GetCollisionModel();
    if (!model)
        return std::nullopt;

    Vec3 from = Vec3::FromVec3L(start - object.Position);
    Vec3 to = Vec3::FromVec3L(end - object.Position);
    // Taken before the ends are turned, because ToObjectSpace changes them in place and the middle
    // would otherwise be turned twice.
    const Vec3 middle = (from + to).ShiftRight(1).ToObjectSpace(object.Orientation);
    from.ToObjectSpace(object.Orientation);
    to.ToObjectSpace(object.Orientation);

    const Fixed margin = length / 6;
    if (!IsNearBox(*model, to, margin) && !IsNearBox(*model, middle, margin) && !IsNearBox(*model, from, margin))
        return std::nullopt;

    const Vec3 span = to - from;
    std::optional<Vec3> hit;
    Fixed nearest = INT32_MAX;
    for (size_t index = 0; index < model->collisionFaces.size(); ++index) {
        const CollisionFace& face = model->collisionFaces[index];
        const Vec3& corner = model->vertices[model->faces[index].vertices[0]];
        const std::optional<Fixed> share = CrossPlane(face, corner, from, span);
        // A crossing no nearer than the best so far cannot win, which saves the costlier test
        // below.
        if (!share || *share >= nearest)
            continue;

        const Vec3 point = from + span.Scaled(*share);
        if (FaceContains(face, point - corner, GrazeTolerance)) {
            // Updated only once the point proves to be inside the face, since a nearer plane may
            // be crossed outside its face and must not hide a real hit.
            nearest = *share;
            hit = point;
        }
    }
    return hit;
}

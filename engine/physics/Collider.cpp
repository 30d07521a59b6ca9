/*
 * Turns each collider's fields into a Bullet shape and keeps a Volume informed about it. Enabling
 * creates the volume once and enters it; disabling only makes it leave, so it is there for the
 * next time. Setters and moves merely mark the volume, and WorldBounds flushes the simulation
 * before it reads a box. The Build methods clamp or replace degenerate input so that they return a
 * usable shape.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Fields.h"
#include "engine/physics/detail/Mover.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Volume.h"

namespace wb::physics {
namespace {

using detail::Geometry;
using detail::ToBullet;

constexpr float kThinnest = 0.001f;  // m; Bullet cannot work with a shape of no size
// Bullet pads a hull by its margin, so others touch it about this far outside its points.
constexpr float kConvexMargin = 0.01f;

Geometry Solid(std::unique_ptr<btCollisionShape> shape) {
    Geometry geometry;
    geometry.shape = std::move(shape);
    return geometry;
}

// Stands in for a shape that was given too few points.
Geometry Speck() {
    return Solid(std::make_unique<btSphereShape>(kThinnest));
}

void AddTriangle(Geometry& sheet, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Normalized(glm::cross(b - a, c - a));
    // A triangle without area, as when two corners coincide, has no normal. Skipping it in both
    // lists keeps each normal at the index of its triangle.
    if (normal == Vec3{}) return;
    sheet.triangles->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    sheet.faceNormals.push_back(ToBullet(normal));
}

}  // namespace

WB_REGISTER_COMPONENT(BoxCollider);
WB_REGISTER_COMPONENT(SphereCollider);
WB_REGISTER_COMPONENT(CapsuleCollider);
WB_REGISTER_COMPONENT(ConvexCollider);
WB_REGISTER_COMPONENT(SheetCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

Body* Collider::AttachedBody() const {
    return Owner().GetInParents<Body>();
}

Bounds Collider::WorldBounds() const {
    const detail::Volume* volume = detail::Volume::Of(*this);
    if (!volume) return {Owner().Position(), Owner().Position()};
    detail::Simulation::Current().Flush();
    return {detail::FromBullet(volume->Box().Mins()), detail::FromBullet(volume->Box().Maxs())};
}

void Collider::Configure(Fields& field) {
    field("center", mCenter);
    field("trigger", mIsTrigger);
    field("friction", mFriction);
}

void Collider::Reshape() {
    if (mVolume) mVolume->MarkReshaped();
}

void Collider::OnEnabled() {
    if (!mVolume) mVolume = std::make_unique<detail::Volume>(*this);
    mVolume->Enter();
}

void Collider::OnDisabled() {
    mVolume->Leave();
}

void Collider::OnMoved() {
    if (mVolume) mVolume->MarkMoved();
}

void BoxCollider::Configure(Fields& field) {
    Collider::Configure(field);
    field("size", mSize);
}

Geometry BoxCollider::Build(Vec3 scale) const {
    // Bullet takes half extents: a size of (4, 0, 2) at scale 1 becomes (2, 0.001, 1). A negative
    // size counts as positive.
    return Solid(std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(mSize) * scale * 0.5f, kThinnest))));
}

void SphereCollider::Configure(Fields& field) {
    Collider::Configure(field);
    field("radius", mRadius);
}

Geometry SphereCollider::Build(Vec3 scale) const {
    // It stays a sphere under uneven scale by taking the largest: radius 0.5 at scale (1, 3, 2)
    // gives 1.5.
    return Solid(std::make_unique<btSphereShape>(std::max(mRadius * std::max({scale.x, scale.y, scale.z}), kThinnest)));
}

void CapsuleCollider::Configure(Fields& field) {
    Collider::Configure(field);
    field("radius", mRadius);
    field("height", mHeight);
    field("axis", mAxis, {"x", "y", "z"});
}

Geometry CapsuleCollider::Build(Vec3 scale) const {
    const int along = static_cast<int>(mAxis);
    const float radius = std::max(mRadius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), kThinnest);
    // Bullet's height leaves out the round ends: radius 0.5 and height 2 leave a shaft of 1. A
    // height below twice the radius gives a shaft of 0, hence a sphere that is taller than asked.
    const float shaft = std::max(mHeight * scale[along] - 2 * radius, 0.0f);
    if (mAxis == Axis::X) return Solid(std::make_unique<btCapsuleShapeX>(radius, shaft));
    if (mAxis == Axis::Z) return Solid(std::make_unique<btCapsuleShapeZ>(radius, shaft));
    return Solid(std::make_unique<btCapsuleShape>(radius, shaft));
}

void ConvexCollider::Configure(Fields& field) {
    Collider::Configure(field);
    field("points", mPoints);
}

Geometry ConvexCollider::Build(Vec3 scale) const {
    if (mPoints.empty()) return Speck();
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kConvexMargin);
    for (const Vec3& point : mPoints) hull->addPoint(ToBullet(point * scale));
    return Solid(std::move(hull));
}

void SheetCollider::Configure(Fields& field) {
    Collider::Configure(field);
    field("edge", mEdge);
    field("otherEdge", mOtherEdge);
}

Geometry SheetCollider::Build(Vec3 scale) const {
    Geometry sheet;
    sheet.triangles = std::make_unique<btTriangleMesh>();
    // Each step closes one quad with two triangles of the same winding, so 3 points on each edge
    // make 4 triangles. Surplus points on the longer edge are ignored, and fewer than two on
    // either make no triangle.
    for (std::size_t i = 1; i < std::min(mEdge.size(), mOtherEdge.size()); ++i) {
        AddTriangle(sheet, mEdge[i - 1] * scale, mOtherEdge[i - 1] * scale, mEdge[i] * scale);
        AddTriangle(sheet, mEdge[i] * scale, mOtherEdge[i - 1] * scale, mOtherEdge[i] * scale);
    }
    if (sheet.faceNormals.empty()) return Speck();
    // The shape only points to the triangles, so the geometry has to keep both alive together.
    sheet.shape = std::make_unique<btBvhTriangleMeshShape>(sheet.triangles.get(), /*useQuantizedAabbCompression*/ true);
    return sheet;
}

}  // namespace wb::physics

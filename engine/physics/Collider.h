#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wb::physics {

class Body;

namespace detail {
struct Geometry;
class Volume;
}  // namespace detail

/// A shape that casts can hit and bodies can touch, on its object's layer, scaled with its object.
/// It belongs to the nearest `Body` on its object or above; without one it is scenery, which is cheap to move, hide
/// and show. Every kind takes these template fields:
///     "center": [0, 0, 0], "trigger": false, "friction": 0.6
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger stops nothing and reports what is in it (see ContactListener.h).
    bool IsTrigger() const { return mIsTrigger; }
    void SetTrigger(bool isTrigger) { Change(mIsTrigger, isTrigger); }

    /// In its object's space.
    Vec3 Center() const { return mCenter; }
    void SetCenter(Vec3 center) { Change(mCenter, center); }

    /// Of two colliders that touch, the lower value counts.
    float Friction() const { return mFriction; }
    void SetFriction(float friction) { mFriction = friction; }

    Body* AttachedBody() const;

    /// In world space; an empty box at the object's position while it is not running.
    Bounds WorldBounds() const;

    void Configure(Fields& field) override;

protected:
    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        Reshape();
    }

private:
    friend class detail::Volume;

    /// `scale` is positive on every axis.
    virtual detail::Geometry Build(Vec3 scale) const = 0;
    void Reshape();

    void OnEnabled() final;
    void OnDisabled() final;
    void OnMoved() final;

    Vec3 mCenter;
    float mFriction = 0.6f;
    bool mIsTrigger = false;
    std::unique_ptr<detail::Volume> mVolume;
};

///     { "type": "BoxCollider", "size": [1, 1, 1] }
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}) : mSize(size) {}

    void Configure(Fields& field) override;

private:
    detail::Geometry Build(Vec3 scale) const override;

    Vec3 mSize;
};

///     { "type": "SphereCollider", "radius": 0.5 }
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : mRadius(radius) {}

    void Configure(Fields& field) override;

private:
    detail::Geometry Build(Vec3 scale) const override;

    float mRadius;
};

enum class Axis { X, Y, Z };

///     { "type": "CapsuleCollider", "radius": 0.5, "height": 2, "axis": "y" }
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Axis axis = Axis::Y)
        : mRadius(radius), mHeight(height), mAxis(axis) {}

    void Configure(Fields& field) override;

private:
    detail::Geometry Build(Vec3 scale) const override;

    float mRadius;
    float mHeight;  // from tip to tip
    Axis mAxis;
};

/// The smallest convex solid around some points, such as the six corners of a wedge.
///     { "type": "ConvexCollider", "points": [[0, 0, 0], ...] }
class ConvexCollider final : public Collider {
public:
    explicit ConvexCollider(std::vector<Vec3> points = {}) : mPoints(std::move(points)) {}

    void Configure(Fields& field) override;

private:
    detail::Geometry Build(Vec3 scale) const override;

    std::vector<Vec3> mPoints;
};

/// A smooth, two-sided sheet between two edges of equally many points, such as the foot and the top of a curved wall
/// or the two banks of a sloping river. Bodies slide over its joints, and on to the next sheet, without catching.
/// Always solid scenery: it belongs to no body, and triggers do not notice it.
///     { "type": "SheetCollider", "edge": [[0, 0, 0], ...], "otherEdge": [[0, 5, 0], ...] }
class SheetCollider final : public Collider {
public:
    SheetCollider() = default;
    SheetCollider(std::vector<Vec3> edge, std::vector<Vec3> otherEdge)
        : mEdge(std::move(edge)), mOtherEdge(std::move(otherEdge)) {}

    void Configure(Fields& field) override;

private:
    detail::Geometry Build(Vec3 scale) const override;

    std::vector<Vec3> mEdge;
    std::vector<Vec3> mOtherEdge;
};

}  // namespace wb::physics

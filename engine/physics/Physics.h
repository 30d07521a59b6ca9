#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

/// The run's one physical world. It starts with the first collider or body and steps with the main loop.
namespace wb::physics {

class Collider;

inline const Vec3 kGravity{0, -9.81f, 0};

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// A length for casts that have no limit.
inline constexpr float kUnlimited = 10000;

struct Hit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The nearest collider on the way, triggers included. One that holds the starting point is not hit.
std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers = kAllLayers);
std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask layers = kAllLayers);

/// The same for a capsule around the line from `a` to `b`. A solid shape or trigger that it overlaps from the start
/// is hit at distance 0.
std::optional<Hit> CastCapsule(Vec3 a, Vec3 b, float radius, Vec3 direction, float length,
                               LayerMask layers = kAllLayers);

/// Whether colliders on two layers touch and trigger each other; at first all do. Casts are not affected.
void SetLayersCollide(int layer, int otherLayer, bool collide);

/// The two pass through each other until one of them is disabled or deactivated, as when it returns to its pool.
void IgnorePair(Collider& one, Collider& other);

}  // namespace wb::physics

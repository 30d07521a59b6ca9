#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

/// Bullet's algebra does not depend on handedness, so values cross unchanged.
namespace wb::physics::detail {

struct Pose {
    Vec3 position;
    Quat rotation;

    bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// The box around `box` on its way along `travel`.
inline btDbvtVolume Swept(btDbvtVolume box, const btVector3& travel) {
    box.SignedExpand(travel);
    return box;
}

}  // namespace wb::physics::detail

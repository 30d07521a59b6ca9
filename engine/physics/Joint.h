#pragma once

#include <array>
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wb::physics {

class Body;

namespace detail {
class Link;
}

enum class Freedom { Locked, Limited, Free };

/// Pulls a joint toward its target rotation.
struct Drive {
    float spring = 0;  // N·m a radian
    float damper = 0;  // N·m a radian a second
    float maxForce = std::numeric_limits<float>::max();
};

/// Ties the `Body` on its object to another one, at its object's origin. The two do not collide.
///
/// The joint's frame has `axis` as x and `secondaryAxis` as y. Its rest pose is the one that the two objects have when
/// the connected body is set. Limits and the target describe the connected body as this one sees it: a joint at +30°
/// about x has turned its own object by -30°.
///
/// In a template it is a ball joint, locked in place and limited about each axis:
///     { "type": "Joint", "connectedBody": "..", "axis": [1, 0, 0], "secondaryAxis": [0, 1, 0],
///       "xMin": -20, "xMax": 70, "yMax": 30, "zMax": 10, "spring": 0, "damper": 0 }
class Joint final : public Component {
public:
    struct Settings {
        /// In its object's space.
        Vec3 axis = kRight;
        Vec3 secondaryAxis = kUp;

        /// Along and about the frame's x, y and z.
        std::array<Freedom, 3> linear{Freedom::Locked, Freedom::Locked, Freedom::Locked};
        std::array<Freedom, 3> angular{Freedom::Limited, Freedom::Limited, Freedom::Limited};
        float linearLimit = 0;  // metres each way

        /// Degrees; y and z reach equally far each way, y less than 90.
        float xMin = 0;
        float xMax = 0;
        float yMax = 0;
        float zMax = 0;

        /// In the joint's frame.
        Quat targetRotation;

        /// `wholeDrive` works on all three axes, in place of the other two.
        bool usesWholeDrive = true;
        Drive wholeDrive;
        Drive xDrive;
        Drive yzDrive;
    };

    Joint();
    ~Joint() override;

    /// Read anew in every step, so change them at any time.
    Settings& Setup() { return mSettings; }
    const Settings& Setup() const { return mSettings; }

    /// Without one the joint does nothing.
    Body* ConnectedBody() const { return mConnectedBody; }
    void SetConnectedBody(Body* body);

    void Configure(Fields& field) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Settings mSettings;
    Handle<Body> mConnectedBody;
    std::unique_ptr<detail::Link> mLink;
};

}  // namespace wb::physics

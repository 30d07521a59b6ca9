#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wb::anim {

enum class ParameterId : std::size_t {};

ParameterId Parameter(std::string_view name);

/// Bends a skeleton by named parameters. Each pose is a set of turns and shifts from the bones' rest poses; it is
/// applied in the measure that its parameter has gone from 0 to `at`, and the poses add up. A bool is 0 or 1.
///
///     { "type": "Poser", "poses": [
///         { "parameter": "direction", "at": -1, "rate": 8,
///           "bones": [ { "bone": "Pelvis/Spine", "turn": [0, 0, 15], "shift": [-0.1, 0, 0] } ] } ] }
///
/// `rate` is how quickly, per second, the pose follows its parameter. Disabled, it leaves the bones alone.
class Poser : public Component {
public:
    void Configure(Fields& field) override;

    void SetFloat(ParameterId parameter, float value);
    void SetBool(ParameterId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }

    /// Puts every parameter to 0 and every bone at rest, at once.
    void Rest();

private:
    struct Bend {
        void Configure(Fields& field);

        Handle<Object> bone;
        Vec3 turn;
        Vec3 shift;
        std::size_t restIndex = 0;
    };

    struct Pose {
        void Configure(Fields& field);

        std::string parameter;
        float at = 1;
        float rate = 10;
        std::vector<Bend> bends;
        float goal = 0;
        float weight = 0;
    };

    struct RestPose {
        Handle<Object> bone;
        Vec3 position;
        Quat rotation;
        Vec3 turn, shift;  // this frame's sums
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate();

    std::vector<Pose> mPoses;
    std::vector<RestPose> mRest;
};

}  // namespace wb::anim

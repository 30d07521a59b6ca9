#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Curve.h"
#include "game/ragdoll/parts/BodyPart.h"

namespace wb::game {

/// Degrees: low and high about the primary axis, and each way about the other two.
struct JointLimits {
    float xMin = 0, xMax = 0, yMax = 0, zMax = 0;

    void ApplyTo(BodyPart& part) const;
    bool operator==(const JointLimits&) const = default;
};

/// The limits of a whole run of joints, and how they are shared out.
struct AngularLimitDistribution : JointLimits {
    /// From a joint's share of the run's length to its share of the limits.
    anim::Curve curve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};

    JointLimits Evaluate(float t) const;
    void Configure(Fields& field);
};

/// A run of body parts of any length, such as a spine or a neck.
struct BodyPartChain {
    using Entries = std::vector<Handle<BodyPart>>;

    BodyPartChain() = default;

    /// Throws `std::out_of_range` without parts, and `std::invalid_argument`, naming it, for anything that is missing.
    BodyPartChain(Entries chainParts, BodyPart* terminal, std::optional<AngularLimitDistribution> distribution);

    static BodyPartChain GetDefaultSpineChain();
    static BodyPartChain GetDefaultNeckChain() { return {}; }

    void Configure(Fields& field);

    int Count() const { return static_cast<int>(parts.size()); }
    BodyPart* lastPart() const { return parts.at(parts.size() - 1); }
    bool isValid() const;

    /// From bone to bone, and on to the terminal part.
    float length() const;

    /// With an offset of 1, how far along the run each part ends, 0 to 1.
    std::vector<float> GetChainParameterValues(float parameterOffset) const;
    void ApplyAngularLimitsToJointChain() const;

    /// Adds to each part's mass by its length.
    void DistributeMassToChainParts(float mass) const;

    BodyPart::Parts EnableRagdoll(EnableRagdollMode ragdollMode = EnableRagdollMode::Duplicate) const;
    /// The resistance takes no default: a call without arguments means the form above.
    [[deprecated("Specify resistance and max force on body parts themselves.")]] BodyPart::Parts EnableRagdoll(
        float resistance, float maxForce = BodyPart::defaultMaxForce,
        EnableRagdollMode ragdollMode = EnableRagdollMode::Duplicate) const;

    Entries parts;                   // the lower end first; may hold empty entries while it is being filled
    Handle<BodyPart> terminalJoint;  // the part just beyond the last
    std::optional<AngularLimitDistribution> angularLimitDistribution;

private:
    float SegmentLength(int index) const;

    /// A run without length is shared equally.
    float Share(int index) const;
};

}  // namespace wb::game

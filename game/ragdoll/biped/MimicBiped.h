#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/ragdoll/biped/Biped.h"
#include "game/ragdoll/parts/MimicBodyPart.h"

namespace wb::game {

/// Makes the biped on its object follow another one, slot by slot, after every frame's animation.
class MimicBiped : public Component {
public:
    struct MismatchException : std::runtime_error {
        explicit MismatchException(const std::vector<std::string>& problems);
    };

    void Configure(Fields& field) override;

    Biped& biped() const { return Owner().GetOrAdd<Biped>(); }
    Biped* target() const { return m_target; }

    /// Throws `MismatchException`, and keeps the old target, when the two bodies do not fit.
    void setTarget(Biped* target);
    bool isTargetValid() const { return GetProblems().empty(); }
    std::vector<std::string> GetProblems() const { return ProblemsOf(m_target); }

    float blendWeight() const { return m_blendWeight; }
    void setBlendWeight(float weight);
    MimicTransformationMode pelvisTransformationMode() const { return m_pelvisTransformationMode; }
    void setPelvisTransformationMode(MimicTransformationMode mode);
    void CopySettingsFrom(const MimicBiped& other);

private:
    void OnCreated() override { CopySettingsFrom(*this); }
    void OnStart() override { OnAfterFrame(); }
    void OnAfterFrame() override;
    std::vector<std::string> ProblemsOf(const Biped* target) const;

    Handle<Biped> m_target;
    float m_blendWeight = 1;
    MimicTransformationMode m_pelvisTransformationMode = MimicTransformationMode::WorldPositionAndRotation;
};

}  // namespace wb::game

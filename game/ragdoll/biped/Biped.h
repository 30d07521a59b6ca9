#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "game/ragdoll/biped/BipedNamingConvention.h"
#include "game/ragdoll/biped/BipedSlots.h"

namespace wb::game {

class MimicBiped;

enum class DisableRagdollMode {
    Normal = 0,
    Kill = 1,  ///< With nothing to switch off, destroys the separate ragdoll that was used last.
};

enum class LyingOrientation { Supine = 0, Prone = 1 };

struct GetUpAnimation {
    enum class RootLocation { Feet = 0, Pelvis = 1 };

    std::string name;
    std::shared_ptr<const anim::Clip> clip;
    RootLocation rootStartLocation = RootLocation::Feet;  // the character's root is put on the ground below this
    float energyLevel = 1;                                // the least with which it is chosen

    /// A template cannot name a clip: it is given at run time, and copied with the biped.
    void Configure(Fields& field);
};

/// A human-shaped character for the ragdoll kit, on the character's root:
///     biped.FindBodyPartsUsingNamingConvention(DCCApplication::Maya);
///     biped.Characterize(AxisAlignmentMode::Cardinal);
///     biped.EnableRagdoll();   ...   biped.GetUp("Idle");
class Biped : public Component, public BipedSlots {
public:
    struct DefinitionException : std::runtime_error {
        explicit DefinitionException(const Biped& biped);
    };

    static constexpr std::string_view tempPoseClipName = "Temporary Ragdoll Pose";

    void Configure(Fields& field) override;

    /// In slot order, without what is missing.
    BodyPart::Parts allParts() const;

    /// Only toes, collars and the neck may be missing.
    bool satisfiesMinimumDefinition() const;
    bool isCharacterized() const;
    bool satisfiesGetUpRequirements() const;
    MimicBiped& mimic();

    // Finding the bones.

    /// Keeps the convention when no bone is named like any tool's pelvis.
    void AutoDetectNamingConvention();
    void FindBodyPartsUsingNamingConvention(BipedNamingConvention::DCCApplication fromApplication);

    // Giving every part its settings, from the rest pose.

    /// Throws `DefinitionException`, before it changes anything, without the minimum definition.
    void Characterize(AxisAlignmentMode symmetryAlignmentMode);
    void DistributeMass();

    /// Of its jointed meshes, else of its rigid ones, counted from its origin.
    float GetHeightEstimate() const;

    // Falling and getting up.

    /// The biped that is simulated for this one.
    Biped* ragdoll() const { return m_ragdoll; }
    bool isRagdoll() const { return m_ragdoll != nullptr; }

    /// Stops a get-up that is under way.
    void EnableRagdoll() { EnableRagdoll(0, 0, false); }
    [[deprecated("Specify resistance and max force on body parts themselves.")]] void EnableRagdoll(float resistance,
                                                                                                    float maxForce) {
        EnableRagdoll(resistance, maxForce, true);
    }

    /// The bones stay as they fell.
    void DisableRagdoll(RemoveRagdollMode removeMode, DisableRagdollMode disableMode);

    /// Puts away the simulated copy of `m_ragdollHierarchy`, or without one the joints, and disables the biped.
    void DisableRagdoll(DisableRagdollMode disableMode);
    void SetRagdollPhysicalProperties(float resistance, float maxForce);

    /// Back to the pose in which the ragdoll was switched on.
    void RestorePoseToSnapshot();

    /// Rises with a clip for the side it lies on, and then fades to `nextAnimation` unless that is empty.
    void GetUp(const std::string& nextAnimation) { GetUp(1, nextAnimation); }
    void GetUp(float crossFadeTime, const std::string& nextAnimation);
    Routine GetUp(float crossFadeTime, float energyLevel, std::string nextAnimation);
    LyingOrientation GetCharacterLyingOrientation() const;
    Vec3 GetCharacterPelvisForwardDirection() const;

    /// Gives the animation component each get-up clip that it lacks, under the clip's own name.
    void AddGetupAnimationsToAnimationComponentIfNecessary();

    // A second biped on bare copies of the bones. The copies begin at the pelvis.

    Biped& SetUpBipedOnDuplicateHierarchy(const Hierarchy& sourceHierarchy, const Hierarchy& duplicateHierarchy) const;
    static void SetUpDuplicatePose(const Hierarchy& sourceHierarchy, const Hierarchy& duplicateHierarchy);

    std::optional<BipedNamingConvention> namingConvention;
    float mass = 80;  // kg
    bool autoDistributeMass = true;
    bool addCollidersOnStart = true;
    bool m_AlreadyCreatedRagdoll = false;  // skips the set-up before the first frame
    Handle<anim::ClipPlayer> anim;
    physics::LayerMask walkableSurfaces = physics::MaskOf(0);
    float getUpRaycastHeightOffset = 0.1f;
    std::vector<GetUpAnimation> proneGetUpAnimations;
    std::vector<GetUpAnimation> supineGetUpAnimations;
    std::vector<Handle<Object>> m_ragdollHierarchy;  // the bones of a simulated copy, its root first

private:
    void OnStart() override;
    void OnDestroyed() override;

    void EnableRagdoll(float resistance, float maxForce, bool overridePhysicalProperties);
    void DisableSeparateRagdoll(RemoveRagdollMode removeMode);

    /// Takes the joints off a ragdoll in place, which the short switch-off cannot do, and leaves the previous ragdoll
    /// as it was, as that switch-off does.
    void StopSimulatingInPlace();

    Routine GetUpWithAnimation(float crossFadeTime, float energyLevel, std::string nextAnimation);
    const GetUpAnimation* SelectBestGetUpAnimation(float energyLevel);
    void PlaceRootUnderBody(GetUpAnimation::RootLocation location);
    void FadeFromFallenPose(const std::string& clipName, float crossFadeTime);
    void GetNewRootPositionAndOrientationForGetUp(Vec3 raycastFrom, Vec3& newPosition, Quat& newOrientation) const;
    Vec3 GetFeetMidpoint() const;

    Handle<Biped> m_ragdoll;
    Handle<Biped> previousRagdoll;
    int m_getUpNumber = 0;  // a get-up ends once this has moved on, whichever component runs it
    std::optional<float> m_weightAfterGetUp;
};

}  // namespace wb::game

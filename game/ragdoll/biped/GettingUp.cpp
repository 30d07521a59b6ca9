// Bringing a fallen biped back to its feet.

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/ragdoll/biped/Limbs.h"
#include "game/ragdoll/biped/MimicBiped.h"
#include "game/ragdoll/helpers/AnimationHelpers.h"
#include "game/ragdoll/helpers/VectorHelpers.h"

namespace wb::game {

void Biped::GetUp(float crossFadeTime, const std::string& nextAnimation) {
    // The routine's name is the one `EnableRagdoll` stops, so the two must stay the same. A random
    // energy level varies the choice of clip.
    StartRoutine("GetUp", GetUp(crossFadeTime, Random::Shared().Float(), nextAnimation));
}

Routine Biped::GetUp(float crossFadeTime, float energyLevel, std::string nextAnimation) {
    if (anim) co_await GetUpWithAnimation(crossFadeTime, energyLevel, std::move(nextAnimation));
}

Routine Biped::GetUpWithAnimation(float crossFadeTime, float energyLevel, std::string nextAnimation) {
    // Another component may be running this, so the biped can be gone after any wait.
    const auto isStopped = [self = Handle<Biped>(this), number = ++m_getUpNumber] {
        // The handle is tested first, because nothing else can be read once the biped is gone.
        // Each run takes a new number, so if run 3 starts while run 2 waits, run 2 finds 3 and
        // returns.
        return !self || !self->anim || self->m_getUpNumber != number;
    };
    if (isRagdoll()) {
        // The short switch-off only puts away a simulated copy; a ragdoll in place must also lose its joints to rise.
        if (m_ragdoll == this) StopSimulatingInPlace();
        DisableRagdoll(DisableRagdollMode::Normal);
    }
    // While the body is moved and its pose recorded, the player must not write to the bones.
    // `FadeFromFallenPose` turns it on again; without a suitable clip it stays off and the body
    // stays down.
    anim->SetEnabled(false);
    const GetUpAnimation* chosen = SelectBestGetUpAnimation(energyLevel);
    if (!chosen) {
        log::Warning("{0} was unable to locate an appropriate get up animation. It has fallen, and cannot get up.",
                     Owner().Name() + " (Biped)");
        co_return;
    }
    // `chosen` points into the biped's own lists, so what is needed of it is read before the first
    // wait.
    const float clipLength = chosen->clip->Length();
    PlaceRootUnderBody(chosen->rootStartLocation);
    FadeFromFallenPose(chosen->clip->name, crossFadeTime);

    // If an earlier get-up was cut short, the mimic's present weight is only a point on its ramp.
    // The stored value is the full one: interrupted at 0.4 on the way to 1, the next run still
    // climbs to 1.
    const float weight = m_weightAfterGetUp.value_or(mimic().blendWeight());
    m_weightAfterGetUp = weight;
    const float rate = 1 / crossFadeTime;
    for (float left = crossFadeTime; left > 0;) {
        // The weight climbs from 0 as `left` runs out: with a fade of 0.5 s and a full weight of
        // 0.8 it is 0.4 when 0.25 s are left. The loop stops short of the full value, which is
        // therefore set after it. A fade of 0 skips the loop.
        mimic().setBlendWeight(weight * (1 - left * rate));
        left -= Time::Delta();
        co_await NextFrame();
        if (isStopped()) co_return;
    }
    mimic().setBlendWeight(weight);
    m_weightAfterGetUp.reset();

    // One fade has passed already and one is kept for the end. A clip of 3 s with fades of 0.5 s
    // waits 2 s, so the next animation is fully in as the clip finishes.
    co_await WaitSeconds(clipLength - 2 * crossFadeTime);
    if (!isStopped() && !nextAnimation.empty()) anim->CrossFade(nextAnimation, crossFadeTime);
}

void Biped::AddGetupAnimationsToAnimationComponentIfNecessary() {
    if (!anim) return;
    for (const auto* animations : {&proneGetUpAnimations, &supineGetUpAnimations}) {
        for (const GetUpAnimation& each : *animations) {
            // Clips are matched by name, so repeated calls add nothing twice.
            if (each.clip && !anim->FindClip(each.clip->name)) anim->AddClip(each.clip, each.clip->name);
        }
    }
}

const GetUpAnimation* Biped::SelectBestGetUpAnimation(float energyLevel) {
    AddGetupAnimationsToAnimationComponentIfNecessary();
    const bool isProne = GetCharacterLyingOrientation() == LyingOrientation::Prone;
    std::vector<const GetUpAnimation*> candidates;
    for (const GetUpAnimation& each : isProne ? proneGetUpAnimations : supineGetUpAnimations) {
        if (each.clip) candidates.push_back(&each);
    }
    if (candidates.empty()) return nullptr;

    const auto isTooTiring = [energyLevel](const GetUpAnimation* each) { return each->energyLevel > energyLevel; };
    // Clips above the energy level go only if another remains. Level 0.3 with clips at 0.2 and 0.5
    // keeps the first; level 0.1 keeps both, so a tired character still rises.
    if (!std::ranges::all_of(candidates, isTooTiring)) std::erase_if(candidates, isTooTiring);
    return candidates[Random::Shared().Int(0, static_cast<int>(candidates.size()))];
}

void Biped::PlaceRootUnderBody(GetUpAnimation::RootLocation location) {
    Object& hips = pelvis->bone();
    const Vec3 fallenPosition = hips.Position();
    const Quat fallenRotation = hips.Rotation();
    const Vec3 anchor = location == GetUpAnimation::RootLocation::Pelvis ? fallenPosition : GetFeetMidpoint();

    Vec3 position;
    Quat rotation;
    GetNewRootPositionAndOrientationForGetUp(anchor + kUp * getUpRaycastHeightOffset, position, rotation);
    Owner().SetPose(position, rotation);
    // Moving the root carries the hips along, so their world pose, read before the move, is put
    // back and the body does not jump.
    hips.SetPose(fallenPosition, fallenRotation);
}

void Biped::FadeFromFallenPose(const std::string& clipName, float crossFadeTime) {
    // The snapshot must be taken before the player is enabled, while the bones still hold the
    // fallen pose. It shares the chosen clip's layer, so that the fade runs between the two.
    anim->AddClip(AnimationHelpers::CreatePoseSnapshot(*anim), std::string(tempPoseClipName));
    anim->SetEnabled(true);
    anim->SetLayer(tempPoseClipName, anim->Layer(clipName));
    anim->Play(tempPoseClipName);
    anim->CrossFade(clipName, crossFadeTime);
}

void Biped::GetNewRootPositionAndOrientationForGetUp(Vec3 raycastFrom, Vec3& newPosition, Quat& newOrientation) const {
    const auto ground = physics::CastRay(raycastFrom, -kUp, physics::kUnlimited, walkableSurfaces);
    // With no walkable ground below, the root goes to the ray's start, height offset included.
    newPosition = ground ? ground->point : raycastFrom;
    // From its front it rises facing where its head lay, from its back where its feet lay.
    const Vec3 headwards = ProjectOnPlane(head->bone().Position() - GetFeetMidpoint(), kUp);
    newOrientation = LookRotation(GetCharacterLyingOrientation() == LyingOrientation::Prone ? headwards : -headwards);
}

Vec3 Biped::GetFeetMidpoint() const {
    return (leftFoot->bone().Position() + rightFoot->bone().Position()) / 2.0f;
}

LyingOrientation Biped::GetCharacterLyingOrientation() const {
    // The pelvis's front pointing upwards means lying on the back. Exactly level counts as prone.
    return GetCharacterPelvisForwardDirection().y > 0 ? LyingOrientation::Supine : LyingOrientation::Prone;
}

Vec3 Biped::GetCharacterPelvisForwardDirection() const {
    const BodyPart* above = spine.parts.at(0);
    const Vec3 rise = Between(*pelvis, *above);
    // A first spine part that sits on the pelvis gives no direction, so the next part up is used,
    // or the head.
    if (glm::dot(rise, rise) < VectorHelpers::kApproximatelyZero) above = spine.Count() > 1 ? spine.parts[1] : head;
    const Vec3 up = VectorHelpers::FindNearestCardinalAxis(pelvis->LocalPositionOf(*above));
    const Vec3 right = VectorHelpers::FindNearestCardinalAxis(pelvis->LocalPositionOf(*rightHip));
    // The order of the factors matters: right (1, 0, 0) and up (0, 1, 0) give forward (0, 0, 1),
    // and swapping them would exchange prone and supine. Snapping to the bone's axes keeps a bent
    // spine from tilting the result.
    return pelvis->bone().DirectionToWorld(glm::cross(right, up));
}

}  // namespace wb::game

/*
 * Settings made on the whole biped are handed down to the mimic of each body part, which does the
 * actual following. A target is compared with the own body first, then its parts are paired with
 * the own ones slot by slot. After each frame the parts are told to apply their transformations.
 */
#include "game/ragdoll/biped/MimicBiped.h"

#include <fmt/format.h>

#include "engine/core/Fields.h"

namespace wb::game {

WB_REGISTER_COMPONENT(MimicBiped);

namespace {

std::string ProblemsMessage(const std::vector<std::string>& problems) {
    std::string message = "The target had the following problems:";
    for (const std::string& problem : problems) message += "\n\t- " + problem;
    return message;
}

}  // namespace

MimicBiped::MismatchException::MismatchException(const std::vector<std::string>& problems)
    : runtime_error(ProblemsMessage(problems)) {}

void MimicBiped::Configure(Fields& field) {
    field("m_target", m_target);
    field("m_blendWeight", m_blendWeight);
    field("m_pelvisTransformationMode", m_pelvisTransformationMode, {"LocalRotation", "WorldPositionAndRotation"});
}

void MimicBiped::setTarget(Biped* target) {
    // The check comes before any change, so a throw leaves the old pairing whole. Null is reported
    // as a problem too, but is let through here because it means following nothing.
    if (const auto problems = ProblemsOf(target); target && !problems.empty()) throw MismatchException(problems);
    m_target = target;
    for (const SlotDescriptor& slot : bodyPartAndChainFields()) {
        const BodyPart::Parts own = slot.PartsOf(biped());
        const BodyPart::Parts followed = target ? slot.PartsOf(*target) : BodyPart::Parts();
        // For a null target `followed` is empty, so each own part gets a null target.
        for (std::size_t i = 0; i < own.size(); ++i)
            own[i]->mimic().setTarget(i < followed.size() ? followed[i] : nullptr);
    }
}

std::vector<std::string> MimicBiped::ProblemsOf(const Biped* target) const {
    if (!target) return {"Target is null."};
    if (!target->satisfiesMinimumDefinition())
        return {fmt::format("{0} minimum definition not satisfied.", target->Owner().Name() + " (Biped)")};

    const Biped& own = biped();
    std::vector<std::string> problems;
    if (own.spine.Count() != target->spine.Count()) problems.push_back("Spine does not match.");
    // A toe only has to exist on the target if this body has one; an extra toe there is ignored.
    // Collars must be present on both sides or on neither.
    if (own.leftToe && !target->leftToe) problems.push_back("Left Toe does not match.");
    if (own.rightToe && !target->rightToe) problems.push_back("Right Toe does not match.");
    if (!own.leftCollar != !target->leftCollar) problems.push_back("Left Collar does not match.");
    if (!own.rightCollar != !target->rightCollar) problems.push_back("Right Collar does not match.");
    if (own.neck.Count() != target->neck.Count()) problems.push_back("Neck does not match.");
    return problems;
}

void MimicBiped::setBlendWeight(float weight) {
    m_blendWeight = Clamp01(weight);
    for (BodyPart* part : biped().allParts()) part->mimic().setBlendWeight(weight);
}

void MimicBiped::setPelvisTransformationMode(MimicTransformationMode mode) {
    m_pelvisTransformationMode = mode;
    if (biped().pelvis) biped().pelvis->mimic().transformationMode = mode;
}

void MimicBiped::CopySettingsFrom(const MimicBiped& other) {
    // This comes first since it can throw, in which case the other settings stay as they were.
    // `OnCreated` passes the object itself, which pushes its stored values down to the parts.
    setTarget(other.m_target);
    setBlendWeight(other.m_blendWeight);
    setPelvisTransformationMode(other.m_pelvisTransformationMode);
    SetEnabled(other.IsEnabled());
}

void MimicBiped::OnAfterFrame() {
    for (BodyPart* part : biped().allParts()) part->mimic().ApplyMimicTransformationsNow();
}

}  // namespace wb::game

/*
 * Supplies the conventions that depart from the struct's default words, and reads a Max
 * character's own prefix off its bones. A factory lists just the words it replaces; the rest, such
 * as "Head", "Foot" and "Hand", come from the defaults in the header.
 */
#include "game/ragdoll/biped/BipedNamingConvention.h"

#include "engine/core/Fields.h"
#include "game/ragdoll/biped/Biped.h"

namespace wb::game {

BipedNamingConvention BipedNamingConvention::Maya() {
    return {.centerPrefix = "Center",
            .pelvis = "Root",
            .upperLeg = "Hip",
            .lowerLeg = "Knee",
            .toe = "Toe",
            .collar = "Collar",
            .upperArm = "Shoulder",
            .forearm = "Elbow"};
}

BipedNamingConvention BipedNamingConvention::Max(std::string characterNamePrefix) {
    // The spaces belong to the prefixes, because names are joined without a separator: "Bip01 ",
    // "L " and "Thigh" give "Bip01 L Thigh".
    return {.characterNamePrefix = std::move(characterNamePrefix),
            .leftPrefix = "L ",
            .rightPrefix = "R ",
            .pelvis = "Pelvis",
            .upperLeg = "Thigh",
            .lowerLeg = "Calf",
            .toe = "Toe",
            .collar = "Clavicle",
            .upperArm = "UpperArm",
            .forearm = "Forearm"};
}

std::string BipedNamingConvention::GetCharacterNamePrefixOn3DSMaxBiped(const Biped& biped) {
    constexpr std::string_view kPelvis = "Pelvis";
    for (const Object* bone : TransformHelpers::GetHierarchy(biped.Owner())) {
        // Cuts off the word alone, so a separator stays in the prefix: "Bip01 Pelvis" yields
        // "Bip01 ", ready to be put before other names.
        if (bone->Name().ends_with(kPelvis)) return bone->Name().substr(0, bone->Name().size() - kPelvis.size());
    }
    return {};
}

// A word added to the struct needs its own line here to be passed to `field`.
void BipedNamingConvention::Configure(Fields& field) {
    field("characterNamePrefix", characterNamePrefix);
    field("centerPrefix", centerPrefix);
    field("leftPrefix", leftPrefix);
    field("rightPrefix", rightPrefix);
    field("head", head);
    field("neck", neck);
    field("spine", spine);
    field("pelvis", pelvis);
    field("upperLeg", upperLeg);
    field("lowerLeg", lowerLeg);
    field("foot", foot);
    field("toe", toe);
    field("collar", collar);
    field("upperArm", upperArm);
    field("forearm", forearm);
    field("hand", hand);
}

}  // namespace wb::game

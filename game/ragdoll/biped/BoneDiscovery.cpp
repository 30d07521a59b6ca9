// Filling a biped's slots from the names of its bones.

#include <algorithm>

#include "engine/text/Text.h"
#include "game/ragdoll/biped/Biped.h"

namespace wb::game {
namespace {

using TransformHelpers::GetTransformInHierarchy;

// A bone that is found gets a BodyPart if it has none, so searching also adds components. A null
// bone passes through as null, which lets a failed lookup leave its slot empty.
BodyPart* GetBodyPartOnTransform(Object* bone) {
    return bone ? &bone->GetOrAdd<BodyPart>() : nullptr;
}

BodyPart* GetBodyPartOnTransformWithName(const std::string& boneName, const Hierarchy& hierarchy) {
    return GetBodyPartOnTransform(GetTransformInHierarchy(boneName, hierarchy));
}

/// The first unbroken run of the head's ancestors, below `root`, whose names contain the pattern; there may be none.
void PopulateAxialChainBonesUsingNamingConvention(BodyPartChain& chain, const std::string& searchPattern,
                                                  const BodyPart* head, const Object& root) {
    // The climb starts at the head; without one the chain keeps the entries it had.
    if (!head) return;
    chain.parts.clear();
    // Climbs from the head and inserts in front, so the chain runs from the lowest bone up. With
    // Hips, Spine, Spine1, Neck, Head and the pattern "Spine", Neck is passed over, Spine1 and
    // Spine are taken, and Hips ends the run.
    for (Object* bone = head->bone().Parent(); bone && bone->IsWithin(root); bone = bone->Parent()) {
        if (text::Contains(bone->Name(), searchPattern)) {
            chain.parts.insert(chain.parts.begin(), GetBodyPartOnTransform(bone));
        } else if (!chain.parts.empty()) {
            break;
        }
    }
}

BodyPart* GetDefaultLimbTip(const BodyPart& tipParent) {
    return tipParent.bone().ChildCount() > 0 ? GetBodyPartOnTransform(&tipParent.bone().Child(0)) : nullptr;
}

/// Of several toes, the one that is named so, else the middle one of those that are numbered.
BodyPart* FindLimbTip(const BodyPart* tipParent, const std::string& tipName, const Hierarchy& hierarchy) {
    if (!tipParent) return nullptr;
    const std::vector<Object*>& children = tipParent->bone().Children();
    if (children.size() >= 2) {
        const auto named =
            std::ranges::find_if(children, [&](const Object* each) { return each->Name().starts_with(tipName); });
        const auto alike =
            std::ranges::count_if(children, [&](const Object* each) { return text::Contains(each->Name(), tipName); });
        // A name that starts with the pattern also contains it, so with a count of one the bone
        // found is the one counted. With more matches the first would be an arbitrary toe, and the
        // number decides instead.
        if (alike == 1 && named != children.end()) return GetBodyPartOnTransform(*named);
        // Counts from zero: five children give number 2, the middle of 0 to 4. The number comes
        // from all the children, whatever their names.
        if (BodyPart* middle = GetBodyPartOnTransformWithName(tipName + std::to_string(children.size() / 2), hierarchy))
            return middle;
    }
    // An only child is taken whatever it is called, as is the first of several when neither name
    // was found. A foot without children has no toe.
    return GetDefaultLimbTip(*tipParent);
}

}  // namespace

void Biped::AutoDetectNamingConvention() {
    const Hierarchy hierarchy = TransformHelpers::GetHierarchy(Owner());
    // There is no early exit, so the last match wins: Maya over Max, and Max over HumanIK.
    for (const auto& candidate :
         {BipedNamingConvention::HumanIK(), BipedNamingConvention::Max(*this), BipedNamingConvention::Maya()}) {
        if (GetTransformInHierarchy(candidate.expectedPelvisName(), hierarchy)) namingConvention = candidate;
    }
}

void Biped::FindBodyPartsUsingNamingConvention(BipedNamingConvention::DCCApplication fromApplication) {
    using enum BipedNamingConvention::DCCApplication;
    // Max has to read this skeleton's prefix, so its convention is built anew on each call.
    if (fromApplication == Max) namingConvention = BipedNamingConvention::Max(*this);
    if (fromApplication == Maya) namingConvention = BipedNamingConvention::Maya();
    // Custom matches none of the named cases and so keeps the convention already set; HumanIK
    // steps in when there is none.
    if (fromApplication == HumanIK || !namingConvention) namingConvention = BipedNamingConvention::HumanIK();

    const BipedNamingConvention& names = *namingConvention;
    const Hierarchy hierarchy = TransformHelpers::GetHierarchy(Owner());
    const auto find = [&](const std::string& name) { return GetBodyPartOnTransformWithName(name, hierarchy); };

    // The head comes first because both chains are found by climbing from it.
    head = find(names.expectedHeadName());
    PopulateAxialChainBonesUsingNamingConvention(neck, names.expectedNeckName(), head, Owner());
    neck.terminalJoint = head;
    PopulateAxialChainBonesUsingNamingConvention(spine, names.expectedSpineName(), head, Owner());
    // Needs the neck to be filled already: the spine ends at the lowest neck bone, or at the head
    // when there is no neck.
    spine.terminalJoint = neck.parts.empty() ? head : neck.parts.front();
    pelvis = find(names.expectedPelvisName());

    leftHip = find(names.expectedLeftUpperLegName());
    leftLowerLeg = find(names.expectedLeftLowerLegName());
    leftFoot = find(names.expectedLeftFootName());
    // The toe is sought among the foot's children, so the foot must be found before it; without a
    // foot the toe stays empty.
    leftToe = FindLimbTip(leftFoot, names.expectedLeftToeName(), hierarchy);
    rightHip = find(names.expectedRightUpperLegName());
    rightLowerLeg = find(names.expectedRightLowerLegName());
    rightFoot = find(names.expectedRightFootName());
    rightToe = FindLimbTip(rightFoot, names.expectedRightToeName(), hierarchy);

    leftCollar = find(names.expectedLeftCollarName());
    leftUpperArm = find(names.expectedLeftUpperArmName());
    leftForearm = find(names.expectedLeftForearmName());
    leftHand = find(names.expectedLeftHandName());
    rightCollar = find(names.expectedRightCollarName());
    rightUpperArm = find(names.expectedRightUpperArmName());
    rightForearm = find(names.expectedRightForearmName());
    rightHand = find(names.expectedRightHandName());
}

}  // namespace wb::game

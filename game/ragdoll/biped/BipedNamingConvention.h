/*
 * Builds the bone names that a skeleton from a given modelling tool should have. A convention is a
 * plain set of words, and each expected name is put together on request from the character's
 * prefix, a side's prefix and one word. Biped tries the pelvis names to detect a convention, then
 * looks up its parts by the other names. Changing a word therefore affects the next search, not
 * the parts already found.
 */
#pragma once

#include <string>

namespace wb {
class Fields;
}

namespace wb::game {

// Declared and not included, because Biped.h itself includes this header and needs the complete
// struct for its optional member.
class Biped;

/// How one modelling tool names a skeleton's bones: the character's prefix, the side's, and the kind of bone.
struct BipedNamingConvention {
    enum class DCCApplication { Max = 0, Maya = 1, HumanIK = 2, Custom = 3 };

    // The default words below are this convention, so changing one changes HumanIK, and also Maya
    // or Max where they do not replace that word.
    static BipedNamingConvention HumanIK() { return {}; }
    static BipedNamingConvention Maya();
    static BipedNamingConvention Max(std::string characterNamePrefix);
    static BipedNamingConvention Max(const Biped& biped) { return Max(GetCharacterNamePrefixOn3DSMaxBiped(biped)); }

    /// What stands before "Pelvis" in the first bone whose name ends so.
    static std::string GetCharacterNamePrefixOn3DSMaxBiped(const Biped& biped);

    void Configure(Fields& field);

    std::string GetExpectedName(const std::string& sidePrefix, const std::string& partName) const {
        return characterNamePrefix + sidePrefix + partName;
    }

    std::string expectedHeadName() const { return GetExpectedName(centerPrefix, head); }
    // For the neck and the spine, the bone search takes the name as a pattern that a bone's name
    // must contain, so "Spine" also finds "Spine1".
    std::string expectedNeckName() const { return GetExpectedName(centerPrefix, neck); }
    std::string expectedSpineName() const { return GetExpectedName(centerPrefix, spine); }
    std::string expectedPelvisName() const { return GetExpectedName(centerPrefix, pelvis); }
    std::string expectedLeftUpperLegName() const { return GetExpectedName(leftPrefix, upperLeg); }
    std::string expectedLeftLowerLegName() const { return GetExpectedName(leftPrefix, lowerLeg); }
    std::string expectedLeftFootName() const { return GetExpectedName(leftPrefix, foot); }
    // With several toes this serves as the start of a name, or as the stem before a number.
    std::string expectedLeftToeName() const { return GetExpectedName(leftPrefix, toe); }
    std::string expectedLeftCollarName() const { return GetExpectedName(leftPrefix, collar); }
    std::string expectedLeftUpperArmName() const { return GetExpectedName(leftPrefix, upperArm); }
    std::string expectedLeftForearmName() const { return GetExpectedName(leftPrefix, forearm); }
    std::string expectedLeftHandName() const { return GetExpectedName(leftPrefix, hand); }
    std::string expectedRightUpperLegName() const { return GetExpectedName(rightPrefix, upperLeg); }
    std::string expectedRightLowerLegName() const { return GetExpectedName(rightPrefix, lowerLeg); }
    std::string expectedRightFootName() const { return GetExpectedName(rightPrefix, foot); }
    std::string expectedRightToeName() const { return GetExpectedName(rightPrefix, toe); }
    std::string expectedRightCollarName() const { return GetExpectedName(rightPrefix, collar); }
    std::string expectedRightUpperArmName() const { return GetExpectedName(rightPrefix, upperArm); }
    std::string expectedRightForearmName() const { return GetExpectedName(rightPrefix, forearm); }
    std::string expectedRightHandName() const { return GetExpectedName(rightPrefix, hand); }

    std::string characterNamePrefix;
    std::string centerPrefix;
    std::string leftPrefix = "Left";
    std::string rightPrefix = "Right";
    std::string head = "Head";
    std::string neck = "Neck";
    std::string spine = "Spine";
    std::string pelvis = "Hips";
    std::string upperLeg = "UpLeg";
    std::string lowerLeg = "Leg";
    std::string foot = "Foot";
    std::string toe = "FootMiddle";
    // The same word can mean different bones: "LeftShoulder" is the collar here but the upper arm
    // in Maya's convention.
    std::string collar = "Shoulder";
    std::string upperArm = "Arm";
    std::string forearm = "ForeArm";
    std::string hand = "Hand";
};

}  // namespace wb::game

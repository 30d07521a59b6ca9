#pragma once

namespace wb::game {

class Biped;

/// Sizes and places every part's shape for a human body of the character's height, and switches off the colliders of
/// spine parts that would overlap the head or the pelvis too much. The shapes and the parent parts must be set.
void SetDefaultColliderSizeAndCenter(const Biped& biped);

/// A sphere whose top, for a head bone straight above the character's origin, is at the character's height.
void SetDefaultHeadColliderShapeSizeAndCenter(const Biped& biped, float characterHeight);

/// Shrinks the chest's sphere where it slightly overlaps the head's, or drops its collider where it overlaps more;
/// drops the waist's collider where the pelvis's sphere nearly swallows it.
void CleanUpSpineColliderOverlap(const Biped& biped, float characterHeight);

}  // namespace wb::game

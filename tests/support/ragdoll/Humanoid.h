#pragma once

#include "game/ragdoll/biped/Biped.h"

namespace wb::test {

struct HumanoidOptions {
    game::BipedNamingConvention names;
    bool hasNeck = true;
    bool hasToes = true;
    Vec3 position;
};

/// A figure about 1.8 m tall that stands upright on layer 1, with its bones named as asked, an "Idle" clip and a clip
/// for getting up from either side. Its slots are still empty.
game::Biped& MakeHumanoid(const HumanoidOptions& options = {});

/// The same, with its bones found and characterised.
game::Biped& MakeCharacter(const HumanoidOptions& options = {});

/// A wide slab whose top is at y = 0.
Object& MakeGround();

/// Switches the ragdoll on and shoves its upper body: forwards with 1, backwards with -1.
void KnockOver(game::Biped& biped, float direction);

}  // namespace wb::test

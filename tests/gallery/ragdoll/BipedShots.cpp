/*
 * Stands two characters on a visible deck, knocks them over in opposite directions and photographs
 * them standing, lying and getting up. The pictures depend on the simulated time between them.
 */
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/ragdoll/Humanoid.h"
#include "tests/support/ui/UiTest.h"

namespace wb::test {
namespace {

using Ragdoll = UiTest;

TEST_F(Ragdoll, StandsFallsAndRises) {
    Template("Prefabs/Environment").Instantiate();
    render::MeshBuilder deck;
    // A flat quad at height 0, ten units by eight, gives the ground a surface that can be seen.
    deck.AddQuad({-5, 0, -4}, {-5, 0, 4}, {5, 0, 4}, {5, 0, -4}, {Color::FromBytes(226, 208, 176)});
    MakeGround().Add<render::MeshRenderer>(deck.Build());
    Object& camera = Spawn<render::Camera>("Camera").Owner();
    camera.SetPosition({2.6f, 1.9f, 3.2f});
    camera.LookAt({0, 0.6f, 0});

    game::Biped &prone = MakeCharacter({.position = {-1, 0, 0}}), &supine = MakeCharacter({.position = {1, 0, 0}});
    Frame();
    Shoot("Biped.standing", ui::Theme::Game);
    KnockOver(prone, 1);
    KnockOver(supine, -1);
    RunFor(3);
    Shoot("Biped.fallen", ui::Theme::Game);
    prone.GetUp(0.4f, "Idle");
    supine.GetUp(0.4f, "Idle");
    // Stops after 0.9 seconds to catch the characters while they rise.
    RunFor(0.9);
    Shoot("Biped.rising", ui::Theme::Game);
}

}  // namespace
}  // namespace wb::test

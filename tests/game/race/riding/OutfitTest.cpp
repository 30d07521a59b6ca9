/*
 * Builds small objects from JSON templates and checks what their components do to other objects or
 * take from them. Two pickers set the palette of a child's mesh renderer, and a follower gets its
 * position from two siblings.
 */
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::game {
namespace {

using Outfit = test::HeadlessTest;

TEST_F(Outfit, TheRiderWearsTheSelectedJetSkisOutfitIfThereIsOne) {
    const Template rider = Template::Define("Tests/DressedRider", R"({
        "components": [{"type": "RiderTexturePicker", "m_renderer": "Skin", "m_riderTextures": ["red", "blue"]}],
        "children": [{"name": "Skin", "components": [{"type": "MeshRenderer", "palette": "plain"}]}]})");
    // Textures are counted from 0, so 1 picks "blue", while 2 lies past the end of the two-entry
    // list and leaves the renderer's own palette.
    const std::tuple<int, std::string> cases[] = {{1, "blue"}, {2, "plain"}};
    for (const auto& [selected, palette] : cases) {
        // The palette is read right after Instantiate, with no frame between, so the selection has
        // to be stored first.
        storage::prefs::SetInt("JetskiSelected", selected);
        const Object& dressed = rider.Instantiate();
        EXPECT_EQ(dressed.Find("Skin")->Get<render::MeshRenderer>()->Palette(), palette) << selected;
    }
    EXPECT_TRUE(Logged("Rider has only 2 Textures  "));
}

TEST_F(Outfit, TheMenuRiderIsDressedAgainEachTimeItIsShown) {
    Object& rider = Template::Define("Tests/MenuRider", R"({
        "components": [{"type": "UIRiderTexturePicker", "m_renderer": "Skin", "m_riderTexture": "gold"}],
        "children": [{"name": "Skin", "components": [{"type": "MeshRenderer", "palette": "plain"}]}]})")
                        .Instantiate();
    auto& skin = *rider.Find("Skin")->Get<render::MeshRenderer>();
    EXPECT_EQ(skin.Palette(), "gold");
    rider.SetActive(false);
    // Without this the palette would still be gold from the first showing, and the last check
    // would prove nothing.
    skin.SetPalette("plain");
    rider.SetActive(true);
    EXPECT_EQ(skin.Palette(), "gold");
}

// The shadow under the jet ski keeps to the ski's ground track, 0.1 m below the height it follows.
TEST_F(Outfit, AFollowerStaysUnderTheJetSkiAtTheHeightItFollows) {
    Object& rig = Template::Define("Tests/Follower", R"({
        "children": [{"name": "Ski"}, {"name": "Water"},
                     {"name": "Shadow", "components": [{"type": "MoveWithJetSki", "m_targetPosition": "../Ski",
                                                        "m_targetHeight": "../Water"}]}]})")
                      .Instantiate();
    // The numbers tell the sources apart: 3 and -4 can only come from the ski, and 0.5 - 0.1 = 0.4
    // only from the water.
    rig.Find("Ski")->SetPosition({3, 7, -4});
    rig.Find("Water")->SetPosition({9, 0.5f, 9});
    Frame();
    const Vec3 place = rig.Find("Shadow")->Position();
    EXPECT_FLOAT_EQ(place.x, 3);
    EXPECT_FLOAT_EQ(place.y, 0.4f);
    EXPECT_FLOAT_EQ(place.z, -4);
}

}  // namespace
}  // namespace wb::game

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
    const std::tuple<int, std::string> cases[] = {{1, "blue"}, {2, "plain"}};
    for (const auto& [selected, palette] : cases) {
        storage::prefs::SetInt("JetskiSelected", selected);
        const Object& dressed = rider.Instantiate();
        EXPECT_EQ(dressed.Find("Skin")->Get<render::MeshRenderer>()->Palette(), palette) << selected;
    }
    EXPECT_TRUE(Logged("Rider has only 2 Textures  "));
}

}  // namespace
}  // namespace wb::game

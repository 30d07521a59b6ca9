/*
 * Sets the menu scene: the jet skis that rock in front and the canal town behind them. The
 * showroom remembers its resting pose once and from then on sets its pose each frame as that rest
 * plus sine offsets. The canal does all its work on creation, when both banks go into one mesh
 * builder, first the houses and then the quay of each side.
 */
#include "game/menus/scene/Showroom.h"

#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float kWaterLevel = -2.6f;
// This comes to -1. Houses, props and the quay's edge all stand at this height.
constexpr float kQuayLevel = kWaterLevel + 1.6f;
constexpr float kQuayX = 15;
constexpr float kCanalLength = 200;

struct House {
    const char* model;
    // The stretch of canal that the house takes up along z, used to place the next one.
    float width;
};

constexpr std::array<House, 11> kHouses{{{"Houses/Cafe", 8},
                                         {"Houses/Gabled", 8},
                                         {"Houses/Balcony", 12},
                                         {"Houses/Stepped", 8},
                                         {"Houses/Palazzo", 16},
                                         {"Houses/Narrow", 8},
                                         {"Houses/ClockTower", 8},
                                         {"Houses/Arcade", 12},
                                         {"Houses/Cottage", 8},
                                         {"Houses/Hotel", 16},
                                         {"Houses/Terrace", 12}}};
constexpr std::array kProps{"Props/Palm", "Props/Lamp", "Props/Umbrella", "Props/PalmTall", "Props/Lamp", "Props/Tree"};

/// `side` is 1 or -1.
void AddHouses(render::MeshBuilder& town, float side) {
    const std::vector<std::string> palettes = render::PaletteNames("Houses");
    // The second bank starts at index 7, so it opens with the arcade while the first opens with
    // the café.
    std::size_t count = side > 0 ? 0 : 7;
    for (float z = 0; z > -kCanalLength; ++count) {
        const House& house = kHouses[count % kHouses.size()];
        // A model is placed by its middle: the first house, 8 wide, stands at z = -4 and the next
        // begins at -8. The angle changes sign with the side, so the two rows face opposite ways.
        town.AddModel(house.model, {(kQuayX + 6) * side, kQuayLevel, z - house.width / 2}, -90 * side,
                      palettes[count * 3 % palettes.size()]);
        z -= house.width;
    }
}

void AddQuay(render::MeshBuilder& town, float side) {
    std::vector<Vec3> edge;
    for (float z = 0; z > -kCanalLength; z -= 10) {
        // The number of edge points so far doubles as the prop's index, so the prop must be added
        // before its point.
        town.AddModel(kProps[edge.size() % kProps.size()], {(kQuayX + 1.8f) * side, kQuayLevel, z}, -90 * side);
        edge.emplace_back(kQuayX * side, kQuayLevel, z);
    }
    if (side > 0) std::ranges::reverse(edge);  // the land is on the path's right

    // Measured from the quay's edge: the wall goes down 1.8, which is 0.2 below the water, and the
    // pavement runs 20 inland. Six points make five strips, so there must be five paints.
    const std::array<Vec2, 6> profile{{{0, -1.8f}, {0, -1.2f}, {0, -0.3f}, {0, 0}, {0.8f, 0}, {20, 0}}};
    const auto stone = [](const char* hex) { return render::Paint{.color = *Color::FromHex(hex), .vary = 0.05f}; };
    town.AddSweep(edge, profile,
                  std::array{stone("6e8269"), stone("cdb99b"), stone("f5ecda"), stone("f5ecda"), stone("decdb2")});
}

}  // namespace

WB_REGISTER_COMPONENT(Showroom);
WB_REGISTER_COMPONENT(MenuCanal);

void Showroom::OnCreated() {
    // The offsets are added to this pose and not to the current one, so the rocking cannot drift.
    mRestPosition = Owner().LocalPosition();
    mRestAngles = Owner().LocalEuler();
    ShowOnly(ControlSystem::SharedInstance().JetskiIndex());
}

// An index that matches no child, such as kNone, hides them all.
void Showroom::ShowOnly(int index) {
    for (int i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).SetActive(i == index);
}

void Showroom::OnFrame() {
    // Each motion has its own rate, so they do not rise and fall in step. The slowest, 7 degrees
    // about y, repeats after 2π / 0.35, about 18 seconds.
    const auto swell = [](double rate) { return static_cast<float>(std::sin(Time::Now() * rate)); };
    Owner().SetLocalPosition(mRestPosition + kUp * (0.03f * swell(1.7)));
    Owner().SetLocalEuler(mRestAngles + Vec3(1.2f * swell(1.3), 7 * swell(0.35), 2 * swell(0.9)));
}

void MenuCanal::OnCreated() {
    render::MeshBuilder town;
    for (float side : {1.f, -1.f}) {
        AddHouses(town, side);
        AddQuay(town, side);
    }
    Owner().Add<render::MeshRenderer>(town.Build());
}

}  // namespace wb::game

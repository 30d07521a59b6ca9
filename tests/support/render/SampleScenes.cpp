/*
 * Builds two kinds of scene from templates, packed models and meshes made in code. The bare one
 * holds an environment, a camera and a grid of turning boxes that share one mesh. The canal merges
 * both banks and two bridges into a single mesh, then sets loose models in the water and sends a
 * racer through them. Spray, wake and camera are children of the racer, so they travel with it and
 * need no code of their own to follow.
 */
#include "tests/support/render/SampleScenes.h"

#include <fmt/format.h>

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/ParticleEffect.h"

namespace wb::test {
namespace {

using render::MeshRenderer;

// -2.6 + 1.6 puts the quay at y = -1.
constexpr float kQuayLevel = kWaterLevel + 1.6f;
constexpr float kCanalEnd = -400;

class Tumble : public Component {
    void OnFrame() override { Owner().Rotate(Vec3(40, 90, 0) * Time::Delta()); }
};

// Covers 24 units a second whatever the frame rate, so from z = 0 it passes the canal's end at
// -400 after about 17 seconds. Nothing here stops it there.
class Cruise : public Component {
    void OnFrame() override { Owner().SetPosition(Owner().Position() + Owner().Forward() * (24 * Time::Delta())); }
};

// The model's name also serves as the object's name.
Object& Put(const std::string& model, Vec3 position, float yaw, const std::string& palette = {},
            Object* parent = nullptr) {
    Object& object = Object::Create(model, parent);
    object.SetPose(position, AngleAxis(yaw, kUp));
    object.Add<MeshRenderer>(model, palette);
    return object;
}

// A cube with edges of length 1. One face at z = -0.5 is turned four times about y for the sides
// and twice about x for the lids. A turn keeps the order of the corners, so all six faces point
// outwards.
render::MeshPtr Box() {
    render::MeshBuilder box;
    for (const Vec3& turn :
         {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(270, 0, 0)}) {
        const auto corner = [&](float x, float y) { return FromEuler(turn) * Vec3(x, y, -1) * 0.5f; };
        box.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), {Color::FromBytes(230, 120, 50)});
    }
    return box.Build();
}

/// `side` is 1 or -1.
void BuildBank(render::MeshBuilder& town, float side) {
    const float yaw = -90 * side;
    const std::vector<std::string> houses = render::ModelNames("Houses"), palettes = render::PaletteNames("Houses");
    // The banks start at different counts, so that they need not mirror each other.
    std::size_t count = side > 0 ? 0 : 4;
    for (float z = 20; z > kCanalEnd; ++count) {
        const std::string& house = houses[count * 7 % houses.size()];
        // Rounds down to a multiple of 4 but never below 8: 13.5 becomes 12, and 7 becomes 8. As z
        // falls by this width, the minimum also guarantees that the loop ends.
        const float width =
            std::max(8.f, std::floor(render::LoadModel(house)->bounds.Size().x / 4) * 4);  // without the eaves
        town.AddModel(house, {21 * side, kQuayLevel, z - width / 2}, yaw, palettes[count * 3 % palettes.size()]);
        z -= width;
    }

    const std::array props{"Props/Palm", "Props/Lamp", "Props/Umbrella", "Props/PalmTall", "Props/Lamp", "Props/Tree"};
    std::vector<Vec3> quay;
    // The count runs on from the houses, which shifts where the props begin. From 20 down to -390
    // this makes 42 stops. Poles stand at multiples of 3 and alternate in colour, as 3 is odd: 0
    // is blue, 3 red, 6 blue. A jetty needs a remainder of 1 by 9 and so never meets a pole.
    for (float z = 20; z > kCanalEnd; z -= 10, ++count) {
        quay.emplace_back(15 * side, kQuayLevel, z);
        town.AddModel(props[count % props.size()], {16.8f * side, kQuayLevel, z}, yaw);
        if (count % 3 == 0)
            town.AddModel("Props/MooringPole", {14.4f * side, kWaterLevel, z}, 0, count % 2 ? "red" : "blue");
        if (count % 9 == 1) town.AddModel("Props/Jetty", {15 * side, kWaterLevel, z}, yaw);
    }

    if (side > 0) std::ranges::reverse(quay);  // the land is on the path's right
    // Across the path, x runs inland and y is measured from the quay. The lowest point is at -1 -
    // 1.8 = -2.8, just under the water at -2.6, so no gap shows. Six points make five strips,
    // hence five paints.
    const std::array<Vec2, 6> profile{{{0, -1.8f}, {0, -1.2f}, {0, -0.3f}, {0, 0}, {0.8f, 0}, {20, 0}}};
    const auto stone = [](const char* hex) { return render::Paint{.color = *Color::FromHex(hex), .vary = 0.05f}; };
    town.AddSweep(quay, profile,
                  std::array{stone("6e8269"), stone("cdb99b"), stone("f5ecda"), stone("f5ecda"), stone("decdb2")});
}

}  // namespace

// One index picks both the jet ski and the rider's outfit, so a model and a palette must exist for
// it.
Object& MakeRacer(int index, Vec3 position, float yaw, Object* parent) {
    Object& jetSki = Put(fmt::format("JetSkis/JetSki{}", index), position, yaw, {}, parent);
    Object& rider = Template("Prefabs/Riders/Rider").Instantiate(&jetSki);
    rider.GetInChildren<MeshRenderer>()->SetPalette(fmt::format("outfit{}", index));
    return jetSki;
}

Object& AttachEffect(const std::string& name, Object& parent, Vec3 localPosition) {
    Object& effect = Template("Prefabs/Effects/" + name).Instantiate(&parent);
    // Set after the parent is known, and replaces the position that the template came with.
    effect.SetLocalPosition(localPosition);
    return effect;
}

void BuildBareScene() {
    Template("Prefabs/Environment").Instantiate();
    Object& camera = Object::Create("Camera");
    camera.SetEuler({5, 0, 0});
    camera.Add<render::Camera>();
    const render::MeshPtr mesh = Box();
    for (int i = 0; i < 150; ++i) {
        Object& box = Object::Create("Box");
        // Ten columns by fifteen rows: x runs from -13.5 to 13.5 and z from 14 to 84. The division
        // by 10 must stay in whole numbers to give the row. A corner is 0.87 from the centre, so a
        // tumbling box reaches down to -2.47 and stays above the water level.
        box.SetPosition(Vec3(i % 10 * 3 - 13.5, -1.6, 14 + i / 10 * 5));
        box.Add<MeshRenderer>(mesh);
        box.Add<Tumble>();
    }
}

Object& BuildSampleCanal() {
    Template("Prefabs/Environment").Instantiate();
    render::MeshBuilder town;
    BuildBank(town, 1);
    BuildBank(town, -1);
    town.AddModel("Bridges/Stone", {0, kWaterLevel, -110});
    town.AddModel("Bridges/Bunting", {0, kWaterLevel, -70});
    Object::Create("Town").Add<MeshRenderer>(town.Build());
    for (float coin = 0; coin < 8; ++coin) Put("Pickups/Coin", {-3, -1.8f, -42 - 4 * coin}, 20 * coin);
    Put("Boats/Fishing", {-8, kWaterLevel, -52}, 10, "blue");
    Put("Obstacles/Rock", {6, kWaterLevel, -46}, 0);
    Put("Obstacles/Ramp", {5, kWaterLevel, -70}, 180);

    Object& racer = MakeRacer(0, {0, kRideHeight, 0}, 180);
    racer.Add<Cruise>();
    AttachEffect("Spray", racer, {0.55f, -0.4f, 0.2f});
    AttachEffect("SprayLeft", racer, {-0.55f, -0.4f, 0.2f});
    // Comes before the splash and the wake are attached, so those two keep their own tint.
    for (auto* plume : racer.AllInChildren<render::ParticleEffect>()) plume->SetTint(Color().WithAlpha(0.6f));
    AttachEffect("SurfaceSplash", racer, {0, -0.4f, -1.6f});
    AttachEffect("Wake", racer, {0, -0.4f, -0.6f});

    Object& camera = Object::Create("Camera", &racer);
    camera.SetLocalPosition({0, 2, -7});
    camera.SetLocalEuler({5, 0, 0});
    camera.Add<render::Camera>();
    return racer;
}

}  // namespace wb::test

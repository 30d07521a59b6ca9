/*
 * Builds sheets of models and effects in an otherwise plain environment and photographs them from
 * chosen viewpoints. Everything placed becomes a child of one sheet object, and several tests look
 * objects up again by their place among its children, so the order of creation matters. PutRow
 * lines models up by their measured bounds, Slice picks them from a model file by index, and
 * ShootFrom moves the single camera. A last test rides through a sample canal at every quality
 * level instead.
 */
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/ParticleEffect.h"
#include "tests/support/render/SampleScenes.h"
#include "tests/support/ui/UiTest.h"

namespace wb::test {
namespace {

using render::MeshRenderer;

/// Sheets of every model, seen from the sunny side.
class Models : public UiTest {
protected:
    void OnLaunched() override {
        UiTest::OnLaunched();
        frameSeconds = 0.04;
        render::SetQualityLevel(render::kHighestQuality, true);
        Template("Prefabs/Environment").Instantiate();
        camera = Spawn<render::Camera>("Camera");
        camera->SetFieldOfView(30);
        sheet = Object::Create("Sheet");
    }

    // Returns the new object so that callers can place further parts relative to it.
    Object& Put(const std::string& model, Vec3 position, float yaw = 0, const std::string& palette = {}) {
        Object& object = Object::Create(model, sheet);
        object.SetPose(position, AngleAxis(yaw, kUp));
        object.Add<MeshRenderer>(model, palette);
        return object;
    }

    Object& PutRacer(int index, Vec3 position, float yaw) { return MakeRacer(index, position, yaw, sheet); }

    /// Left to right as the camera sees them, `gap` apart and centred on x = 0.
    void PutRow(const std::vector<std::string>& models, Vec3 center, float gap, float yaw,
                const std::vector<std::string>& palettes = {""}) {
        std::vector<Object*> row;
        float edge = 0;
        for (const std::string& model : models) {
            // The row holds only finished models here, so its size is the index of the current one
            // and the palettes repeat in turn. The list of palettes must not be empty, as the
            // remainder would then divide by zero.
            Object& object = Put(model, center, yaw, palettes[row.size() % palettes.size()]);
            // The bounds are measured with the object already at the centre and turned, so the
            // width is that of the rotated model.
            const Bounds bounds = object.Get<MeshRenderer>()->WorldBounds();
            // Puts the model's highest x at edge, and edge then moves towards lower x. With widths
            // 2 and 4 and a gap of 1, the models span 0 to -2 and -3 to -7, and edge ends at -8.
            object.SetPosition(center + kRight * (edge - bounds.max.x));
            edge -= bounds.Size().x + gap;
            row.push_back(&object);
        }
        // Takes back the gap added after the last model and centres the row. In the example above,
        // (-8 + 1) / 2 = -3.5, so everything moves up by 3.5 and spans 3.5 to -3.5.
        for (Object* object : row) object->SetPosition(object->Position() - kRight * ((edge + gap) / 2));
    }

    void ShootFrom(const std::string& name, Vec3 eye, Vec3 target) {
        camera->Owner().SetPosition(eye);
        camera->Owner().LookAt(target);
        Shoot("Models-" + name, ui::Theme::Game);
    }

    static std::vector<std::string> Slice(std::string_view file, std::size_t first, std::size_t count) {
        const std::vector<std::string> names = render::ModelNames(file);
        // The end is cut to the number of names, so a count that is too large gives a shorter
        // list. The start is not cut: first must not exceed the number of names.
        return {names.begin() + first, names.begin() + std::min(names.size(), first + count)};
    }

    Handle<render::Camera> camera;
    Handle<Object> sheet;
};

TEST_F(Models, JetSkis) {
    // The racers stand at x = 4.2, 1.4, -1.4 and -4.2, evenly about the middle.
    for (int index = 0; index < 4; ++index) PutRacer(index, {4.2f - 2.8f * index, kRideHeight, 0}, 35);
    ShootFrom("JetSkis", {0, 1, 12.5f}, {0, -1.8f, 0});
    for (Object* jetSki : sheet->Children()) jetSki->SetEuler({0, 160, 0});
    ShootFrom("JetSkis-Rear", {0, 1, 12}, {0, -1.8f, 0});
    // Only the first racer is turned, the one at x = 4.2 that the close view aims at.
    sheet->Child(0).SetEuler({0, -60, 0});
    ShootFrom("JetSkis-Close", {5.5f, -0.8f, 5}, {4.2f, -1.75f, 0});
    camera->SetFieldOfView(70);
    ShootFrom("JetSkis-AgainstTheSun", {-6, 0.5f, -5}, {0, -1.5f, 0});
}

TEST_F(Models, Pickups) {
    PutRow(Slice("Pickups", 0, 5), {0, -1.6f, 2}, 0.6f, 15);
    PutRow({"Helicopter/Bomb", "Helicopter/Rocket"}, {0, -1.6f, 5.5f}, 0.6f, 70);
    // Child 3 is the fourth pickup of the first row, which holds only as long as that row is the
    // first thing put on the sheet.
    Put("Pickups/Bubble", sheet->Child(3).Position());
    PutRacer(0, {7, kRideHeight, -9}, -70);
    // The position is worked out before Put creates its object, so the last child is still the
    // racer from the line above.
    Put("Pickups/Armour", sheet->Children().back()->PointToWorld({0, 0, 2.5f}), -70);
    AttachEffect("Aura", PutRacer(1, {0, kRideHeight, -9}, -70), {0, 0, -0.7f});
    Put("Pickups/MagnetField", PutRacer(2, {-5, kRideHeight, -9}, -130).PointToWorld({0, 0, 5}), -130);
    ShootFrom("Pickups", {0, 4, 19}, {0, -1.6f, -1});
}

TEST_F(Models, Obstacles) {
    // A negative gap lets neighbouring bounds overlap, which brings the models closer together.
    PutRow(Slice("Obstacles", 0, 6), {0, kWaterLevel, 4}, -0.6f, 20);
    PutRow(Slice("Obstacles", 6, 9), {0, kWaterLevel, -9}, 0, 160);
    ShootFrom("Obstacles", {0, 10, 30}, {0, -1.6f, -1});
}

TEST_F(Models, Boats) {
    PutRow(Slice("Boats", 4, 3), {0, kWaterLevel, -9}, 1, 50, render::PaletteNames("Boats"));
    PutRow(Slice("Boats", 0, 4), {0, kWaterLevel, 1}, 0.5f, 50, {"green", "red", "red", "blue"});
    PutRow(Slice("Boats", 7, 2), {0, kWaterLevel, 9}, 2, 50);
    Put("Boats/PoliceLightBlue", sheet->Children().back()->Position(), 50);
    ShootFrom("Boats", {0, 10, 36}, {0, -0.8f, 0});
}

TEST_F(Models, Helicopter) {
    const Object& body = Put("Helicopter/Body", {0, 2, 0}, 50);
    Put("Helicopter/Rotor", body.PointToWorld({0, 1.55f, 0}), 20);
    Put("Helicopter/TailRotor", body.PointToWorld({0.22f, 1.05f, -5.6f}), 50);
    // The inner Put runs first, so the glow lands exactly where the bomb is.
    Put("Helicopter/Glow", Put("Helicopter/Bomb", {0, 0.2f, 0}).Position());
    Put("Helicopter/Target", {4, kWaterLevel, 0});
    ShootFrom("Helicopter", {0, 3, 20}, {0, 0.6f, 0});
}

TEST_F(Models, Houses) {
    const std::vector<std::string> palettes = render::PaletteNames("Houses");
    PutRow(Slice("Houses", 0, 8), {0, kWaterLevel, 0}, 0.5f, 0, palettes);
    ShootFrom("Houses", {22, 9, 92}, {2, 4, 0});
    // The first houses stay on the sheet but are switched off, because the next row takes the same
    // place.
    for (Object* house : sheet->Children()) house->SetActive(false);
    PutRow(Slice("Houses", 8, 9), {0, kWaterLevel, 0}, 1, 0);
    ShootFrom("Houses-Landmarks", {22, 9, 104}, {2, 11, 0});
}

TEST_F(Models, Props) {
    PutRow(Slice("Props", 0, 12), {0, kWaterLevel, 0}, 0.2f, 10);
    PutRow(Slice("Props", 12, 4), {0, kWaterLevel, 13}, 3, 10, {"blue"});
    PutRow(Slice("Props", 16, 2), {0, kWaterLevel, -95}, 25, 10);
    ShootFrom("Props", {0, 8, 46}, {0, 4, 0});
}

TEST_F(Models, Bridges) {
    for (std::size_t first = 0; first < 6; first += 2) {
        // Hides the pairs from earlier rounds; in the first round there are none. With first at 0,
        // 2 and 4, the pictures are numbered 1, 2 and 3.
        for (Object* bridge : sheet->Children()) bridge->SetActive(false);
        PutRow(Slice("Bridges", first, 2), {0, kWaterLevel, 0}, 0, 15);
        ShootFrom(fmt::format("Bridges-{}", first / 2 + 1), {0, 6, 90}, {0, 3, 0});
    }
}

TEST_F(Models, Effects) {
    float x = 14;
    for (const char* name : {"Splash", "Explosion", "Sparkle", "Smoke", "RocketFire"}) {
        // x drops before it is used, so the effects stand at 9, 4, -1, -6 and -11.
        AttachEffect(name, *sheet, {x -= 5, kWaterLevel + 0.3f, 0}).SetEuler({0, 90, 0});
    }
    AttachEffect("Confetti", *sheet, {0, kWaterLevel, -30});
    // Replays the first three children, Splash, Explosion and Sparkle, after 0.3 seconds and then
    // every 0.45, so that bursts keep coming until the picture is taken. Nothing may be attached
    // to the sheet ahead of them.
    sheet->Add<Component>().CallRepeating("Again", 0.3f, 0.45f, [this] {
        for (int burst = 0; burst < 3; ++burst) sheet->Child(burst).Get<render::ParticleEffect>()->Play();
    });
    ShootFrom("Effects", {0, 3, 30}, {0, 1.5f, 0});
}

using ModelsTogether = UiTest;

TEST_F(ModelsTogether, CanalAtEveryQuality) {
    frameSeconds = 0.04;
    Object& racer = BuildSampleCanal();
    for (int level = render::kLowestQuality; level <= render::kHighestQuality; ++level) {
        render::SetQualityLevel(level, true);
        // Puts the racer back at the same point, so the pictures differ by quality and not by
        // place.
        racer.SetPosition({0, kRideHeight, 0});
        RunFor(0.9);
        Shoot(fmt::format("Models-Canal-Quality{}", level), ui::Theme::Game);
    }
    // The effects are added after the loop, so the quality pictures lack them, and this last one
    // is taken at the highest quality.
    AttachEffect("NitroFlame", racer, {0, -0.3f, -1.55f});
    AttachEffect("Aura", racer, {0, 0, -0.7f});
    Shoot("Models-Canal-Nitro", ui::Theme::Game);
}

}  // namespace
}  // namespace wb::test

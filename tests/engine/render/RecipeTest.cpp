/*
 * Builds meshes from recipe texts, shipped models and MeshBuilder, and checks their geometry,
 * colours, error reports and storage. Make hands one text to a temporary ModelLibrary, and Volume
 * reduces the resulting mesh to a single number that gives away gaps and faces turned the wrong
 * way. Later tests lay models out along a street to see how it is cut into cells, and compare
 * packed surfaces bit by bit with the ones they were made from.
 */
#include <cstring>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Models.h"
#include "engine/render/recipe/ModelLibrary.h"
#include "engine/storage/Resources.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::render {
namespace {

class Recipes : public test::HeadlessTest {
protected:
    // The reader returns the same text whatever file it is asked for, so the text has to define a
    // model called Thing. The library lives only for this statement, and the mesh outlives it.
    // With no palette given, the text's default one applies.
    static MeshPtr Make(const std::string& text, std::string_view palette = {}) {
        return recipe::ModelLibrary([&](std::string_view) { return text; }).Load("File/Thing", palette);
    }
};

/// Positive only when the faces look outwards; exact only when the skin is closed.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (const MeshPiece& piece : mesh.pieces) {
        const Surface surface = piece.Merged();
        const auto corner = [&](std::size_t i) { return surface.vertices[surface.indices[i]].position; };
        for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
            // Each triangle spans a tetrahedron with the origin, whose signed volume is a · (b ×
            // c) / 6. On a closed skin the parts outside the body cancel out, so the result
            // doesn't depend on where the body stands; on an open one it does.
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
    }
    return volume;
}

TEST_F(Recipes, ShapesAreClosedAndFaceOutwards) {
    // The volumes are worked out by hand. The mirrored box becomes 4 copies; the tube with 4 sides
    // has a square section of diagonal 2, so an area of 2 over a length of 3; the extruded outline
    // is 3 by 2 less a notch of 1, times a depth of 2. The scale of -1 would turn a box inside out
    // if its triangles weren't turned round with it.
    const std::pair<const char*, float> cases[] = {
        {"box color=#ffffff size=1,2,3", 6},
        {"box color=#ffffff size=1 at=2,0,1 mirror=xz", 4},
        {"box color=#ffffff size=1 scale=-1,1,1 repeat=3 step=2,0,0", 3},
        {"roof color=#ffffff size=4,1,2 rows=3", 4},
        {"cylinder color=#ffffff radius=1 height=2 sides=64", 6.283f},
        {"sphere color=#ffffff size=2 sides=48 rows=24 smooth", 4.189f},
        {"lathe color=#ffffff points=(0,3 1,0) sides=64", 3.142f},
        {"torus color=#ffffff radius=2 thickness=1 sides=48 rows=48", 9.87f},
        {"tube color=#ffffff points=(0,0,0 0,1,0 0,3,0) radius=1 sides=4", 6},
        {"extrude color=#ffffff points=(0,0 0,2 1,2 1,1 2,1 2,2 3,2 3,0) depth=2", 10},
        {"loft color=#ffffff\n    section z=2 points=(0,0 1,1 0,1)\n    section z=0 points=(0,0 1,1 0,1)", 2},
    };
    for (const auto& [shape, volume] : cases) {
        // The group moves the shape away from the origin, where a missing face can't hide by
        // adding nothing to the volume.
        const MeshPtr mesh = Make(fmt::format("model Thing\n  group at=5,6,7\n   {}", shape));
        // One percent leaves room for flat facets: a cylinder of 64 sides falls about 0.16% short
        // of the round one.
        EXPECT_NEAR(Volume(*mesh), volume, volume * 0.01f) << shape;
    }
}

TEST_F(Recipes, PalettesReachSubModelsAndKindsAreKeptApart) {
    const std::string text = R"(
palette default paint=#ff0000
  pane=#0000ff
palette green paint=#00ff00
model Post part
  box size=1,4,1 on=0,0,0 color=paint*0.5  // stands on the origin
model Thing
  use Post at=3,1,0 turn=0,0,90
  use Post detail
  panel size=1 color=pane/0.25)";
    const MeshPtr mesh = Make(text, "green");
    ASSERT_EQ(mesh->pieces.size(), 3u);
    // The chosen palette reaches the model being used: green (0, 1, 0) times 0.5, with the alpha
    // left at 1.
    EXPECT_EQ(mesh->pieces[0].Merged().vertices[0].color, Vec4(0, 0.5f, 0, 1));
    // The post reaches from 0 to 4 in y. Turned by 90 degrees about z it reaches from -4 to 0 in
    // x, and the shift by 3 puts its low end at -1.
    EXPECT_NEAR(mesh->pieces[0].bounds.min.x, -1, 1e-4f);
    EXPECT_EQ(mesh->pieces[1].kind, SurfaceKind::Detail);
    EXPECT_EQ(mesh->pieces[2].kind, SurfaceKind::Glass);
    // The green palette doesn't set the pane, so the default's blue is used. The value after the
    // slash is the alpha, which also makes the piece glass.
    EXPECT_EQ(mesh->pieces[2].Merged().vertices[0].color, Vec4(0, 0, 1, 0.25f));
    EXPECT_EQ(Make(text)->pieces[0].Merged().vertices[0].color, Vec4(0.5f, 0, 0, 1));
}

TEST_F(Recipes, AFaultIsReportedWithItsLineAndLeavesTheModelEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"blob size=1", "line 2: 'blob' is not a shape"},
        {"box size=1 color=#ffffff bevle=1", "line 2: 'box' has no setting 'bevle'"},
        {"box size=1,2 color=#ffffff", "'1,2' should be 3 numbers"},
        {"box size=nan color=#ffffff", "'nan' is not a number"},
        {"box size=1 color=pink", "'pink' is neither #rrggbb nor in the palette"},
        {"box size=1", "a shape needs a colour"},
        {"lathe color=#ffffff points=(1,0 1,1", "line 2: a bracket is not closed"},
        {"sphere size=1 sides=1e9 color=#ffffff", "'sides' should be from 3 to 256"},
        {"use Thing", "'File/Thing' uses itself"},
        {"use Nothing", "there is no model 'File/Nothing'"},
    };
    for (const auto& [line, message] : cases) {
        // A fault still yields a mesh, with no pieces in it, so the result can be used without a
        // null check.
        EXPECT_TRUE(Make(fmt::format("model Thing\n  {}\n", line))->pieces.empty()) << line;
        EXPECT_TRUE(Logged(message)) << message;
    }
    EXPECT_TRUE(LoadModel("Boats/Gondola", "mauve")->pieces.empty());
    EXPECT_TRUE(Logged("Model 'Boats/Gondola' has no palette 'mauve'"));
}

TEST_F(Recipes, AFarVariantGoesWithItsModelIntoEveryCellOfAStreet) {
    const std::string text = R"(
palette default paint=#ff0000
palette green paint=#00ff00
model Thing far=Far beyond=30
  box size=1 color=paint
  box size=0.2 at=0,1,0 color=paint ornament
model Far part
  box size=1 color=paint)";
    const MeshPtr thing = Make(text, "green");
    ASSERT_TRUE(thing->far);
    EXPECT_EQ(thing->farFrom, 30);
    // The far model is built with the same palette as the near one.
    EXPECT_EQ(thing->far->pieces.at(0).Merged().vertices[0].color, Vec4(0, 1, 0, 1));

    MeshBuilder builder;
    for (float x = 0; x < 200; x += 7) builder.AddMesh(*thing, {x, 0, 3}, Quat(), Vec3(1, 2, 1));
    const MeshPtr street = builder.Build();
    // The loop places copies at x = 0, 7, ... 196, which makes 29, and each brings the triangles
    // of both its near and its far form.
    EXPECT_EQ(street->TriangleCount(), 29 * (thing->TriangleCount() + thing->far->TriangleCount()));
    // Wherever the eye is, each cell shows its near or its far copies, never both and never neither.
    for (const MeshPiece& near : street->pieces) {
        if (near.shownFrom > 0 || near.kind != SurfaceKind::Solid) continue;
        const auto far = std::ranges::find_if(
            street->pieces, [&](const MeshPiece& piece) { return piece.shownFrom > 0 && piece.anchor == near.anchor; });
        ASSERT_NE(far, street->pieces.end());
        // Both pieces share an anchor, so their distances are measured from the same point, and
        // one starts exactly where the other ends.
        EXPECT_EQ(far->shownFrom, near.shownTo);
        EXPECT_GE(near.shownTo, 60) << "twice 30 m for twice the size, and the width of a cell";
    }

    // A far variant may be neither a missing model nor the model itself.
    for (const char* line : {"model Thing far=Nothing beyond=5", "model Thing far=Thing beyond=5"}) {
        EXPECT_TRUE(Make(fmt::format("{}\n  box size=1 color=#ffffff\n", line))->pieces.empty()) << line;
        EXPECT_TRUE(Logged("'far' names no other model of the file")) << line;
    }
}

TEST_F(Recipes, EveryShippedModelBuildsInEveryPalette) {
    // Whatever is logged while this listener lives fails the test, so it has to exist before the
    // first model is loaded.
    const log::Listener listener([](log::Level, std::string_view message) { ADD_FAILURE() << message; });
    const std::vector<std::string> files = storage::ListResources("models");
    // Without this, an empty list would skip the loops and the test would pass having checked
    // nothing.
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        const std::string file = path.substr(0, path.rfind('.'));
        std::vector<std::string> palettes = PaletteNames(file);
        // The empty name adds the case in which no palette is asked for.
        palettes.emplace_back();
        for (const std::string& model : ModelNames(file)) {
            for (const std::string& palette : palettes)
                EXPECT_GT(LoadModel(model, palette)->TriangleCount(), 0u) << model;
        }
    }
}

TEST_F(Recipes, ABuiltStreetIsCutIntoCellsAndSharesItsModels) {
    MeshBuilder builder;
    std::vector<Vec3> path;
    for (float z = 0; z <= 200; z += 10) {
        path.emplace_back(0, 0, z);
        builder.AddModel("Props/Cypress", {5, 1, z}, 90);
    }
    builder.AddSweep(path, std::array{Vec2(0, 0), Vec2(0, 1), Vec2(8, 1)}, std::array{Paint{}});
    const MeshPtr street = builder.Build();
    const MeshPtr tree = LoadModel("Props/Cypress");

    // z runs from 0 to 200 in steps of 10: 21 trees, with 20 stretches between them. The profile's
    // 3 points make 2 strips, each of 2 triangles a stretch, so 4.
    EXPECT_EQ(street->TriangleCount(), 21 * tree->TriangleCount() + 20 * 4);
    for (const MeshPiece& piece : street->pieces) EXPECT_LT(piece.bounds.Size().z, 80);
    const auto& placements = street->pieces.front().placements;
    // The same surface pointer shows that the street refers to the library's tree instead of
    // copying it.
    EXPECT_EQ(placements.front().surface, tree->pieces.front().placements.front().surface);
    const Surface quay = placements.back().surface->Unpacked();
    // The profile first rises and then runs to the right, so its first strip faces left and its
    // second faces up. Each strip has vertices of its own, which keeps the edge between them
    // sharp.
    EXPECT_EQ(quay.vertices[0].normal, -kRight);
    EXPECT_EQ(quay.vertices[4].normal, kUp);
}

bool SameBits(const Surface& a, const Surface& b) {
    // The sizes are compared first, so that memcmp stays within both arrays. Comparing bytes also
    // tells 0 from -0, which == on floats would not.
    return a.indices == b.indices && a.vertices.size() == b.vertices.size() &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0;
}

// A kept surface holds what its corners share once, and gives back, even merged under a mirror, the same bits as the
// surface it was made from: so what is drawn cannot change. A small one stays as it is.
TEST_F(Recipes, AKeptSurfaceTakesLessRoomAndGivesBackTheSameBits) {
    const auto make = [](int faces) {
        Surface surface;
        for (int face = 0; face < faces; ++face) {
            const Vec3 normal = glm::normalize(Vec3(face % 3, 1, 0.5f));
            // The colour changes with every face, so no two faces can share a run.
            const Vec4 color(0.3f, 0.001f * face, 0.9f, face % 2 ? 1 : 0.5f);
            const auto first = static_cast<std::uint32_t>(surface.vertices.size());
            for (int i = 0; i < 4; ++i) surface.AddVertex({Vec3(face, 0.1f * i, 3.3f - i), normal, color, 0.5f, 0});
            surface.indices.insert(surface.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        // This vertex shares its normal and colour with no face, and its triangle reaches into
        // faces 0 and 1, so at least two faces are needed.
        const std::uint32_t alone = surface.AddVertex({Vec3(9), glm::normalize(Vec3(1, 1, 0)), Vec4(1), 0, 1});
        surface.indices.insert(surface.indices.end(), {0, alone, 5});
        return surface;
    };
    // The negative x scale makes this a mirror, so merging has to reverse the triangles as well.
    const glm::mat4 mirror = PoseMatrix({4, 5, 6}, AngleAxis(30, kUp), {-1, 2, 0.5f});
    for (const int faces : {3, 200}) {
        const Surface surface = make(faces);
        const auto packed = std::make_shared<const PackedSurface>(surface);
        EXPECT_EQ(packed->VertexCount(), surface.vertices.size());
        EXPECT_EQ(packed->IndexCount(), surface.indices.size());
        EXPECT_TRUE(SameBits(packed->Unpacked(), surface)) << faces;
        MeshPiece piece;
        piece.Add(packed, mirror);
        Surface expected;
        expected.Append(surface, mirror);
        EXPECT_TRUE(SameBits(piece.Merged(), expected)) << faces;
        EXPECT_EQ(piece.bounds.min, Transformed(surface.bounds, mirror).min);
        if (faces == 3) {
            EXPECT_EQ(packed->vertices.size(), surface.vertices.size());
            continue;
        }
        // 200 faces and the single vertex make 201 runs. The 801 vertices can all be numbered in
        // 16 bits, so no long indices are needed.
        EXPECT_EQ(packed->runs.size(), 201u);
        EXPECT_TRUE(packed->longIndices.empty());
        EXPECT_LT(packed->positions.size() * sizeof(Vec3) + packed->runs.size() * sizeof(PackedSurface::Run) +
                      packed->shortIndices.size() * sizeof(std::uint16_t),
                  (surface.vertices.size() * sizeof(Vertex) + surface.indices.size() * sizeof(std::uint32_t)) / 2);
    }
}

}  // namespace
}  // namespace wb::render

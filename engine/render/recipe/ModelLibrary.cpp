/*
 * Turns recipe text into meshes and keeps both the parsed files and the finished models, failed
 * ones included. Load finds a model in its file and hands it to MakeModel, which sets up the
 * colours and lets Place walk the statements; Place gets a statement's surfaces from MakeContent
 * and appends them, posed, to its parent's. MakeUse leads back into Load for a model inside
 * another, and the set of names in progress stops such a chain from closing on itself. Recipe
 * errors are thrown, then caught and logged in Open or Load.
 */
#include "engine/render/recipe/ModelLibrary.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"

namespace wb::render::recipe {
namespace {

constexpr std::string_view kSharedPalette = "default";

/// "Boats/Gondola" as its file and its name in the file.
std::pair<std::string_view, std::string_view> Split(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    // A name without a slash has an empty file part, which is how MakeUse tells that a model
    // belongs to the same file.
    if (slash == std::string_view::npos) return {{}, name};
    return {name.substr(0, slash), name.substr(slash + 1)};
}

glm::mat4 Pose(const Statement& statement, const Surfaces& content) {
    const Quat rotation = FromEuler(statement.Triple("turn", Vec3(0)));
    const Vec3 scale = statement.Triple("scale", Vec3(1));
    if (!statement.Has("on")) return PoseMatrix(statement.Triple("at", Vec3(0)), rotation, scale);
    Bounds bounds = kNoBounds;
    for (const Surface& surface : content.byKind) bounds = Union(bounds, surface.bounds);
    // The lift acts first, in the content's own space, so that its base rests on the given spot:
    // content reaching down to y = -0.5 is raised by 0.5 before it is scaled and turned. Empty
    // content is not lifted.
    const Vec3 lift(0, IsEmpty(bounds) ? 0 : -bounds.min.y, 0);
    return glm::translate(PoseMatrix(statement.Triple("on"), rotation, scale), lift);
}

/// The identity, and one reflection for each combination of the axes in `mirror`.
std::vector<glm::mat4> Mirrors(const Statement& statement) {
    std::vector<glm::mat4> mirrors{glm::mat4(1)};
    for (char axis : statement.Word("mirror")) {
        if (axis < 'x' || axis > 'z') statement.Fail("'mirror' takes the letters x, y and z");
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        // The count is fixed beforehand because the list grows inside the loop. For "xz" it goes
        // from 1 to 2 to 4 entries: unchanged, x, z, and x with z.
        for (std::size_t i = 0, count = mirrors.size(); i < count; ++i) mirrors.push_back(glm::scale(mirrors[i], flip));
    }
    return mirrors;
}

SurfaceKind KindAskedFor(const Statement& statement) {
    if (statement.Has("detail")) return SurfaceKind::Detail;
    return statement.Has("ornament") ? SurfaceKind::Ornament : SurfaceKind::Solid;
}

// Colours already in the palette are overwritten, so the order of the calls decides which one
// wins. A null source adds nothing.
void AddColors(const Statement* source, Palette& palette) {
    if (!source) return;
    for (const auto& setting : source->settings) {
        if (!setting.items.empty()) palette[setting.key] = setting.items.front();
    }
}

}  // namespace

// Gives the first match or null. The pointer leads into `statements` and holds as long as that
// list is left alone.
const Statement* ModelLibrary::File::Find(std::string_view keyword, std::string_view itemName) const {
    const auto found = std::ranges::find_if(statements, [&](const Statement& statement) {
        return statement.keyword == keyword && statement.Name() == itemName;
    });
    return found == statements.end() ? nullptr : &*found;
}

const ModelLibrary::File& ModelLibrary::Open(std::string_view name) {
    if (const auto known = mFiles.find(name); known != mFiles.end()) return known->second;
    File file{std::string(name), {}};
    try {
        file.statements = Parse(mReader(name).value_or(""));
        for (const Statement& statement : file.statements) {
            if (statement.keyword != "model" && statement.keyword != "palette") {
                statement.Fail("only 'model' and 'palette' can start a line");
            }
            // Find gives the first statement with this keyword and name, so a different address
            // means that an earlier line has taken it. A model and a palette may share a name.
            if (file.Find(statement.keyword, statement.Name()) != &statement) statement.Fail("the name is taken");
        }
    } catch (const Error& error) {
        log::Error("Recipe file '{}', {}", name, error.what());
        // One bad line costs the whole file. It is kept as an empty one, so it is not read again
        // and its models are not found.
        file.statements.clear();
    }
    // Entries of a std::map stay where they are, so this reference survives the opening of further
    // files while a model is being built.
    return mFiles.emplace(name, std::move(file)).first->second;
}

MeshPtr ModelLibrary::Load(std::string_view name, std::string_view palette) {
    // The reference stays good while nested calls add entries to the map. The entry is null until
    // the end, so those calls cannot pick up a half-made mesh.
    MeshPtr& known = mMeshes[{std::string(name), std::string(palette)}];
    if (known) return known;

    auto mesh = std::make_shared<Mesh>();
    const auto [fileName, modelName] = Split(name);
    const File& file = Open(fileName);
    const Statement* model = file.Find("model", modelName);
    if (!model) {
        log::Error("There is no model '{}'", name);
        return known = mesh;
    }
    if (!palette.empty() && !file.Find("palette", palette)) {
        log::Error("Model '{}' has no palette '{}'", name, palette);
        return known = mesh;
    }

    mInProgress.emplace(name);
    try {
        const std::string far = model->Word("far");
        const std::string farName = fmt::format("{}/{}", fileName, far);
        const float beyond = far.empty() ? 0 : model->Number("beyond");
        // Checked before anything is built, so a bad 'far' leaves the mesh empty. This model's own
        // name is in progress already, which keeps it from being its own far variant.
        if (!far.empty() && (!Exists(farName) || mInProgress.contains(farName))) {
            model->Fail("'far' names no other model of the file");
        }
        if (!far.empty() && beyond <= 0) model->Fail("'beyond' takes a distance above 0");
        Surfaces surfaces = MakeModel(file, *model, palette);
        for (SurfaceKind kind : kSurfaceKinds) {
            MeshPiece piece{kind};
            piece.Add(surfaces.Of(kind), glm::mat4(1));
            mesh->Add(std::move(piece));
        }
        // A far variant that fails to build has logged why; the model is then drawn whole at every distance.
        if (MeshPtr farMesh = far.empty() ? nullptr : Load(farName, palette); farMesh && !farMesh->pieces.empty()) {
            mesh->far = std::move(farMesh);
            mesh->farFrom = beyond;
        }
    } catch (const Error& error) {
        log::Error("Model '{}', {}", name, error.what());
    }
    // Reached after a recipe error too: a name left in the set would make later uses of the model
    // fail as uses of itself.
    mInProgress.erase(std::string(name));
    return known = mesh;
}

bool ModelLibrary::Exists(std::string_view name) {
    const auto [file, model] = Split(name);
    return Open(file).Find("model", model) != nullptr;
}

std::vector<std::string> ModelLibrary::ModelNames(std::string_view file) {
    std::vector<std::string> names;
    for (const Statement& statement : Open(file).statements) {
        // Parts are left out of the list but can still be loaded by name.
        if (statement.keyword == "model" && !statement.Has("part")) {
            names.push_back(fmt::format("{}/{}", file, statement.Name()));
        }
    }
    return names;
}

std::vector<std::string> ModelLibrary::PaletteNames(std::string_view file) {
    std::vector<std::string> names;
    for (const Statement& statement : Open(file).statements) {
        // The shared palette is no choice of its own, since MakeModel puts it beneath whichever
        // palette is chosen.
        if (statement.keyword == "palette" && statement.Name() != kSharedPalette) names.push_back(statement.Name());
    }
    return names;
}

Surfaces ModelLibrary::MakeModel(const File& file, const Statement& model, std::string_view palette) {
    const std::string ownPalette = model.Word("palette");
    if (!ownPalette.empty() && !file.Find("palette", ownPalette)) model.Fail("its palette is not in the file");
    // The answer is not needed; asking lets 'part' pass as a known setting. Load has asked for
    // 'far' and 'beyond' by now.
    model.Has("part");
    model.RejectUnread();

    Job job{file, palette.empty() ? ownPalette : std::string(palette), {}};
    // The shared colours go in first, so that the chosen palette replaces those it names and keeps
    // the rest.
    AddColors(file.Find("palette", kSharedPalette), job.palette);
    AddColors(file.Find("palette", job.paletteName), job.palette);
    Surfaces surfaces;
    for (const Statement& child : model.children) Place(child, job, 0, surfaces);
    return surfaces;
}

Surfaces ModelLibrary::MakeContent(const Statement& statement, const Job& job, int copy) {
    if (statement.keyword == "use") return MakeUse(statement, job, copy);
    if (statement.keyword != "group") return PaintShape(MakeShape(statement), statement, job.palette, copy);
    Surfaces surfaces;
    for (const Statement& child : statement.children) Place(child, job, copy, surfaces);
    return surfaces;
}

Surfaces ModelLibrary::MakeUse(const Statement& statement, const Job& job, int copy) {
    const bool isLocal = Split(statement.Name()).first.empty();
    const std::string name = isLocal ? fmt::format("{}/{}", job.file.name, statement.Name()) : statement.Name();
    if (!Exists(name)) statement.Fail(fmt::format("there is no model '{}'", name));
    if (mInProgress.contains(name)) statement.Fail(fmt::format("'{}' uses itself", name));

    const auto& palettes = statement.Words("palette");
    const std::string inherited = isLocal ? job.paletteName : std::string();
    // With two palettes, copy 3 takes the second (3 % 2 = 1). Palette names belong to a file, so a
    // model from another file does not inherit this one's and falls back to its own.
    const MeshPtr mesh = Load(name, palettes.empty() ? inherited : palettes[copy % std::ssize(palettes)]);
    Surfaces surfaces;
    // A far variant of the used model is not taken along. If the used model failed to build it has
    // no pieces, and the outer model is made without it.
    for (const MeshPiece& piece : mesh->pieces) surfaces.Of(piece.kind) = piece.Merged();
    return surfaces;
}

void ModelLibrary::Place(const Statement& statement, const Job& job, int outerCopy, Surfaces& into) {
    const int copies = statement.Count("repeat", 1, 1);
    const Vec3 step = statement.Triple("step", Vec3(0));
    const Vec3 spin = statement.Triple("spin", Vec3(0));
    const SurfaceKind least = KindAskedFor(statement);
    const std::vector<glm::mat4> mirrors = Mirrors(statement);

    for (int copy = 0; copy < copies; ++copy) {
        // Made anew for each copy, because the number picks colours and seeds the jitter. The
        // third copy within a group's second counts as 1 + 2 = 3.
        Surfaces content = MakeContent(statement, job, outerCopy + copy);
        const auto times = static_cast<float>(copy);
        // The content is posed first, then spun about the parent's origin and stepped, so 'spin'
        // with an 'at' away from the origin makes a ring. Copy 0 stays where Pose puts it.
        const glm::mat4 pose = PoseMatrix(step * times, FromEuler(spin * times), Vec3(1)) * Pose(statement, content);
        for (const glm::mat4& mirror : mirrors) {
            // std::max takes whichever kind comes later in the enumeration, so a request can move
            // a surface up but not down.
            for (SurfaceKind kind : kSurfaceKinds)
                into.Of(std::max(kind, least)).Append(content.Of(kind), mirror * pose);
        }
    }
    // Comes last because shapes and paint read their settings while the copies are being made.
    statement.RejectUnread();
}

}  // namespace wb::render::recipe

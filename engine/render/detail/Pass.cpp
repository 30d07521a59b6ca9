/*
 * Draws a list of items through a QML view, with one instanced model for each visible piece of a
 * mesh and one merged model for the small opaque pieces. Draw first gathers: it culls the pieces
 * and sorts them into mSmallCopies or a batch. Submit then hands the tables to the models and
 * counts draws and triangles. Batches outlive the frame, keyed by piece and blending, and after a
 * long idle time their geometry goes back to PieceGeometries and their model to the spares.
 * Property values and visibility are remembered here and written only when they change.
 */
#include "engine/render/detail/Pass.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

#include "engine/ui/detail/Surface.h"

namespace wb::render::detail {
namespace {

// Counted in calls of Submit, so a pass that is not being drawn keeps its batches and their
// meshes.
constexpr int kFramesBeforeRelease = 120;
constexpr std::size_t kMostVerticesOfASmallPiece = 400;
// So that the pieces merged every frame hold their surfaces as they are, which is read fastest.
static_assert(kMostVerticesOfASmallPiece <= PackedSurface::kMostPlainVertices);

// Gives null when the property is missing or holds something else, so the names passed in must
// match those in the QML file.
QQuick3DObject* Part(const QObject& view, const char* property) {
    return qobject_cast<QQuick3DObject*>(view.property(property).value<QObject*>());
}

// The variant carries the static type T, which should be the one that the property declares. That
// is why callers with a derived buffer spell out the base class.
template <class T>
void Attach(QObject& owner, const char* property, T* part) {
    owner.setProperty(property, QVariant::fromValue(part));
}

// The enumerators serve as indexes, so their order and that of Reach::metres belong together.
float ReachOf(SurfaceKind kind, const Reach& reach) {
    return reach.metres[static_cast<std::size_t>(kind)];
}

constexpr float kEverywhere = std::numeric_limits<float>::infinity();

bool IsFar(const Mesh& mesh, const glm::mat4& pose, const Bounds& whole, const Viewpoint& viewpoint,
           const Reach& reach) {
    if (!mesh.far) return false;
    // The switch distance grows with the model: at scale 2, a farFrom of 40 means 80 metres, and
    // with a farScale of 2 it is 40 again. For an uneven scale the largest axis counts, which
    // keeps the near variant longer.
    const float scale = std::max({glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])), glm::length(Vec3(pose[2]))});
    return viewpoint.DistanceTo(whole) * reach.farScale > mesh.farFrom * scale;
}

/// The scale of a transform that only turns, mirrors and scales alike in every direction.
std::optional<float> UniformScale(const glm::mat3& linear) {
    // The dot products are squared lengths, so the tolerance is too: at scale 2, xx is 4 and the
    // lengths may differ by 0.00004.
    constexpr float kTolerance = 1e-5f;  // of the scale squared
    const float xx = glm::dot(linear[0], linear[0]), yy = glm::dot(linear[1], linear[1]),
                zz = glm::dot(linear[2], linear[2]);
    const float most = kTolerance * xx;
    // A first axis of no length gives no scale either, which keeps the callers' division by it
    // finite.
    if (xx <= 0 || std::abs(yy - xx) > most || std::abs(zz - xx) > most) return std::nullopt;
    if (std::abs(glm::dot(linear[0], linear[1])) > most || std::abs(glm::dot(linear[0], linear[2])) > most ||
        std::abs(glm::dot(linear[1], linear[2])) > most)
        return std::nullopt;
    return std::sqrt(xx);
}

bool IsSmall(const MeshPiece& piece) {
    return piece.vertexCount <= kMostVerticesOfASmallPiece;
}

// As Surface::Append with the tint multiplied in, for a surface kept as it is: all the small pieces are.
void MergePlain(const PackedSurface& surface, const glm::mat3& linear, const Vec3& offset, const Vec4& tint,
                Vertex*& vertex) {
    if (const std::optional<float> scale = UniformScale(linear)) {
        // A turn, perhaps mirrored, and one scale: the normals, all of unit length, only turn.
        const glm::mat3 turn = linear * (1 / *scale);
        for (const Vertex& from : surface.vertices) {
            *vertex = from;
            vertex->position = linear * from.position + offset;
            vertex->normal = turn * from.normal;
            vertex->color *= tint;
            ++vertex;
        }
    } else {
        // Under an uneven scale, normals need the inverse transpose to stay upright on their
        // surface: stretching x by 2 turns the direction (1, 1, 0) into (0.5, 1, 0). The length
        // changes as well, hence the normalize.
        const glm::mat3 normalTransform = glm::transpose(glm::inverse(linear));
        for (const Vertex& from : surface.vertices) {
            *vertex = from;
            vertex->position = linear * from.position + offset;
            vertex->normal = glm::normalize(normalTransform * from.normal);
            vertex->color *= tint;
            ++vertex;
        }
    }
}

// The same for a packed surface, a run at a time, to the same bits.
void MergeRuns(const PackedSurface& surface, const glm::mat3& linear, const Vec3& offset, const Vec4& tint,
               Vertex*& vertex) {
    const std::optional<float> scale = UniformScale(linear);
    // Has to stay the same arithmetic as in MergePlain, or the two would no longer agree to the
    // bit.
    const glm::mat3 normalTransform = scale ? linear * (1 / *scale) : glm::transpose(glm::inverse(linear));
    surface.ForEachRun([&](const Vertex& shared, std::span<const Vec3> positions) {
        // The vertices of a run differ in position alone, so normal and colour are worked out once
        // for all of them.
        Vertex to = shared;
        to.normal = scale ? normalTransform * shared.normal : glm::normalize(normalTransform * shared.normal);
        to.color *= tint;
        for (const Vec3& position : positions) {
            *vertex = to;
            vertex->position = linear * position + offset;
            ++vertex;
        }
    });
}

}  // namespace

// Counts users, and merges the piece into a geometry for the first one only. The opaque and the
// blended batch of one piece, for instance, are two users of the same geometry. Each Take needs
// its own Release.
PieceGeometries::Use PieceGeometries::Take(const MeshPtr& mesh, const MeshPiece& piece) {
    Entry& entry = mEntries[&piece];
    if (entry.users++ > 0) return entry.use;
    if (mSpare.empty()) mSpare.push_back(new GeometryBuffer(mOwner));
    const Surface merged = piece.Merged();
    entry.use = {mSpare.back(), merged.indices.size() / 3};
    mSpare.pop_back();
    entry.use.geometry->FillOnce(merged);
    // Entries are keyed by the piece's address. Holding the mesh keeps that address from passing
    // to another piece while the entry lives.
    entry.mesh = mesh;
    return entry.use;
}

// Does nothing for an unknown piece or while other users remain. The last release may also drop
// the last hold on the mesh, so a caller that needs the piece afterwards must hold the mesh
// itself.
void PieceGeometries::Release(const MeshPiece& piece) {
    const auto entry = mEntries.find(&piece);
    if (entry == mEntries.end() || --entry->second.users > 0) return;
    entry->second.use.geometry->Fill({});
    mSpare.push_back(entry->second.use.geometry);
    mEntries.erase(entry);
}

Pass::Pass(QQmlEngine& engine, const QString& file, const QVariantMap& properties, QQuickItem& parent) {
    QQmlComponent component(&engine, QUrl("qrc:/render/" + file));
    if (component.isReady()) mView.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    // Also reached when the file fails to load, as mView is then still empty; the message carries
    // the QML errors.
    if (!mView) throw std::runtime_error("The 3D view cannot be made: " + component.errorString().toStdString());
    mView->setParentItem(&parent);
    // Nothing in the view answers the pointer, and Qt hands a hover to the view, which picks through its scene, each
    // frame that anything in the window changed.
    mView->setAcceptHoverEvents(false);
    // Scene() reads mView, so this cannot come before the view is made.
    mOwnGeometries = std::make_unique<PieceGeometries>(Scene());
    mGeometries = mOwnGeometries.get();
}

QQuick3DObject& Pass::Scene() const {
    return *Part(*mView, "scene");
}

Pass::~Pass() {
    // The view goes while the window may draw on, and Qt's drawing thread may be drawing it still.
    if (auto* window = dynamic_cast<ui::detail::Surface*>(mView->window())) window->Withdraw(*mView);
    // In Qt 6.4 a dying texture calls into the TextureInputs that held it, even into those that are gone already.
    for (QObject* part : mView->findChildren<QObject*>()) {
        if (part->inherits("QQuick3DShaderUtilsTextureInput"))
            QQmlProperty::write(part, "texture", QVariant::fromValue<QObject*>(nullptr));
    }
}

// Looks through the parts inside the view first; the view itself counts only when none of them has
// the property. A name that nobody takes throws, so a misspelt one shows at its first use.
std::vector<std::pair<QObject*, QMetaProperty>> Pass::TakersOf(const char* property) const {
    std::vector<std::pair<QObject*, QMetaProperty>> takers;
    const auto take = [&](QObject& part) {
        const QMetaObject& type = *part.metaObject();
        if (const int index = type.indexOfProperty(property); index >= 0)
            takers.emplace_back(&part, type.property(index));
    };
    for (QObject* part : mView->findChildren<QObject*>()) take(*part);
    if (takers.empty()) take(*mView);
    if (takers.empty()) throw std::logic_error(fmt::format("No part of the 3D view takes \"{}\".", property));
    return takers;
}

void Pass::Set(const char* property, const QVariant& value) {
    auto known = mValues.find(std::string_view(property));
    // The takers are looked up at the first call for a name and then kept as bare pointers. They
    // must live as long as the pass, and parts made later, such as new batch models, are not among
    // them.
    if (known == mValues.end()) {
        known = mValues.emplace(property, SetValue{TakersOf(property), {}}).first;
    } else if (known->second.value == value) {
        return;
    }
    known->second.value = value;
    for (auto& [part, taken] : known->second.takers) taken.write(part, value);
}

void Pass::Show(bool shown) {
    if (shown == mView->isVisible()) return;
    mView->setVisible(shown);
    mView->update();  // a view that draws straight into the window would otherwise carry on
}

// Taking the view out of its window makes Qt release what it holds for drawing it, the kept
// picture included. Putting it back lets it be drawn anew.
void Pass::LetGoOfPicture() {
    QQuickItem* parent = mView->parentItem();
    if (!parent) return;
    const QList<QQuickItem*> siblings = parent->childItems();
    const qsizetype at = siblings.indexOf(mView.get());
    QQuickItem* next = at + 1 < siblings.size() ? siblings[at + 1] : nullptr;
    mView->setParentItem(nullptr);
    mView->setParentItem(parent);
    // A returning item lands on top of its siblings, so it is put back below the one that followed
    // it. If it was the topmost, it is in place already.
    if (next) mView->stackBefore(next);
}

// The result can be given to another pass through ShareTexture. It is made with this pass's
// texture as its parent, so the borrowing pass has to go first.
QQuick3DTextureData& Pass::SetTexture(const char* name, const TexturePixels& pixels) {
    QQuick3DObject* texture = Part(*mView, name);
    QQuick3DTextureData* picture = MakeTexture(pixels, texture);
    Attach(*texture, "textureData", picture);
    return *picture;
}

void Pass::ShareTexture(const char* name, QQuick3DTextureData& picture) {
    Attach(*Part(*mView, name), "textureData", &picture);
}

Pass::Sheet& Pass::SheetNamed(const char* name) {
    auto known = mSheets.find(std::string_view(name));
    if (known == mSheets.end()) known = mSheets.emplace(name, Sheet{Part(*mView, name)}).first;
    return known->second;
}

void Pass::SetSheet(const char* name, const Surface& surface) {
    Sheet& sheet = SheetNamed(name);
    if (!sheet.geometry) {
        sheet.geometry = new GeometryBuffer(sheet.model);
        Attach<QQuick3DGeometry>(*sheet.model, "geometry", sheet.geometry);
    }
    // An empty surface only hides the sheet: its buffers keep the old contents until there is
    // something to show again.
    ShowSheet(name, !surface.indices.empty());
    if (!surface.indices.empty()) sheet.geometry->Fill(surface);
}

// Found once by its name, and written only when it changes: the sheets are shown or hidden every frame.
void Pass::ShowSheet(const char* name, bool shown) {
    Sheet& sheet = SheetNamed(name);
    // Compares with the value last written here, so nothing else should change a sheet's
    // visibility.
    if (sheet.isShown == shown) return;
    sheet.isShown = shown;
    sheet.model->setProperty("visible", shown);
}

FrameStatistics Pass::Draw(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Reach& reach) {
    Set("projection", ToQt(viewpoint.ToClip()));
    for (const DrawItem& item : items) Gather(item, viewpoint, reach);
    // The gathered small copies point into the items' meshes without holding them, so they must be
    // used up before this returns.
    return Submit();
}

void Pass::Gather(const DrawItem& item, const Viewpoint& viewpoint, const Reach& reach) {
    const Bounds whole = Transformed(item.mesh->bounds, item.pose);
    // Measures the diagonal of the box: with a least size of 2.6, a box of 2 by 1 by 1 has 2.45
    // and is left out. A least size of 0 turns the test off.
    if (reach.leastSize > 0 && glm::length(whole.Size()) < reach.leastSize) return;
    const MeshPtr& mesh = IsFar(*item.mesh, item.pose, whole, viewpoint, reach) ? item.mesh->far : item.mesh;
    glm::mat4 fromEye = item.pose;
    // The viewpoint's matrix is built from rotation and projection without the eye's position, so
    // that has to be taken off here.
    fromEye[3] -= Vec4(viewpoint.Eye(), 0);
    for (const MeshPiece& piece : mesh->pieces) {
        // The range includes its start but not its end. Where one piece ends at 30 and another
        // starts at 30, exactly one of them shows at that distance, without a gap or an overlap.
        if (piece.shownFrom > 0 || piece.shownTo < kEverywhere) {
            const float anchor = glm::distance(viewpoint.Eye(), Vec3(item.pose * Vec4(piece.anchor, 1)));
            if (anchor * reach.farScale < piece.shownFrom || anchor * reach.farScale >= piece.shownTo) continue;
        }
        // A copy that its tint makes see-through must keep within both its own kind's reach and
        // that of glass: 300 and 200 give 200. In a pass whose reach for glass is 0, faded copies
        // do not show at all.
        const bool blended = piece.kind == SurfaceKind::Glass || item.tint.a < 1;
        const float limit =
            std::min(ReachOf(piece.kind, reach), ReachOf(blended ? SurfaceKind::Glass : piece.kind, reach));
        if (limit <= 0) continue;
        const Bounds bounds = Transformed(piece.bounds, item.pose);
        const float distance = viewpoint.DistanceTo(bounds);
        if (distance > limit || !viewpoint.Sees(bounds)) continue;
        // The merged model is given neither the blended flag nor a depth bias, so see-through
        // pieces must not go into it.
        if (!blended && IsSmall(piece)) {
            mSmallCopies.push_back({&piece, fromEye, item.tint});
            continue;
        }

        Batch& batch = BatchFor(mesh, {&piece, blended});
        // An empty table marks the first copy of the frame, so a distance left from an earlier
        // frame is replaced, not compared. Copies at 12, 7.4 and 30 metres give 7.4.
        batch.nearest = batch.instances->Count() == 0 ? distance : std::min(batch.nearest, distance);
        batch.instances->Add(fromEye, item.tint);
    }
}

// As Surface::Append with the tint multiplied in, straight into buffers sized once, to a steady size: the room left
// over holds unused vertices and triangles with no area.
std::size_t Pass::MergeSmallPieces(QByteArray& vertexBytes, QByteArray& indexBytes) const {
    std::size_t vertexCount = 0, indexCount = 0;
    for (const SmallCopy& copy : mSmallCopies) {
        // This must equal the sum of the placements' vertices, because the merge below writes them
        // through a bare pointer with no check of the room.
        vertexCount += copy.piece->vertexCount;
        // Leaves out an incomplete last triangle, as the writing loop does: 8 indices count as 6.
        for (const auto& placement : copy.piece->placements) indexCount += placement.surface->IndexCount() / 3 * 3;
    }
    const auto vertexSize = static_cast<qsizetype>(vertexCount * sizeof(Vertex));
    const auto indexSize = static_cast<qsizetype>(indexCount * sizeof(std::uint32_t));
    vertexBytes.resize(SteadySize(vertexSize, sizeof(Vertex)));
    indexBytes.resize(SteadySize(indexSize, 3 * sizeof(std::uint32_t)));
    // resize leaves the bytes of an earlier frame or unset ones in the spare room. Zeroed indices
    // all name vertex 0, so their triangles cover nothing.
    std::memset(vertexBytes.data() + vertexSize, 0, vertexBytes.size() - vertexSize);
    std::memset(indexBytes.data() + indexSize, 0, indexBytes.size() - indexSize);
    auto* vertex = reinterpret_cast<Vertex*>(vertexBytes.data());
    auto* index = reinterpret_cast<std::uint32_t*>(indexBytes.data());
    // Where the current surface's vertices begin in the merged buffer. After a surface of 24
    // vertices, index 3 of the next one becomes 27.
    std::uint32_t first = 0;
    for (const SmallCopy& copy : mSmallCopies) {
        const Vec4 tint = ToVector(copy.tint);
        for (const auto& placement : copy.piece->placements) {
            const glm::mat4 transform = copy.pose * placement.transform;
            const glm::mat3 linear(transform);
            // Mirroring reverses the winding, which would turn front faces into back faces.
            // Writing the corners 0, 1, 2 as 0, 2, 1 undoes that.
            const bool mirrored = glm::determinant(linear) < 0;
            const Vec3 offset(transform[3]);
            const PackedSurface& surface = *placement.surface;
            if (!surface.vertices.empty()) {
                // Both merges take the pointer by reference and leave it just past their last
                // vertex, where the next placement goes on.
                MergePlain(surface, linear, offset, tint, vertex);
                for (std::size_t i = 0; i + 2 < surface.longIndices.size(); i += 3) {
                    *index++ = first + surface.longIndices[i];
                    *index++ = first + surface.longIndices[i + (mirrored ? 2 : 1)];
                    *index++ = first + surface.longIndices[i + (mirrored ? 1 : 2)];
                }
            } else {
                MergeRuns(surface, linear, offset, tint, vertex);
                surface.ForEachTriangle([&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
                    *index++ = first + a;
                    *index++ = first + (mirrored ? c : b);
                    *index++ = first + (mirrored ? b : c);
                });
            }
            first += static_cast<std::uint32_t>(surface.VertexCount());
        }
    }
    // The triangles of the zeroed room are not counted.
    return indexCount / 3;
}

FrameStatistics Pass::SubmitSmallPieces() {
    if (!mSmallBatch.model) {
        mSmallBatch = MakeBatch();
        mSmallBatch.geometry = new GeometryBuffer(mSmallBatch.model);
        Attach<QQuick3DGeometry>(*mSmallBatch.model, "geometry", mSmallBatch.geometry);
        // The poses and tints are already in the merged vertices, so this one copy at the origin
        // is handed over once and stays.
        mSmallBatch.instances->Add(glm::mat4(1), Color());
        mSmallBatch.instances->Submit();
    }
    // The geometry may still share the bytes it was given last time, and writing to a shared
    // QByteArray copies it first. The other pair is free to be refilled in place.
    QByteArray& vertices = mSmallVertices[mSmallTurn];
    QByteArray& indices = mSmallIndices[mSmallTurn];
    FrameStatistics statistics;
    statistics.triangles = MergeSmallPieces(vertices, indices);
    mSmallCopies.clear();
    statistics.drawCalls = statistics.triangles > 0 ? 1 : 0;
    if (mSmallBatch.isShown != (statistics.drawCalls > 0)) {
        mSmallBatch.isShown = statistics.drawCalls > 0;
        mBatchVisible.write(mSmallBatch.model, mSmallBatch.isShown);
    }
    if (statistics.drawCalls == 0) return statistics;
    mSmallBatch.geometry->Fill(vertices, indices);
    // The turn passes only when a pair was handed over; a frame without small pieces leaves it as
    // it is.
    mSmallTurn = 1 - mSmallTurn;
    return statistics;
}

// Gives the piece's batch, or sets one up from a spare model. Gather adds a copy straight after,
// so a new batch is never idle in its first Submit.
Pass::Batch& Pass::BatchFor(const MeshPtr& mesh, const Key& key) {
    if (const auto known = mBatches.find(key); known != mBatches.end()) return known->second;
    if (mSpareBatches.empty()) mSpareBatches.push_back(MakeBatch());
    // The spare brings along isShown and depthBias as its model last had them, which the
    // comparisons in Submit rely on.
    Batch& batch = mBatches[key] = mSpareBatches.back();
    mSpareBatches.pop_back();

    const PieceGeometries::Use use = mGeometries->Take(mesh, *key.first);
    batch.mesh = mesh;
    batch.triangles = use.triangles;
    batch.geometry = use.geometry;
    Attach<QQuick3DGeometry>(*batch.model, "geometry", batch.geometry);
    batch.model->setProperty("blended", key.second);
    return batch;
}

Pass::Batch Pass::MakeBatch() {
    auto* component = mView->property("batch").value<QQmlComponent*>();
    QQuick3DObject& scene = Scene();
    Batch batch;
    batch.model = qobject_cast<QQuick3DObject*>(component->create(component->creationContext()));
    // The QObject parent owns the model's lifetime, while the item parent is what places it in the
    // scene. Both are needed.
    batch.model->setParent(&scene);
    batch.model->setParentItem(&scene);
    batch.instances = new InstanceTable(batch.model);
    if (!mBatchVisible.isValid()) {
        // Found once by their names: each frame writes them for many of the batches.
        const QMetaObject& type = *batch.model->metaObject();
        mBatchVisible = type.property(type.indexOfProperty("visible"));
        mBatchDepthBias = type.property(type.indexOfProperty("depthBias"));
    }
    Attach<QQuick3DInstancing>(*batch.model, "instancing", batch.instances);
    return batch;
}

FrameStatistics Pass::Submit() {
    FrameStatistics statistics = SubmitSmallPieces();
    for (auto entry = mBatches.begin(); entry != mBatches.end();) {
        Batch& batch = entry->second;
        const int copies = batch.instances->Count();
        if (batch.isShown != (copies > 0)) {
            batch.isShown = copies > 0;
            mBatchVisible.write(batch.model, batch.isShown);
        }
        // Any copy starts the count again. A batch is hidden in its first idle frame and released
        // in the 120th in a row, so a thing that leaves the view briefly costs no new merge.
        batch.idleFrames = copies > 0 ? 0 : batch.idleFrames + 1;
        if (copies > 0) {
            // Whole metres keep the property from being written for small movements: 7.4 to 7.2
            // changes nothing, while 7.4 to 7.6 goes from 7 to 8.
            if (const float bias = std::round(batch.nearest); bias != batch.depthBias) {
                batch.depthBias = bias;
                mBatchDepthBias.write(batch.model, bias);
            }
            batch.instances->Submit();
            ++statistics.drawCalls;
            statistics.triangles += batch.triangles * copies;
        }
        if (batch.idleFrames < kFramesBeforeRelease) {
            ++entry;
            continue;
        }
        // The order matters. The model lets go of the geometry before Release makes it a spare
        // that another piece may fill. Release still needs the piece, which the batch's mesh keeps
        // alive, so the mesh is dropped after it. The batch is copied to the spares before erase
        // destroys it.
        Attach<QQuick3DGeometry>(*batch.model, "geometry", nullptr);
        mGeometries->Release(*entry->first.first);
        batch.geometry = nullptr;
        batch.mesh.reset();
        mSpareBatches.push_back(batch);
        entry = mBatches.erase(entry);
    }
    return statistics;
}

}  // namespace wb::render::detail

#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QMetaProperty>
#include <QQuickItem>

#include "engine/render/detail/Buffers.h"
#include "engine/render/detail/Display.h"
#include "engine/render/detail/Viewpoint.h"

class QQmlEngine;

namespace wb::render::detail {

/// One mesh at one pose in this frame.
struct DrawItem {
    MeshPtr mesh;
    glm::mat4 pose;
    Color tint;
};

/// What a pass leaves out.
struct Reach {
    std::array<float, kSurfaceKinds.size()> metres;  ///< from the eye, for each SurfaceKind; 0 is not at all
    float leastSize = 0;                             ///< metres across, of a whole mesh
    float farScale = 1;  ///< multiplies distances where a far variant may take over: a coarse picture wants it sooner
};

/// The merged triangles of the mesh pieces that passes draw, one copy for all the passes that share them: the
/// rasteriser then keeps a single buffer of a piece that the main picture and its reflection both show.
class PieceGeometries {
public:
    /// The geometries belong to `owner`'s scene, which must outlive every pass that uses them.
    explicit PieceGeometries(QQuick3DObject& owner) : mOwner(&owner) {}

    struct Use {
        GeometryBuffer* geometry;
        std::size_t triangles;
    };

    /// Merges the piece if no pass holds it yet. `mesh` owns the piece.
    Use Take(const MeshPtr& mesh, const MeshPiece& piece);
    /// Once every pass that took it has let it go, its triangles are dropped and its buffer is kept for another piece.
    void Release(const MeshPiece& piece);

private:
    struct Entry {
        Use use;
        MeshPtr mesh;  // keeps the piece alive
        int users = 0;
    };

    QQuick3DObject* mOwner;
    std::map<const MeshPiece*, Entry> mEntries;
    std::vector<GeometryBuffer*> mSpare;
};

/// One picture of the world: a BasePass.qml and the draw calls in it. Scene objects have no Qt counterparts; each
/// frame, all visible copies of a mesh piece are gathered into one instanced model. A draw call costs as much as
/// several hundred vertices, so the small opaque pieces are all copied into a single model instead.
class Pass {
public:
    /// Throws when the QML cannot be loaded.
    Pass(QQmlEngine& engine, const QString& file, const QVariantMap& properties, QQuickItem& parent);
    ~Pass();

    QQuickItem& View() const { return *mView; }
    /// Draws the pieces with the other pass's geometries from now on. That pass must outlive this one.
    void ShareGeometriesOf(const Pass& other) { mGeometries = other.mGeometries; }

    void Show(bool shown);
    /// Lets go of the picture that the view last drew itself into, with its depths and the renderer that drew it. Qt
    /// lets go of them when the view goes back to drawing straight into the window, but not always after it was hidden
    /// while kept (the home dialog's, hidden under the curtain of a scene change, stayed through every race after it).
    /// A view that leaves the window always does, so it leaves and comes back in its place.
    void LetGoOfPicture();
    /// Writes the value into every part of the view that declares it (the materials' uniforms, the camera's
    /// `projection`), or else into the view itself. Only a change is written: each write runs through the QML engine.
    void Set(const char* property, const QVariant& value);

    /// Gives the named Texture its picture, which belongs to this pass.
    QQuick3DTextureData& SetTexture(const char* name, const TexturePixels& pixels);
    /// Gives the named Texture a picture of another pass, which must outlive this one: the rasteriser then keeps
    /// one copy of it for both.
    void ShareTexture(const char* name, QQuick3DTextureData& picture);

    /// Gives the named Model its triangles, and hides it when there are none.
    void SetSheet(const char* name, const Surface& surface);
    void ShowSheet(const char* name, bool shown);

    FrameStatistics Draw(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Reach& reach);

private:
    /// The Qt objects belong to the view. Qt keeps caches for each, so they are reused and never deleted.
    struct Batch {
        QQuick3DObject* model = nullptr;
        GeometryBuffer* geometry = nullptr;
        InstanceTable* instances = nullptr;
        MeshPtr mesh;  // keeps the key's piece alive
        std::size_t triangles = 0;
        float nearest = 0;
        int idleFrames = 0;
        // As last written to the model, which costs a run through the QML engine each time.
        bool isShown = true;
        float depthBias = std::numeric_limits<float>::quiet_NaN();
    };

    /// A piece, and whether it is blended.
    using Key = std::pair<const MeshPiece*, bool>;

    /// A small piece's copy in this frame.
    struct SmallCopy {
        const MeshPiece* piece;
        glm::mat4 pose;
        Color tint;
    };

    void Gather(const DrawItem& item, const Viewpoint& viewpoint, const Reach& reach);
    FrameStatistics SubmitSmallPieces();
    std::size_t MergeSmallPieces(QByteArray& vertices, QByteArray& indices) const;  // the triangles
    Batch& BatchFor(const MeshPtr& mesh, const Key& key);
    Batch MakeBatch();
    QQuick3DObject& Scene() const;
    FrameStatistics Submit();

    std::unique_ptr<QQuickItem> mView;
    std::unique_ptr<PieceGeometries> mOwnGeometries;
    PieceGeometries* mGeometries = nullptr;
    std::map<Key, Batch> mBatches;
    std::vector<Batch> mSpareBatches;
    std::vector<SmallCopy> mSmallCopies;
    // The merged small pieces, in two pairs that take turns: the one filled is then no longer shared with the frame
    // before, which the rasteriser may still hold, and is written without a copy.
    std::array<QByteArray, 2> mSmallVertices;
    std::array<QByteArray, 2> mSmallIndices;
    int mSmallTurn = 0;
    Batch mSmallBatch;
    // Of every batch's model, which are all of one type.
    QMetaProperty mBatchVisible;
    QMetaProperty mBatchDepthBias;
    struct Sheet {
        QQuick3DObject* model = nullptr;
        GeometryBuffer* geometry = nullptr;  // once it was given triangles
        std::optional<bool> isShown;         // as last written to the model, through the QML engine
    };
    Sheet& SheetNamed(const char* name);
    std::map<std::string, Sheet, std::less<>> mSheets;
    struct SetValue {
        // Found once by name. A part is written straight: through a binding to the view, each change of a value
        // that moves every frame ran the QML engine's script once more for every part that took it.
        std::vector<std::pair<QObject*, QMetaProperty>> takers;
        QVariant value;  // as last written
    };
    std::vector<std::pair<QObject*, QMetaProperty>> TakersOf(const char* property) const;
    std::map<std::string, SetValue, std::less<>> mValues;
};

}  // namespace wb::render::detail

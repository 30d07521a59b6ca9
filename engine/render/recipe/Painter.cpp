/*
 * Works out colour, normal and finish for a shape's corners and writes its faces as indexed
 * triangles, see-through ones apart from solid ones. The constructor reads the settings and
 * gathers the normals of the faces that meet at each place; this must be complete before Paint
 * starts, because smoothing a face looks at its neighbours. Corners are looked up by position and
 * not by index, so normals and vertices are shared across seams too.
 */
#include "engine/render/recipe/Painter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "engine/render/detail/Scatter.h"

namespace wb::render::recipe {
namespace {

using Rgba = Vec4;

constexpr float kDefaultCreaseDegrees = 50;

Rgba ParseHex(std::string_view text, const Statement& statement) {
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so an empty text is not indexed. The number must also reach the
    // end of the text, which turns away "#12g456". "#ff8000" gives about (1, 0.5, 0) with full
    // opacity.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        statement.Fail(fmt::format("'{}' is neither #rrggbb nor in the palette", text));
    }
    return Rgba(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff, 255) / 255.f;
}

/// `#rrggbb` or a palette's name, then optionally `*brightness`, then optionally `/opacity`.
Rgba ParseColor(std::string_view text, const Statement& statement, const Palette& palette) {
    const auto takeFactor = [&](char mark) {
        const std::size_t at = text.find(mark);
        if (at == std::string_view::npos) return 1.f;
        const float factor = statement.ParseNumber(text.substr(at + 1));
        text = text.substr(0, at);
        return factor;
    };
    // The opacity must be cut off first, since it stands last: "red*0.5/0.8" becomes "red*0.5" and
    // then "red". The other way round, "0.5/0.8" would be read as the brightness.
    const float opacity = takeFactor('/');
    const float brightness = takeFactor('*');
    const auto named = palette.find(text);
    // A palette's entry is read as plain #rrggbb, so it can neither name another entry nor carry
    // factors.
    return ParseHex(named == palette.end() ? text : named->second, statement) * Rgba(Vec3(brightness), opacity);
}

// Serves one shape. It refers to the shape without copying it, so the shape must outlive it.
class Painter {
public:
    Painter(const Shape& shape, const Statement& statement, const Palette& palette, int copy)
        : mShape(shape),
          mCopy(copy),
          mSeed(static_cast<std::uint32_t>(statement.line * 1009 + copy * 101)),
          mGloss(statement.Number("gloss", 0.f)),
          mGlow(statement.Number("glow", 0.f)),
          mVary(statement.Number("vary", 0.f)),
          mShade(statement.Number("shade", 0.f)),
          mTwoSided(statement.Has("twosided")) {
        const auto colors = [&](std::string_view key) {
            std::vector<Rgba> parsed;
            for (const std::string& word : statement.Words(key)) parsed.push_back(ParseColor(word, statement, palette));
            return parsed;
        };
        mColors = colors("color");
        mBands = colors("bands");
        mStripes = colors("stripes");
        mEnds = colors("ends");
        mFade = colors("fade");
        // 'ends' and 'fade' do not count here: the first covers caps alone, and the second is
        // mixed into a colour that must already exist.
        if (mColors.empty() && mBands.empty() && mStripes.empty()) statement.Fail("a shape needs a colour");

        if (statement.Has("smooth")) {
            const float degrees =
                statement.Words("smooth").empty() ? kDefaultCreaseDegrees : statement.Number("smooth");
            // Left unset without 'smooth', which makes NormalAt give flat faces.
            mCreaseCosine = std::cos(glm::radians(degrees));
        }
        for (const Vec3& point : shape.points) mExtent.Include(point);
        for (const Shape::Face& face : shape.faces) {
            // MakeShape has dropped the faces without area, so there is a direction to normalise.
            const Vec3 normal = glm::normalize(shape.AreaVector(face));
            for (int corner : face.corners) CornerAt(corner).faceNormals.push_back(normal);
        }
    }

    Surfaces Paint() {
        Surfaces painted;
        for (const Shape::Face& face : mShape.faces) {
            // Picked once per face, because asking again would move the seed on and give the back
            // another shade than the front.
            const Rgba color = FaceColor(face);
            // The fade's opacity counts as well, since an opaque face may fade into a see-through
            // colour.
            const bool isGlass = color.a < 1 || (!mFade.empty() && mFade.front().a < 1);
            Surface& surface = painted.Of(isGlass ? SurfaceKind::Glass : SurfaceKind::Solid);
            AddFace(surface, face, color, false);
            if (mTwoSided) AddFace(surface, face, color, true);
        }
        return painted;
    }

private:
    /// Everything that meets at one place, also across a seam.
    struct Corner {
        std::vector<Vec3> faceNormals;
        // Vertices already written here, with the surface that holds them, because an index means
        // nothing in another surface. The addresses point into Paint's own result and serve only
        // while it runs.
        std::vector<std::pair<const Surface*, std::uint32_t>> vertices;
    };

    Corner& CornerAt(int point) {
        const Vec3& at = mShape.points[point];
        // The match is exact: points a rounding error apart are separate corners, so shapes must
        // compute coinciding points alike. A place not seen before gets an empty corner.
        return mCorners[{at.x, at.y, at.z}];
    }

    Rgba FaceColor(const Shape::Face& face) {
        // Lists repeat: with three colours, index 4 takes the second.
        const auto pick = [](const std::vector<Rgba>& colors, int index) { return colors[index % std::ssize(colors)]; };
        Rgba color;
        // A cap without 'ends' goes on to the choices below, like a wall.
        if (face.isEnd && !mEnds.empty()) {
            color = mEnds.front();
        } else if (!mStripes.empty()) {
            color = pick(mStripes, face.stripe);
        } else {
            color = mBands.empty() ? pick(mColors, mCopy) : pick(mBands, face.band);
        }
        // The triangles of one cap are one face to the eye.
        const float jitter = SignedScatter(face.isEnd ? 0 : ++mSeed);
        // With 'vary' 0.1 a jitter of -0.5 darkens the face to 0.95; opacity is left alone.
        return color * Rgba(Vec3(1 + mVary * jitter), 1);
    }

    Rgba ColorAtHeight(Rgba color, float y) const {
        // The share runs from 0 at the bottom to 1 at the top, in the shape's own space. A shape
        // without height counts as top: fully faded and not shaded. With 'shade' 0.4 the bottom is
        // multiplied by 0.6 and the middle by 0.8.
        const float share = mExtent.Size().y > 0 ? (y - mExtent.min.y) / mExtent.Size().y : 1;
        if (!mFade.empty()) color = glm::mix(color, mFade.front(), share);
        return color * Rgba(Vec3(1 - mShade * (1 - share)), 1);
    }

    Vec3 NormalAt(const Corner& corner, const Vec3& faceNormal) const {
        if (!mCreaseCosine) return faceNormal;
        // A trace of the face's own normal leaves a direction to normalise even if no normal
        // passes the test or those that pass cancel out.
        Vec3 sum = faceNormal * 0.001f;
        for (const Vec3& normal : corner.faceNormals) {
            if (glm::dot(normal, faceNormal) >= *mCreaseCosine) sum += normal;
        }
        return glm::normalize(sum);
    }

    static std::uint32_t ShareVertex(Surface& surface, Corner& corner, const Vertex& vertex) {
        for (const auto& [owner, index] : corner.vertices) {
            if (owner != &surface) continue;
            const Vertex& known = surface.vertices[index];
            // Position is equal by the corner, gloss and glow by the shape, so colour and normal
            // decide. The limit lets normals differ by less than one degree. A back side points
            // the other way and keeps its own vertices.
            if (known.color == vertex.color && glm::dot(known.normal, vertex.normal) > 0.9999f) return index;
        }
        return corner.vertices.emplace_back(&surface, surface.AddVertex(vertex)).second;
    }

    void AddFace(Surface& surface, const Shape::Face& face, const Rgba& color, bool backSide) {
        const Vec3 faceNormal = glm::normalize(mShape.AreaVector(face));
        std::vector<std::uint32_t> indices;
        for (int point : face.corners) {
            const Vec3& position = mShape.points[point];
            Corner& corner = CornerAt(point);
            const Vec3 normal = NormalAt(corner, faceNormal) * (backSide ? -1.f : 1.f);
            const Vertex vertex{position, normal, ColorAtHeight(color, position.y), mGloss, mGlow};
            indices.push_back(ShareVertex(surface, corner, vertex));
        }
        // Turning the order round makes the winding agree with the negated normals.
        if (backSide) std::ranges::reverse(indices);
        for (std::size_t i = 2; i < indices.size(); ++i) {
            // The face is cut as a fan from its first corner, a quad into (0, 1, 2) and (0, 2, 3).
            // At a pole two corners share one vertex, and the triangle holding both is left out.
            const bool collapsed =
                indices[0] == indices[i - 1] || indices[i - 1] == indices[i] || indices[0] == indices[i];
            if (!collapsed) surface.indices.insert(surface.indices.end(), {indices[0], indices[i - 1], indices[i]});
        }
    }

    const Shape& mShape;
    int mCopy;
    // Starts from the statement's line and the copy, so the same recipe gives the same jitter, and
    // moves on with each face that is not a cap.
    std::uint32_t mSeed;
    float mGloss, mGlow, mVary, mShade;
    bool mTwoSided;
    std::vector<Rgba> mColors, mBands, mStripes, mEnds, mFade;
    std::optional<float> mCreaseCosine;
    Bounds mExtent = kNoBounds;
    std::map<std::tuple<float, float, float>, Corner> mCorners;
};

}  // namespace

Surfaces PaintShape(const Shape& shape, const Statement& statement, const Palette& palette, int copy) {
    return Painter(shape, statement, palette, copy).Paint();
}

}  // namespace wb::render::recipe

/*
 * Builds the points and faces of a shape from its statement. MakeShape picks a maker by keyword;
 * apart from the flat panel, the makers describe a solid as a row of rings with equally many
 * points, which Skin joins, caps and turns outwards. Faces carry their band, stripe and whether
 * they are an end, for the painter to colour by. MakeShape then roughens the points if asked and
 * removes faces without area, so makers may let rings shrink to a line or a point.
 */
#include "engine/render/recipe/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

#include <fmt/format.h>

#include "engine/render/detail/Scatter.h"

namespace wb::render::recipe {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTiny = 1e-9f;

using Ring = std::vector<Vec3>;

// Twice the area, pointing to the side from which the outline runs anticlockwise. Fan triangles
// that turn the other way count as negative, so concave outlines come out right.
Vec3 AreaOf(const Ring& ring) {
    Vec3 area(0);
    for (std::size_t i = 2; i < ring.size(); ++i) area += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return area;
}

/// Cuts a flat outline, convex or not, into triangles that turn the way it does.
std::vector<std::array<int, 3>> Triangulate(const Ring& ring) {
    const Vec3 normal = AreaOf(ring);
    // Positive where a, b, c turn the way the whole outline does, 0 where they lie in line.
    const auto turn = [&](int a, int b, int c) {
        return glm::dot(glm::cross(ring[b] - ring[a], ring[c] - ring[a]), normal);
    };
    std::vector<int> left(ring.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // Ear clipping: a corner is cut off once no other point lies in its triangle. A square starts
    // with (3, 0, 1) and ends with (3, 1, 2). If a full round finds no ear, as in an outline that
    // crosses itself, the loop gives up with the triangles it has.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        const auto blocksEar = [&](int p) {
            // Compared by position, since an outline may visit one place twice and such a twin
            // must not block the ear.
            const bool isCorner = ring[p] == ring[a] || ring[p] == ring[b] || ring[p] == ring[c];
            return !isCorner && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // A corner in line with its neighbours is cut without a search. Its triangle has no area
        // and MakeShape drops it, and a ring that has shrunk to a point is used up in this way.
        if (turn(a, b, c) < 0 || (turn(a, b, c) > 0 && std::ranges::any_of(left, blocksEar))) {
            ++at;
            ++misses;
            continue;
        }
        triangles.push_back({a, b, c});
        // `at` stays put, as the next corner has moved into its place.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

// The sum is about six times the signed volume, negative if the faces look inwards. It needs a
// closed shape: with a side missing, the result would depend on where the origin lies.
void TurnOutwards(Shape& shape) {
    float volume = 0;
    for (const Shape::Face& face : shape.faces)
        volume += glm::dot(shape.points[face.corners[0]], shape.AreaVector(face));
    if (volume >= 0) return;
    for (Shape::Face& face : shape.faces) std::ranges::reverse(face.corners);
}

/// Joins rings of equal length and caps both ends, unless the statement says `open` or `open=start`.
Shape Skin(const std::vector<Ring>& rings, const Statement& statement) {
    Shape shape;
    const int sides = static_cast<int>(rings.front().size());
    const int lastRing = static_cast<int>(rings.size()) - 1;
    for (const Ring& ring : rings) {
        if (ring.size() != rings.front().size()) statement.Fail("all sections need the same number of points");
        shape.points.insert(shape.points.end(), ring.begin(), ring.end());
    }
    for (int band = 0; band < lastRing; ++band) {
        for (int side = 0; side < sides; ++side) {
            // The last side wraps round to the first point: with 8 sides, band 1 and side 7 join
            // points 15 and 8 to 16 and 23.
            const int a = band * sides + side, b = band * sides + (side + 1) % sides;
            shape.faces.push_back({{a, b, b + sides, a + sides}, band, side});
        }
    }
    // Reversed, so that both caps agree with the walls in their turning and TurnOutwards can judge
    // the shape as a whole.
    for (const auto& [a, b, c] : Triangulate(rings.front())) shape.faces.push_back({{c, b, a}, 0, 0, true});
    const int last = lastRing * sides;
    for (const auto& [a, b, c] : Triangulate(rings.back())) {
        shape.faces.push_back({{last + a, last + b, last + c}, lastRing - 1, 0, true});
    }
    // Must come before the open ends are removed, while the shape is still closed.
    TurnOutwards(shape);

    const bool openStart = statement.Has("open");
    const bool openEnd = openStart && statement.Word("open") != "start";
    std::erase_if(shape.faces, [&](const Shape::Face& face) {
        // A cap's corners all lie on one ring, so its first corner tells which: indices below
        // `sides` belong to the starting ring.
        return face.isEnd && (face.corners[0] < sides ? openStart : openEnd);
    });
    return shape;
}

/// Points around the origin with a flat side, not a corner, towards -y.
std::vector<Vec2> Circle(int sides) {
    std::vector<Vec2> circle;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the flat side down: four sides begin at 45 degrees. Corners lie at
        // distance 1, so the middles of the sides lie nearer.
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        circle.emplace_back(std::sin(angle), -std::cos(angle));
    }
    return circle;
}

// Lays an outline flat at height y; its second coordinate becomes z.
Ring Level(const std::vector<Vec2>& outline, Vec2 scale, float y, Vec2 shift = Vec2(0)) {
    Ring ring;
    for (const Vec2& point : outline) ring.emplace_back(point.x * scale.x + shift.x, y, point.y * scale.y + shift.y);
    return ring;
}

// Stands an outline up in the x-y plane at depth z.
Ring Upright(const std::vector<Vec2>& outline, float z, Vec2 scale = Vec2(1)) {
    Ring ring;
    for (const Vec2& point : outline) ring.emplace_back(point * scale, z);
    return ring;
}

/// A rectangle about the origin; with a bevel its corners are cut off.
std::vector<Vec2> Rectangle(Vec2 half, float bevel) {
    const float x = half.x, y = half.y;
    if (bevel <= 0) return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    return {{bevel - x, -y}, {x - bevel, -y}, {x, bevel - y},  {x, y - bevel},
            {x - bevel, y},  {bevel - x, y},  {-x, y - bevel}, {-x, bevel - y}};
}

Shape Box(const Statement& statement) {
    const Vec3 half = statement.Triple("size") * 0.5f;
    const Vec2 taper = statement.Pair("taper", Vec2(1));
    const Vec2 lean = statement.Pair("lean", Vec2(0));
    const float bevel = statement.Number("bevel", 0.f);
    const auto ringAt = [&](float y, float inset) {
        // Runs from 0 at the bottom to 1 at the top, so 'taper' and 'lean' act fully on the top
        // ring and leave the bottom one as it is.
        const float share = (y + half.y) / (2 * half.y);
        // The factor 0.6 leaves the inset rings a corner cut of 0.4 times the bevel. If it fell to
        // 0, Rectangle would give four points instead of eight, and Skin would refuse the rings.
        return Level(Rectangle(Vec2(half.x, half.z) - inset, bevel - inset * 0.6f), glm::mix(Vec2(1), taper, share), y,
                     lean * share);
    };
    if (bevel <= 0) return Skin({ringAt(-half.y, 0), ringAt(half.y, 0)}, statement);
    return Skin({ringAt(-half.y, bevel), ringAt(bevel - half.y, 0), ringAt(half.y - bevel, 0), ringAt(half.y, bevel)},
                statement);
}

Shape Roof(const Statement& statement) {
    const Vec3 size = statement.Triple("size");
    const float hip = statement.Number("hip", 0.f);
    const int rows = statement.Count("rows", 1, 1);
    std::vector<Ring> rings;
    for (int row = 0; row <= rows; ++row) {
        const float share = static_cast<float>(row) / static_cast<float>(rows);
        // The ridge runs along x. A size of (6, 2, 4) with 'hip' 1 goes from half extents (3, 2)
        // at the eaves to (2, 0) at the ridge; with two rows the middle ring has (2.5, 1). The
        // ridge's cap has no area and is dropped later.
        const Vec2 half(size.x / 2 - hip * share, size.z / 2 * (1 - share));
        rings.push_back(Level(Rectangle(half, 0), Vec2(1), size.y * (share - 0.5f)));
    }
    return Skin(rings, statement);
}

/// `profile` holds (radius, height) pairs.
Shape Revolve(const std::vector<Vec2>& profile, const Statement& statement, Vec2 stretch = Vec2(1)) {
    const std::vector<Vec2> circle = Circle(statement.Count("sides", 8, 3));
    std::vector<Ring> rings;
    // A radius of 0 puts a whole ring on one spot, and the quads next to it become triangles when
    // painted.
    for (const Vec2& point : profile) rings.push_back(Level(circle, stretch * point.x, point.y));
    return Skin(rings, statement);
}

Shape Lathe(const Statement& statement) {
    return Revolve(statement.Pairs("points", 2), statement);
}

Shape Cylinder(const Statement& statement) {
    // The pair is the bottom and the top radius, so a 0 in one of them makes a cone.
    const Vec2 radius = statement.Pair("radius");
    const float half = statement.Number("height") / 2;
    return Revolve({{radius.x, -half}, {radius.y, half}}, statement);
}

Shape Sphere(const Statement& statement) {
    const Vec3 half = statement.Triple("size") * 0.5f;
    const int rows = statement.Count("rows", 5, 2);
    std::vector<Vec2> profile;
    for (int row = 0; row <= rows; ++row) {
        const float angle = kPi * static_cast<float>(row) / static_cast<float>(rows);
        // The sine of pi is not exactly 0 in floats. An exact 0 puts the points of a pole on one
        // spot, so they count as one corner when painted.
        profile.emplace_back(row % rows == 0 ? 0 : std::sin(angle), -std::cos(angle) * half.y);
    }
    return Revolve(profile, statement, Vec2(half.x, half.z));
}

Shape Torus(const Statement& statement) {
    const float radius = statement.Number("radius");
    const float thickness = statement.Number("thickness") / 2;
    std::vector<Vec2> profile;
    for (const Vec2& point : Circle(statement.Count("rows", 5, 3)))
        profile.push_back(Vec2(radius, 0) + point * thickness);
    // Repeating the first point closes the tube upon itself, and the exact copy lets normals be
    // smoothed across the seam.
    profile.push_back(profile.front());
    Shape shape = Revolve(profile, statement);
    // The two caps lie on the same spot inside the ring. They face opposite ways and cancel out in
    // TurnOutwards, so they can go afterwards.
    std::erase_if(shape.faces, [](const Shape::Face& face) { return face.isEnd; });
    return shape;
}

/// The outline of a flat shape: `points`, a rectangle of `size` (with `arch`, round at the top), a disc of `radius`,
/// or a star with `inner` as well.
std::vector<Vec2> Outline(const Statement& statement) {
    if (statement.Has("points")) return statement.Pairs("points", 3);
    if (statement.Has("radius")) {
        const float radius = statement.Number("radius");
        const float inner = statement.Number("inner", radius);
        const int sides = statement.Count("sides", 8, 3);
        std::vector<Vec2> outline;
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
            // Starts at the top. Odd corners take the inner radius, so 10 sides make a star with
            // five points; without 'inner' both radii are equal and the outline is a regular
            // polygon.
            outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? inner : radius));
        }
        return outline;
    }
    const Vec2 half = statement.Pair("size") * 0.5f;
    if (!statement.Has("arch")) return Rectangle(half, 0);
    const int steps = statement.Count("arch", 4, 2);
    std::vector<Vec2> outline{-half, {half.x, -half.y}};
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(steps);
        // The arc goes from right to left on a circle as wide as the shape. A size of (2, 3) has
        // it begin at y = 0.5 and reach 1.5, the full half height.
        outline.emplace_back(half.x * std::cos(angle), half.y - half.x + half.x * std::sin(angle));
    }
    return outline;
}

Shape Panel(const Statement& statement) {
    Shape shape{Upright(Outline(statement), 0), {}};
    // Outlines may be given either way round; the panel is made to face +z.
    if (AreaOf(shape.points).z < 0) std::ranges::reverse(shape.points);
    for (const auto& [a, b, c] : Triangulate(shape.points)) shape.faces.push_back({{a, b, c}});
    return shape;
}

Shape Extrude(const Statement& statement) {
    const std::vector<Vec2> outline = Outline(statement);
    const float half = statement.Number("depth") / 2;
    if (!statement.Has("peak")) return Skin({Upright(outline, -half), Upright(outline, half)}, statement);
    // The outline keeps its full size in the middle and shrinks towards both faces: 'peak' 0.3
    // leaves them at 0.7, and 1 draws them to a point.
    const Vec2 faceScale(1 - statement.Number("peak"));
    return Skin({Upright(outline, -half, faceScale), Upright(outline, 0), Upright(outline, half, faceScale)},
                statement);
}

/// The right half of a loft's section from the bottom up: `points`, or an oval of `size` that `square` fills out.
std::vector<Vec2> HalfSection(const Statement& section, const Statement& loft) {
    if (section.Has("points")) return section.Pairs("points", 2);
    const Vec2 half = section.Pair("size") * 0.5f;
    const Vec2 center(0, section.Number("y", 0.f));
    // 'square' 0 gives the power 1, a plain oval. At 1 the power is 0, which takes all parts but
    // exact zeros to the full half size and so makes a rectangle.
    const float power = 1 - loft.Number("square", 0.f);
    // Half of the ring's sides, plus one point: 8 sides give 5 points here, and an odd number is
    // rounded down.
    const int steps = loft.Count("sides", 8, 4) / 2;
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(steps);
        // Exact zeros are needed because a small power blows up rounding errors: 1e-7 to the power
        // of 0.1 is about 0.2. With them the ends stay on the centre line, and sign(0) keeps them
        // there at power 0 too.
        const Vec2 round(i % steps == 0 ? 0 : std::sin(angle), 2 * i == steps ? 0 : -std::cos(angle));
        points.push_back(center + half * glm::sign(round) * glm::pow(glm::abs(round), Vec2(power)));
    }
    return points;
}

Shape Loft(const Statement& statement) {
    if (statement.children.size() < 2) statement.Fail("a loft needs two or more sections under it");
    std::vector<Ring> rings;
    for (const Statement& section : statement.children) {
        const std::vector<Vec2> half = HalfSection(section, statement);
        const float z = section.Number("z");
        Ring ring = Upright(half, z);
        // The left half mirrors the right from the top down, so 5 points make a ring of 10. Points
        // on the centre line appear twice; the faces between such twins have no area and are
        // dropped later.
        for (auto point = half.rbegin(); point != half.rend(); ++point) ring.emplace_back(-point->x, point->y, z);
        rings.push_back(std::move(ring));
        // Sections are read here and not through Place, so their leftover settings must be checked
        // here.
        section.RejectUnread();
    }
    Shape shape = Skin(rings, statement);
    // Both halves count their stripes from the keel; the edge that closes the bottom shares the first.
    const int edges = static_cast<int>(rings.front().size());
    // With 10 edges, sides 0 and 8 both get stripe 0, and side 4 at the top keeps 4. The closing
    // side 9 would get -1, which the maximum lifts to 0.
    for (Shape::Face& face : shape.faces) face.stripe = std::max(0, std::min(face.stripe, edges - 2 - face.stripe));
    return shape;
}

Shape Tube(const Statement& statement) {
    const std::vector<Vec3> path = statement.Triples("points", 2);
    const std::vector<float> radii = statement.Numbers("radius");
    if (radii.empty()) statement.Fail("'tube' needs 'radius'");
    const std::vector<Vec2> circle = Circle(statement.Count("sides", 6, 3));
    const float flatten = statement.Number("flatten", 1.f);

    std::vector<Ring> rings;
    Vec3 up(0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto direction = [&](std::size_t to) {
            // Two equal points in a row have no direction to normalise.
            if (path[to] == path[to - 1]) statement.Fail("a tube's points must differ");
            return glm::normalize(path[to] - path[to - 1]);
        };
        // The segments before and after the point; at either end of the path both are the same
        // one.
        const Vec3 in = direction(std::max<std::size_t>(i, 1)), out = direction(std::min(i + 1, path.size() - 1));
        // The slight extra weight keeps the sum from being zero where the path doubles straight
        // back.
        const Vec3 along = glm::normalize(in + out * 1.001f);
        // The first `up` must not run along the path, so a steep start takes z instead of y. Later
        // rings carry `up` on from the ring before, which keeps the tube from twisting suddenly at
        // a bend.
        if (i == 0) up = std::abs(along.y) > 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        const Vec3 right = glm::normalize(glm::cross(up, along));
        up = glm::cross(along, right);
        // The last radius serves the remaining points: 0.1 and 0.05 on four points give 0.1, 0.05,
        // 0.05, 0.05.
        const float radius = radii[std::min(i, radii.size() - 1)];
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : circle) ring.push_back(path[i] + (right * point.x + up * point.y * flatten) * radius);
    }
    return Skin(rings, statement);
}

/// Moves every point by an amount that depends on where it is, so points that coincide stay together.
void Roughen(Shape& shape, float amount, std::uint32_t seed) {
    for (Vec3& point : shape.points) {
        // Rounding to hundredths gives nearly equal points the same key in most cases. The step
        // through signed integers matters, because converting a negative float straight to
        // unsigned is undefined. The key rests on place and seed alone, so repeats of a statement
        // are dented alike.
        const glm::uvec3 cell(glm::ivec3(glm::round(point * 100.f)));
        const std::uint32_t key = cell.x * 73856093u + cell.y * 19349663u + cell.z * 83492791u + seed * 7919u;
        point += amount * Vec3(SignedScatter(key), SignedScatter(key + 1), SignedScatter(key + 2));
    }
    // Bent quads would be lit as if they were flat.
    std::vector<Shape::Face> halves;
    // A quad (0, 1, 2, 3) becomes (0, 1, 2), and its copy (0, 2, 3) keeps the same band and
    // stripe. The copies are gathered apart because adding to the list while walking it could move
    // it.
    for (Shape::Face& face : shape.faces) {
        if (face.corners.size() < 4) continue;
        halves.push_back(face);
        halves.back().corners.erase(halves.back().corners.begin() + 1);
        face.corners.pop_back();
    }
    shape.faces.insert(shape.faces.end(), halves.begin(), halves.end());
}

}  // namespace

Vec3 Shape::AreaVector(const Face& face) const {
    const auto& at = face.corners;
    // The cross product of a quad's diagonals is twice its area, and for a triangle the formula
    // gives the same measure. It also holds for a quad with two corners on one spot.
    return glm::cross(points[at[2]] - points[at[0]], points[at.back()] - points[at[1]]);
}

Shape MakeShape(const Statement& statement) {
    static const std::map<std::string, Shape (*)(const Statement&), std::less<>> kMakers{
        {"box", Box},     {"cylinder", Cylinder}, {"extrude", Extrude}, {"lathe", Lathe}, {"loft", Loft},
        {"panel", Panel}, {"roof", Roof},         {"sphere", Sphere},   {"torus", Torus}, {"tube", Tube}};
    const auto maker = kMakers.find(statement.keyword);
    if (maker == kMakers.end()) statement.Fail(fmt::format("'{}' is not a shape", statement.keyword));
    // The sections of a loft are its children; below other shapes a child would go unread, so the
    // error names the child's line.
    if (statement.keyword != "loft" && !statement.children.empty()) {
        statement.children.front().Fail(fmt::format("nothing can be indented under '{}'", statement.keyword));
    }

    Shape shape = maker->second(statement);
    if (statement.Has("rough")) Roughen(shape, statement.Number("rough"), statement.Count("seed", 0, 0));
    // Comes after roughening, which moves the points. The painter normalises these vectors, so
    // none may be close to zero.
    std::erase_if(shape.faces, [&](const Shape::Face& face) { return glm::length(shape.AreaVector(face)) < kTiny; });
    return shape;
}

}  // namespace wb::render::recipe

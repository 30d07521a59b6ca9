// The town on both banks of a chunk, merged into one mesh.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "game/race/course/Course.h"

namespace wb::game {
namespace {

using render::Paint;

constexpr float kQuayBlock = 4;  // m along the wall
constexpr float kBankDepth = 50;
constexpr float kPromenadeWidth = 5;
constexpr float kPropLine = 1.9f;  // m behind the edge
constexpr float kPropSpacing = 12.5f;
constexpr float kPoleLine = 0.25f;  // in the coping, out of the ski's way
constexpr float kPoleSpacing = 45;
constexpr float kYardSpacing = 9;
constexpr float kBridgeClearance = 6;
constexpr float kStreetDepth = 15;  // m from the edge to the back of a street's houses
constexpr float kLawnHeight = 0.12f;
constexpr float kLawnStripe = 5;

Paint Stone(int red, int green, int blue, float vary = 0.05f) {
    return {.color = Color::FromBytes(red, green, blue), .vary = vary};
}

/// Houses are whole multiples of 4 m wide, apart from their eaves.
float HouseWidth(const std::string& model) {
    // Rounding down drops the eaves, so a model 8.6 m across counts as 8 m and neighbours overlap
    // by their eaves. Models must be at least 4 m wide, because the result is used as a divisor.
    return std::floor(render::LoadModel(model)->bounds.Size().x / 4) * 4;
}

/// Builds one bank. `out` is metres inland of where the edge runs when the canal has its full width.
class Bank {
public:
    // The mesh builder and the random generator are shared with the other bank, so what one bank
    // draws affects the one built after it.
    Bank(const ChunkPlan& plan, float side, render::MeshBuilder& town, Random& chance)
        : mPlan(plan), mCourse(plan), mSide(side), mTown(town), mChance(chance) {}

    // Districts must be listed in order along the canal, as each starts where the one before ends.
    // The quay covers the whole chunk, whatever the districts say.
    void Build(const std::vector<District>& districts) {
        AddQuay();
        float from = 0;
        for (const District& district : districts) {
            const DistrictStyle& style = TrackPlans::Shipped().districts.at(district.style);
            AddHouses(style, from, district.to);
            AddPromenade(style, from, district.to);
            AddYard(style, from, district.to);
            from = district.to;
        }
    }

private:
    Vec3 Ground(float at, float out) const {
        // Ignores the narrows on purpose of `out`: houses, yards and lawns hold their line while
        // the quay's edge moves towards the middle.
        return mCourse.Point(at, mSide * (Course::kHalfWidth + out), Course::kQuayTop);
    }

    float FacingWater(float at) const { return mCourse.Yaw(at) - 90 * mSide; }

    const std::string& AnyOf(const std::vector<std::string>& names) {
        return names.at(mChance.Int(0, static_cast<int>(names.size())));
    }

    /// Not one of the last two chosen, where the list allows.
    const std::string& AnotherOf(const std::vector<std::string>& names, std::array<std::string, 2>& recent) {
        // `name` points into `names` and not into `recent`, so the returned reference stays valid
        // when `recent` is overwritten.
        const std::string* name = &AnyOf(names);
        while (names.size() > recent.size() && std::ranges::count(recent, *name) > 0) name = &AnyOf(names);
        // The older of the two drops out. The caller keeps the array, so the memory lasts from one
        // district to the next.
        recent = {recent[1], *name};
        return *name;
    }

    void AddProp(const std::string& model, Vec3 position, float yaw) {
        // The folder part of the model's name selects the palettes: "Props/MooringPole" uses those
        // of "Props".
        const std::vector<std::string> palettes = render::PaletteNames(model.substr(0, model.find('/')));
        mTown.AddModel(model, position, yaw, AnyOf(palettes));
    }

    // A sweep's profile runs to the right of its path, so the left bank is swept backwards.
    void Sweep(std::vector<Vec3> path, std::span<const Vec2> profile, std::span<const Paint> paints) {
        if (mSide < 0) std::ranges::reverse(path);
        mTown.AddSweep(path, profile, paints);
    }

    void AddQuay() {
        std::vector<Vec3> edge;
        for (const float at : mCourse.Stations(kQuayBlock))
            edge.push_back(mCourse.BankPoint(at, mSide, Course::kQuayTop));
        // Each point is metres inland and metres above the quay's top. The lowest is at -1 - 1.9 =
        // -2.9, below the water line of -2.6, so the foot of the wall stays hidden. Eight points
        // make seven strips, and the paints below must match them in number and order.
        const std::array<Vec2, 8> profile{{{0, -1.9f},
                                           {0, -1.25f},
                                           {0, -0.75f},
                                           {0, -0.25f},
                                           {0, 0},
                                           {0.8f, 0},
                                           {kPromenadeWidth, 0},
                                           {kBankDepth, 0}}};
        const Paint coping = Stone(245, 236, 218);
        Sweep(std::move(edge), profile,
              std::array{Stone(110, 130, 105), Stone(196, 176, 146, 0.08f), Stone(210, 190, 160, 0.08f), coping, coping,
                         Stone(222, 205, 178), Stone(214, 190, 160, 0.02f)});
    }

    /// Wall to wall, squeezed a little so that the row ends exactly at `to`: no gap opens at a seam or in a bend.
    void AddHouses(const DistrictStyle& style, float from, float to) {
        // Converts a width along the house fronts into metres of centre line. On the outside of a
        // bend, where 8 m of centre line span 10 m of fronts, a house of 8 m takes 6.4 m.
        const auto advance = [&](float at, float width) {
            const float stretch = glm::distance(Ground(at, style.setback), Ground(at + width, style.setback)) / width;
            return width / stretch;
        };
        std::vector<std::pair<std::string, float>> row;  // each with the metres of centre line that it takes
        float taken = 0;
        // Stops once less than about 2 m remain, a gap that stretching can absorb. The last house
        // may overshoot, which the second pass evens out.
        while (taken < to - from - 2) {
            const std::string& model = AnotherOf(style.houses, mRecentHouses);
            taken += row.emplace_back(model, advance(from + taken, HouseWidth(model))).second;
        }

        float at = from;
        for (const auto& [model, length] : row) {
            // If houses totalling 104 m were chosen for a district of 100 m, each gets 100 / 104
            // of its length. This needs the final total, hence the two passes.
            const float end = at + length * (to - from) / taken;
            AddHouse(model, Ground(at, style.setback), Ground(end, style.setback), FacingWater((at + end) / 2));
            at = end;
        }
        if (style.setback <= kStreetDepth) return;
        // A deep square is closed at its ends, or one would look out of the town behind the street's houses.
        const float back = style.setback + 2;
        // These two stand sideways at the ends, from 15 m inland to 2 m behind the front of the
        // back row, and face each other across the square.
        AddHouse(AnyOf(style.houses), Ground(from, kStreetDepth), Ground(from, back), mCourse.Yaw(from));
        AddHouse(AnyOf(style.houses), Ground(to, kStreetDepth), Ground(to, back), mCourse.Yaw(to) + 180);
    }

    void AddHouse(const std::string& model, Vec3 corner, Vec3 otherCorner, float yaw) {
        // The width is scaled to fill the space between the corners exactly, the height varies a
        // little so that the roofs differ, and the depth is left alone.
        const Vec3 scale(glm::distance(corner, otherCorner) / HouseWidth(model), mChance.Float(0.94f, 1.1f), 1);
        mTown.AddModel(model, (corner + otherCorner) / 2.0f, yaw, AnotherOf(mHousePalettes, mRecentPalettes), scale);
    }

    bool IsByBridge(float at) const {
        return std::ranges::any_of(mPlan.landmarks, [&](const Landmark& landmark) {
            return landmark.SpansCanal() && std::abs(landmark.at - at) < kBridgeClearance;
        });
    }

    void AddPromenade(const DistrictStyle& style, float from, float to) {
        // Unlike Ground, this follows the narrows, so props and poles keep their distance from the
        // actual edge.
        const auto byEdge = [&](float at, float out, float height) {
            return mCourse.Point(at, mSide * (mCourse.HalfWidth(at) + out), height);
        };
        for (float at = from + kPropSpacing / 2; at < to; at += kPropSpacing) {
            // The count runs on through the bank's districts and also advances for a prop left out
            // at a bridge. The list must not be empty, since its size is the divisor.
            const std::string& model = style.promenade.at(mPropCount++ % style.promenade.size());
            if (!IsByBridge(at)) AddProp(model, byEdge(at, kPropLine, Course::kQuayTop), FacingWater(at));
        }
        // A random start keeps the poles of the two banks from standing in pairs. They are placed
        // at the water line, not on the quay.
        for (float at = from + mChance.Float(5, kPoleSpacing); at < to; at += kPoleSpacing) {
            if (!IsByBridge(at)) AddProp("Props/MooringPole", byEdge(at, kPoleLine, Course::kWaterLine), 0);
        }
    }

    void AddYard(const DistrictStyle& style, float from, float to) {
        if (style.lawn) AddLawn(style.setback - kPromenadeWidth, from, to);
        if (style.yard.empty()) return;
        // Rows start behind the promenade and end 3 m short of the houses: a setback of 30 m gives
        // rows at 7.5, 16.5 and 25.5 m.
        for (float out = kPromenadeWidth + 2.5f; out < style.setback - 3; out += kYardSpacing) {
            for (float at = from + kYardSpacing / 2; at < to - 2; at += kYardSpacing) {
                // Drawn into named values one after another, because C++ does not fix the order in
                // which function arguments are evaluated and the town has to come out the same
                // from the same seed.
                const float along = mChance.Float(-1.2f, 1.2f);
                const float inland = mChance.Float(-1, 1.5f);
                const float askew = mChance.Float(-20, 20);
                const Vec3 spot = Ground(at + along, out + inland);
                if (!IsByLandmark(spot)) AddProp(AnyOf(style.yard), spot, FacingWater(at) + askew);
            }
        }
    }

    bool IsByLandmark(Vec3 spot) const {
        return std::ranges::any_of(mPlan.landmarks, [&](const Landmark& landmark) {
            // Taking the height of the spot makes the distance purely horizontal. Landmarks with a
            // height other than 0 do not keep the yard clear.
            const Vec3 foot = mCourse.Point(landmark.at, landmark.right, spot.y);
            return landmark.height == 0 && glm::distance(foot, spot) < kYardSpacing;
        });
    }

    void AddLawn(float depth, float from, float to) {
        std::vector<Vec3> edge;
        for (const float at : mCourse.Stations(kLawnStripe)) {
            // Stations belong to the whole chunk, so the lawn begins and ends at the nearest ones
            // inside the district.
            if (from <= at && at <= to) edge.push_back(Ground(at, kPromenadeWidth));
        }
        // A border rises to 0.48 m within the first 0.2 m, then the grass falls gently to 0.12 m
        // at the house fronts.
        const std::array<Vec2, 3> profile{{{0, 0}, {0.2f, 4 * kLawnHeight}, {depth, kLawnHeight}}};
        Sweep(std::move(edge), profile, std::array{Stone(84, 158, 70), Stone(118, 190, 84, 0.03f)});
    }

    const ChunkPlan& mPlan;
    const Course mCourse;
    const float mSide;
    render::MeshBuilder& mTown;
    Random& mChance;
    const std::vector<std::string> mHousePalettes = render::PaletteNames("Houses");
    std::array<std::string, 2> mRecentHouses;
    std::array<std::string, 2> mRecentPalettes;
    std::size_t mPropCount = 0;
};

// The generator is seeded with the plan's name and used by the left bank first, then the right.
// Swapping the two or adding a draw changes the look of the town.
render::MeshPtr BuildTown(const std::string& name) {
    const ChunkPlan& plan = TrackPlans::Shipped().chunks.at(name);
    const Course course(plan);
    render::MeshBuilder town;
    Random chance(SeedFrom(name));
    Bank(plan, -1, town, chance).Build(plan.left);
    Bank(plan, 1, town, chance).Build(plan.right);
    for (const Landmark& landmark : plan.landmarks) {
        const float base = landmark.SpansCanal() ? Course::kWaterLine : Course::kQuayTop;
        // Landmarks face back towards the oncoming rider, and those on a bank are turned 25
        // degrees further to the water. On the centre line the sign is 0, so a bridge there stays
        // square to the canal.
        const float towardsWater = 25 * glm::sign(landmark.right);
        town.AddModel(landmark.model, course.Point(landmark.at, landmark.right, base + landmark.height),
                      course.Yaw(landmark.at) + 180 + towardsWater);
    }
    return town.Build();
}

/// Shows the town of a chunk plan. Every copy of a chunk shares one mesh.
class TownScenery : public Component {
public:
    void Configure(Fields& field) override { field("plan", mName); }

private:
    void OnBuild() override {
        static RunLocal<std::map<std::string, render::MeshPtr>> sTowns;
        // A name seen for the first time gets an empty slot, and `town` refers to that slot, so
        // the mesh built next is kept for later chunks.
        render::MeshPtr& town = (*sTowns)[mName];
        if (!town) town = BuildTown(mName);
        Owner().Add<render::MeshRenderer>(town);
    }

    std::string mName;
};

}  // namespace

WB_REGISTER_COMPONENT(TownScenery);

}  // namespace wb::game

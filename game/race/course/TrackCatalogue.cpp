// Makes a template of every chunk plan, and element sets for each from the layouts.

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "game/race/course/Furnisher.h"
#include "game/race/track/CChunkManager.h"
#include "game/race/track/CTrackElementSet.h"
#include "game/race/track/ChunkTypes.h"

namespace wb::game {
namespace {

/// Fills an element set with one of a category's layouts, fitted to a chunk.
class ElementSetBuilder : public Component {
public:
    // These names are the keys written by TrackCatalogue::DefineSet and must match them.
    void Configure(Fields& field) override {
        field("plan", mPlan);
        field("category", mCategory);
        field("layout", mLayout);
        field("mirrored", mIsMirrored);
    }

private:
    void OnBuild() override {
        const TrackPlans& plans = TrackPlans::Shipped();
        const Layout& written = plans.layouts.at(mCategory).at(mLayout);
        const Layout layout = mIsMirrored ? written.Mirrored() : written;
        const Course course(plans.chunks.at(mPlan));
        // Seeded with the object's name instead of the plan's, so sets of the same plan under
        // different names get their own palettes and angles.
        Furnisher furnisher(course, Owner().Name());

        Object& collectibles = Object::Create("Collectibles", &Owner());
        Object& obstacles = Object::Create("Obstacles", &Owner());
        Object& boats = Object::Create("Boats", &Owner());
        for (const CoinLine& line : layout.coins) furnisher.AddCoins(line, collectibles);
        for (const Row& row : layout.rows) furnisher.AddRow(row, obstacles);
        for (const BoatRun& run : layout.boats) furnisher.AddBoat(run, boats);
        for (const Object* container : {&collectibles, &obstacles, &boats}) {
            // The elements are switched off one by one while their containers stay active, so
            // single elements can be brought in separately.
            for (Object* element : container->Children()) element->SetActive(false);
        }
        // Comes last, when the three containers are already filled.
        Owner().GetOrAdd<CTrackElementSet>();
    }

    std::string mPlan;
    std::string mCategory;
    int mLayout = 0;
    bool mIsMirrored = false;
};

/// Beside the chunk manager: it supplies the manager's templates.
class TrackCatalogue : public Component {
public:
    void Configure(Fields& field) override { field("variants", mVariants); }

private:
    void OnBuild() override {
        // The manager must sit on the same object, as the result is used without a test.
        CChunkManager& manager = *Owner().Get<CChunkManager>();
        // Chunk templates are added in the order of kChunkNames, so the index in
        // m_chunkPrefabArray equals the chunk type. Element sets follow by type, then category,
        // then variant.
        for (int type = 0; IsChunkIndex(type); ++type) {
            manager.m_chunkPrefabArray.push_back(DefineChunk(kChunkNames[type]));
            for (const ObstacleCategory& category : kObstacleCategories) {
                for (int variant = 0; variant < mVariants; ++variant) {
                    manager.m_trackElementSetPrefabArray.push_back(DefineSet(type, category.letter, variant));
                }
            }
        }
    }

    static Template DefineChunk(std::string_view name) {
        // Doubled braces come out of the formatter as single ones. Both components get the same
        // plan name, so the colliders and the visible town follow the same course.
        constexpr auto kText = R"({{ "components": [
            {{ "type": "ChunkBuilder", "plan": "{0}" }}, {{ "type": "TownScenery", "plan": "{0}" }}
        ] }})";
        return Template::Define(fmt::format("Track/{}", name), fmt::format(kText, name));
    }

    // The layouts are dealt round the chunks, and mirrored on every second round.
    Template DefineSet(int type, std::string_view category, int variant) const {
        constexpr auto kText = R"({{ "components": [
            {{ "type": "ElementSetBuilder", "plan": "{}", "category": "{}", "layout": {}, "mirrored": {} }}
        ] }})";
        const auto layouts = static_cast<int>(TrackPlans::Shipped().layouts.at(std::string(category)).size());
        // With 3 variants and 10 layouts, variant 1 of type 4 is number 4 * 3 + 1 = 13, which
        // gives round 1 and layout 3, mirrored. Neighbouring variants thus get different layouts
        // as long as a category has more than one.
        const auto [round, layout] = std::div(type * mVariants + variant, layouts);
        const int code = ElementSetTypeCode(static_cast<eChunkType>(type));
        // Variants count from 0 here but from 1 in the template's name. The last argument is a
        // bool, which is written as true or false and so is valid JSON.
        return Template::Define(fmt::format("Track/TES_{}_{}_{}", code, category, variant + 1),
                                fmt::format(kText, kChunkNames[type], category, layout, round % 2 == 1));
    }

    int mVariants = 1;  // for each kind of chunk and category
};

}  // namespace

// Both names appear as text in template data, this one in DefineSet above.
WB_REGISTER_COMPONENT(ElementSetBuilder);
WB_REGISTER_COMPONENT(TrackCatalogue);

}  // namespace wb::game

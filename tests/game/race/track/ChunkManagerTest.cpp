/*
 * Feeds track sequences and obstacle patterns in as JSON and checks the chunks, element sets,
 * finish and power-ups that are laid from them. Configs are received before the track is laid or
 * reset, because chunks draw from them as they are placed. The tests then read the chain of chunks
 * from index 0, and call ResetComponent to start a new run on the same track. Some use the track
 * from LayTrack, others a smaller one with three known sets, or a power-up manager alone.
 */
#include "engine/core/Template.h"
#include "game/race/Tags.h"
#include "game/race/pools/ObjectPoolManager.h"
#include "game/race/track/CPowerUpsManager.h"
#include "game/race/track/CTrackElementSet.h"
#include "game/race/track/TrackConfigs.h"
#include "game/shell/state/ControlSystem.h"
#include "tests/game/race/track/TrackTest.h"

namespace wb::game {
namespace {

using testing::ElementsAre;
using TrackConfigs = TrackTest;
using ChunkManager = TrackTest;

std::vector<std::string> PlacedNames(const CChunkManager& track) {
    std::vector<std::string> names;
    for (const CChunk* chunk = track.GetChunkAtIndex(0); chunk; chunk = chunk->nextChunk()) {
        names.push_back(chunk->chunkName());
    }
    return names;
}

TEST_F(TrackConfigs, ASequenceWithAnUnknownChunkIsRefused) {
    const auto& sequence = KSTrackSequenceInfoManager::SharedInstance();
    Receive("track_sequence", "[2, 5, 0]");
    for (const char* bad : {"[1, 12]", "[-1]"}) Receive("track_sequence", bad);
    // Track numbers count from 0 and wrap round the sequence: 4 % 3 = 1, the entry that holds 5.
    // Had [1, 12] been taken, this would give 1, and [-1] would give -1, so a refused list leaves
    // the earlier one in force.
    EXPECT_EQ(sequence.GetChunkIndexForTrackNumber(4), 5);

    // Unlike a list with a bad entry, a config that is no list does replace the sequence, and the
    // number then falls back to chunk 0.
    Receive("track_sequence", "{}");
    EXPECT_EQ(sequence.GetChunkIndexForTrackNumber(4), 0);
}

TEST_F(TrackConfigs, ThePatternResumesAtItsRepeatIndex) {
    auto& pattern = KSObstaclePatternInfoManager::SharedInstance();
    // Seven draws from B, B, E, M use up the four entries and go on from index 2 with E, M, E. A
    // repeat index outside the pattern, such as 2 for two entries or -1, ends it after one pass:
    // further draws give an empty string. A pattern that isn't a list gives nothing from the
    // start.
    for (const auto& [config, expected] :
         std::map<std::string, std::string>{{R"({"pattern": ["B", "B", "E", "M"], "repeat_index": 2})", "BBEMEME"},
                                            {R"({"pattern": ["B", "H"], "repeat_index": 2})", "BH"},
                                            {R"({"pattern": ["B"], "repeat_index": -1})", "B"},
                                            {R"({"pattern": 3})", ""}}) {
        Receive("obstacle_pattern", config);
        std::string drawn;
        for (int count = 0; count < 7; ++count) drawn += pattern.GetNextObstaclePattern();
        EXPECT_EQ(drawn, expected) << config;
    }

    Receive("obstacle_pattern", R"({"pattern": ["B", "B", "E", "M"], "repeat_index": 2})");
    for (int count = 0; count < 3; ++count) pattern.GetNextObstaclePattern();
    // Three draws have been made, so the next would be M. Reset goes back to the first entry, not
    // to the repeat index, which would give E.
    pattern.Reset();
    EXPECT_EQ(pattern.GetNextObstaclePattern(), "B");
}

TEST_F(ChunkManager, FollowsTheConfigsAndStartsOverOnReset) {
    Receive("track_sequence", "[0, 3, 5, 3]");
    Receive("obstacle_pattern", R"({"pattern": ["B", "H", "X"]})");
    CChunkManager& track = LayTrack();
    CChunk& second = *track.GetChunkAtIndex(1);
    // The second chunk takes the second draw of the pattern, H, for both its element set and its
    // obstacle group.
    EXPECT_THAT(second.currentTrackElementSet()->Owner().Name(), testing::StartsWith("TES_1_H_"));
    EXPECT_TRUE(second.Owner().Find("ObstaclesHard")->IsActive());
    EXPECT_FALSE(second.Owner().Find("ObstaclesEasy")->IsActive());
    EXPECT_FALSE(second.nextChunk()->currentTrackElementSet());
    for (const ObstacleCategory& category : kObstacleCategories) {
        EXPECT_FALSE(second.nextChunk()->Owner().Find(category.group)->IsActive()) << "X names no group";
    }

    const ChunkPoint point = track.GetChunkAtIndex(0)->GetChunkPointAtDistance(500, 2);
    EXPECT_EQ(point.noOfChunksMoved, 2);
    EXPECT_TRUE(point.hasCrossedTrigger);
    EXPECT_FALSE(second.GetChunkPointAtDistance(601, 2).chunk);
    // The point at 500 lies on the third chunk, Rt_Plain. Rebuilding from it and dropping what
    // lies before makes that chunk the first, and the sequence goes on with track numbers 3 and 4.
    // Number 4 wraps to entry 0, so St_Plain comes last.
    track.ReconstructFromChunkPoint(point);
    track.RemovePreviousChunk(point.chunk, true);
    EXPECT_THAT(PlacedNames(track), ElementsAre("Rt_Plain", "Lt_Plain", "St_Plain"));

    track.ResetComponent();
    EXPECT_THAT(PlacedNames(track), ElementsAre("St_Plain", "Lt_Plain", "Rt_Plain"));
    EXPECT_EQ(track.GetChunkAtIndex(0)->Owner().Position(), Vec3());
}

// A track whose element sets are TES_0_E_1, TES_0_E_2 and TES_0_M_1 only, with the shipped chunks.
CChunkManager& LayTrackWithThreeSets(bool canAddSets = true) {
    // The set templates are defined before the track template that refers to them by name. A name
    // holds the type, the category letter and the variant.
    for (const char* name : {"TES_0_E_1", "TES_0_E_2", "TES_0_M_1"})
        Template::Define(name, R"({"components": [{"type": "CTrackElementSet"}]})");
    const std::string text = fmt::format(R"({{ "components": [
        {{ "type": "CChunkManager", "m_maxChunkCopies": 2, "m_maxTrackElementSetCopies": 1,
           "m_canAddTrackElementSet": {}, "m_checkPointEndIndicatorPrefab": "Prefabs/Track/CheckPointEnd",
           "m_powerupManager": ".", "m_trackElementSetPrefabArray": ["TES_0_E_1", "TES_0_E_2", "TES_0_M_1"] }},
        {{ "type": "TrackCatalogue", "variants": 0 }},
        {{ "type": "CPowerUpsManager", "m_maxPrefabCopies": 3, "m_timeDelaySinceLastSpawn": 0,
           "m_powerupsPrefabsArray": ["Prefabs/Track/Pickups/CoinMagnet", "Prefabs/Track/Pickups/MegaCoin",
                                      "Prefabs/Track/Pickups/ScoreMultiplier", "Prefabs/Track/Pickups/Gem"] }}
    ] }})",
                                         canAddSets);
    return *Template::Define("ThreeSetTrack", text).Instantiate().Get<CChunkManager>();
}

// Gives an empty string for a chunk without a set, so that tests can compare names without a null
// check.
std::string SetOf(const CChunk& chunk) {
    return chunk.currentTrackElementSet() ? chunk.currentTrackElementSet()->Owner().Name() : "";
}

TEST_F(ChunkManager, ASetIsDrawnAmongTheVariantsOfItsTypeAndCategory) {
    Receive("track_sequence", "[0]");
    Receive("obstacle_pattern", R"({"pattern": ["E", "M", "H"], "repeat_index": 0})");
    CChunkManager& track = LayTrackWithThreeSets();
    std::map<std::string, int> drawn;
    for (int run = 0; run < 60; ++run) {
        // A reset also starts the pattern over, so in every run the first three chunks draw E, M
        // and H in that order. Only E has two variants to choose from.
        track.ResetComponent();
        EXPECT_EQ(SetOf(*track.GetChunkAtIndex(1)), "TES_0_M_1");
        EXPECT_EQ(SetOf(*track.GetChunkAtIndex(2)), "") << "no set of the hard kind";
        EXPECT_TRUE(track.GetChunkAtIndex(2)->Owner().Find("ObstaclesHard")->IsActive());
        ++drawn[SetOf(*track.GetChunkAtIndex(0))];
    }
    // The size is checked before the lookups below, since operator[] would add a missing name.
    // Even draws would give each variant about 30 of the 60 runs, so a bound of 15 leaves wide
    // room for chance.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn["TES_0_E_1"], 15);
    EXPECT_GT(drawn["TES_0_E_2"], 15);
}

// Lt_Plain has no sets here: it draws nothing from the pattern and shows the category drawn last.
TEST_F(ChunkManager, AChunkWithoutSetsLeavesThePatternToTheNextOne) {
    Receive("track_sequence", "[0, 3, 0]");
    Receive("obstacle_pattern", R"({"pattern": ["M", "E"], "repeat_index": 0})");
    CChunkManager& track = LayTrackWithThreeSets();
    EXPECT_EQ(SetOf(*track.GetChunkAtIndex(0)), "TES_0_M_1");
    EXPECT_EQ(SetOf(*track.GetChunkAtIndex(1)), "");
    EXPECT_EQ(track.GetChunkAtIndex(1)->m_currentObstacleCategory, "M");
    // The pattern's second entry, E, is still there for the third chunk. Had the chunk between
    // them drawn it, this one would have wrapped round to M.
    EXPECT_THAT(SetOf(*track.GetChunkAtIndex(2)), testing::StartsWith("TES_0_E_"));
}

TEST_F(ChunkManager, WithoutSetsAChunkGetsNoObstaclesButStillItsPowerUp) {
    Receive("track_sequence", "[0]");
    Receive("obstacle_pattern", R"({"pattern": ["H"]})");
    CChunkManager& track = LayTrackWithThreeSets(/*canAddSets*/ false);
    for (int index = 0; index < 3; ++index) {
        const CChunk& chunk = *track.GetChunkAtIndex(index);
        EXPECT_EQ(SetOf(chunk), "");
        // The pattern asks for H, yet the hard group stays off too: the setting rules out the
        // chunk's own obstacle groups along with the sets.
        for (const ObstacleCategory& category : kObstacleCategories) {
            EXPECT_FALSE(chunk.Owner().Find(category.group)->IsActive()) << index << category.group;
        }
    }
    EXPECT_TRUE(Object::FindComponent<CPowerUp>());
}

TEST_F(ChunkManager, EveryStartSwitchesTheHarbourOffAfterItsOwn25Seconds) {
    CChunkManager& track = LayTrack();
    const Object& harbour = *track.Owner().Find("Harbour");
    // Seconds since the track was laid: the first start's call is due at 25, and the reset at 10
    // adds one due at 35. At 25.2 the first has fired. The reset at that moment shows the harbour
    // again, and at 35.2 the second call hides it, long before the third is due at 50.2.
    RunFor(10);
    track.ResetComponent();
    EXPECT_TRUE(harbour.IsActiveSelf());
    RunFor(15.2);
    EXPECT_FALSE(harbour.IsActiveSelf()) << "the first start's call still runs";
    track.ResetComponent();
    EXPECT_TRUE(harbour.IsActiveSelf());
    RunFor(10);
    EXPECT_FALSE(harbour.IsActiveSelf()) << "the call of the start before";
}

TEST_F(ChunkManager, TheFinishStandsAtTheCheckPointsDistance) {
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeCheckPoint);
    CChunkManager& track = LayTrack();
    const CChunk& third = *track.GetChunkAtIndex(2);
    ASSERT_TRUE(third.hasCheckPointEndMarker());
    EXPECT_NEAR(third.GetDistanceToPoint(Object::FindByTag(Tags::cFinishFlag)->Position(), 2),
                ControlSystem::SharedInstance().GetCurrentCheckPointTargetDistance(), 0.05f);

    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeEndless);
    track.ResetComponent();
    EXPECT_FALSE(Object::FindByTag(Tags::cFinishFlag));
}

TEST_F(ChunkManager, PowerUpsComeOnATimerAndGemsAreCapped) {
    frameSeconds = 0.25;
    CChunkManager& track = LayTrack();
    // One gem a run, and one more for every five levels.
    for (const auto& [level, gems] : {std::pair{3, 1}, {12, 3}}) {
        ControlSystem::SharedInstance().SetCurrentLevelNumber(level);
        track.ResetComponent();
        std::map<std::string, int> placed;
        for (int round = 0; round < 40; ++round) {
            // Three advances with no time passing carry the last power-up off the track, and the
            // timer lets no new one appear. After 13 seconds the next advance brings one, so each
            // round counts a single power-up.
            for (int count = 0; count < 3; ++count) Advance(track);
            ASSERT_FALSE(Object::FindComponent<CPowerUp>());
            RunFor(13);
            Advance(track);
            ++placed[Object::FindComponent<CPowerUp>()->Owner().Tag()];
        }
        // All four kinds must turn up in the 40 rounds. Once the gems are used up, the remaining
        // rounds are filled by the other three.
        EXPECT_EQ(placed.size(), 4) << level;
        EXPECT_EQ(placed[Tags::cGem], gems) << level;
    }
}

TEST_F(ChunkManager, APowerUpTemplateIsTakenOncePerTypeAndPreWarmedToItsCount) {
    // Of the four templates only Gem is usable: Bare has no CPowerUp, Mystery names no type, and
    // SecondGem repeats a type that is already taken. The list below puts Gem ahead of SecondGem,
    // so the first one wins.
    Template::Define("Gem", R"({"components": [{"type": "CPowerUp", "m_powerUpType": "gem"}]})");
    Template::Define("SecondGem", R"({"components": [{"type": "CPowerUp", "m_powerUpType": "gem"}]})");
    Template::Define("Bare", "{}");
    Template::Define("Mystery", R"({"components": [{"type": "CPowerUp"}]})");
    CPowerUpsManager& manager = *Template::Define("PowerUps", R"({"components": [{
        "type": "CPowerUpsManager", "m_maxPrefabCopies": 2,
        "m_powerupsPrefabsArray": ["Gem", "Bare", "Mystery", "SecondGem"]
    }]})")
                                     .Instantiate()
                                     .Get<CPowerUpsManager>();
    manager.Init();
    Frame();
    EXPECT_TRUE(Logged("Powerup prefab :  Bare 'CPowerUp' Script not attached"));
    EXPECT_TRUE(Logged("Powerup prefab :  Mystery Unknown powerupType"));
    EXPECT_EQ(Object::FindByName("ObjectPoolManager/Gem Pool")->Get<ObjectPool>()->Count(), 2);
    for (const char* skipped : {"Bare", "Mystery", "SecondGem"}) {
        const Object* pool = Object::FindByName(fmt::format("ObjectPoolManager/{} Pool", skipped));
        // A skipped template may have no pool or an empty one; what matters is that no copies were
        // made of it.
        EXPECT_TRUE(!pool || pool->Get<ObjectPool>()->Count() == 0) << skipped;
    }

    EXPECT_TRUE(manager.GetPowerUp(ePowerUpType::ePowerUp_Gem, {}, {}));
    // No template of this type was listed, so the manager returns nothing and logs the type's
    // name.
    EXPECT_FALSE(manager.GetPowerUp(ePowerUpType::ePowerUp_MegaCoin, {}, {}));
    EXPECT_TRUE(Logged("GetPowerUp Error! Could not find powerup type ePowerUp_MegaCoin"));
}

}  // namespace
}  // namespace wb::game

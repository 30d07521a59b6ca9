// What happens on the track as a rider passes. The rider is a puppet that the tests move.

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "game/race/Tags.h"
#include "game/race/effects/MagnetMovement.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/track/CTrackElementSet.h"
#include "game/race/track/ChunkSensor.h"
#include "game/race/track/MovingBoats.h"
#include "game/race/track/StructureSets.h"
#include "game/shell/state/ControlSystem.h"
#include "tests/game/race/track/TrackTest.h"

namespace wb::game {
namespace {

// The JetSki component is there but disabled and the body has no gravity, so the rider stays where
// a test puts it unless it is given a velocity. The half turn makes it face -z, the way the track
// runs. The magnet child stays off until a test needs it.
constexpr auto kPuppet = R"({
    "tag": "Player", "rotation": [0, 180, 0],
    "components": [
        { "type": "SphereCollider" }, { "type": "Body", "gravity": false }, { "type": "ChunkSensor" },
        { "type": "JetSki", "enabled": false, "m_body": "Body" }
    ],
    "children": [
        { "name": "Body", "children": [{ "children": [{}] }] },
        {
            "name": "Magnet", "tag": "CoinMagnet", "active": false,
            "components": [{ "type": "SphereCollider", "radius": 12, "trigger": true }]
        }
    ]
})";

/// A straight, empty track along -z, with its middle lane at x = -21.
class Elements : public TrackTest {
protected:
    // Both configs are received before the track is laid, so that its first chunks already come
    // from them. The rider is placed last, as its sensor needs a track to stand on.
    void OnLaunched() override {
        Receive("track_sequence", "[0]");
        Receive("obstacle_pattern", "{}");
        track = LayTrack();
        rider = Template::Define("Puppet", kPuppet).Instantiate();
        RideTo(16);
    }

    // Distance runs along -z and right along -x, so At(100, 5) is x = -26, z = -100. The height is
    // the rider's.
    static Vec3 At(float distance, float right = 0) { return {-21 - right, -2.1f, -distance}; }

    // This is a jump, not a ride: places in between are not visited, so a trigger on the way is
    // passed only if a test stops at it. The three frames let the physics and the components
    // notice the new position.
    void RideTo(float distance, float right = 0) {
        rider->SetPosition(At(distance, right));
        Frames(3);
    }

    /// A set of one element, which is off.
    Object& DefineSet(const std::string& container, const std::string& element) {
        // Doubled braces come out of the formatter as single ones. The element text is pasted in
        // as members of a JSON object, so it must be a list of members without braces around it.
        const Template prefab = Template::Define("Set", fmt::format(R"({{
            "components": [{{ "type": "CTrackElementSet" }}],
            "children": [{{ "name": "{}", "children": [{{ "active": false, {} }}] }}]
        }})",
                                                                    container, element));
        set = prefab.Instantiate().Get<CTrackElementSet>();
        PlaceSetAgain();
        return set->Owner().Child(0).Child(0);
    }

    // The same set goes off and on and is then placed on the first chunk, which is what the tests
    // mean by its next place. The objects are kept, so a reference from DefineSet stays good
    // across placements.
    void PlaceSetAgain() {
        set->Owner().SetActive(false);
        set->Owner().SetActive(true);
        set->Init(*track->GetChunkAtIndex(0));
    }

    Handle<CChunkManager> track;
    Handle<CTrackElementSet> set;
    Handle<Object> rider;
};

TEST_F(Elements, TheTrackGrowsFromTheSecondSpawnTriggerOn) {
    const auto& sensor = *rider->Get<ChunkSensor>();
    const auto ridePast = [&](const char* trigger, int chunk) {
        // Triggers are found by their world position; negating z turns it back into the distance
        // that RideTo expects.
        RideTo(-track->GetChunkAtIndex(chunk)->Owner().Find("Triggers")->Find(trigger)->Position().z);
    };
    ridePast(Tags::cChunkSpawnTrigger, 0);
    ridePast(Tags::cChunkEnterTrigger, 1);
    EXPECT_EQ(sensor.currentChunk()->chunkRunningIndex(), 1);
    // The first spawn trigger has been passed, but no chunk 3 is there: growth waits for the
    // second one.
    EXPECT_FALSE(track->GetChunkAtIndex(3));

    ridePast(Tags::cChunkSpawnTrigger, 1);
    EXPECT_TRUE(track->GetChunkAtIndex(3));
    RunFor(0.3);
    // Indices count from the oldest chunk left. Once the chunk behind is dropped, the rider's own
    // chunk moves from index 1 to index 0.
    EXPECT_EQ(track->GetChunkAtIndex(0), sensor.currentChunk());
}

// The finish is the end of the course: on its chunk the spawn trigger lays nothing further.
TEST_F(Elements, NoChunkIsLaidPastTheFinish) {
    // The mode is set before the reset so that the track laid by it has a finish. The state is
    // shared, so the test puts the endless mode back at its end.
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeCheckPoint);
    track->ResetComponent();
    auto& sensor = *rider->Get<ChunkSensor>();
    sensor.Reset();
    // Counts from the oldest chunk up to the first index that has none.
    const auto placed = [&] {
        int count = 0;
        while (track->GetChunkAtIndex(count)) ++count;
        return count;
    };
    const auto ridePast = [&](const char* trigger, const CChunk& chunk) {
        RideTo(-chunk.Owner().Find("Triggers")->Find(trigger)->Position().z);
    };
    // The assertion inside the loop checks each next chunk before the condition looks into it, so
    // a track without a finish fails here and is not read past its end.
    int finish = 0;
    while (!track->GetChunkAtIndex(finish)->hasCheckPointEndMarker()) ASSERT_TRUE(track->GetChunkAtIndex(++finish));
    ASSERT_GT(finish, 0);
    CChunk& finishing = *track->GetChunkAtIndex(finish);

    // The first spawn trigger lays nothing anyway, as the test above shows. It is used up on chunk
    // 0, so that the one on the finish is the second, which would lay a chunk elsewhere.
    ridePast(Tags::cChunkSpawnTrigger, *track->GetChunkAtIndex(0));
    ridePast(Tags::cChunkEnterTrigger, finishing);
    ASSERT_EQ(sensor.currentChunk(), &finishing);
    const int before = placed();
    ridePast(Tags::cChunkSpawnTrigger, finishing);
    RunFor(0.3);
    EXPECT_EQ(placed(), before);
    EXPECT_EQ(track->GetChunkAtIndex(finish), &finishing) << "nor is anything behind dropped";
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeEndless);
}

TEST_F(Elements, ACoinShowsAheadAndComesBackToItsPlace) {
    Object& coin =
        DefineSet("Collectibles", R"("template": "Prefabs/Track/Pickups/Coin", "position": [-26, -2, -230])");
    // With the coin at 230 m these are 214 m before it, half a metre before it and 10 m past it.
    // All three lie outside the stretch in which it shows; 8 m before it, as below, lies inside.
    for (const float outOfSight : {16.0f, 229.5f, 240.0f}) {
        RideTo(outOfSight);
        EXPECT_FALSE(coin.IsActive()) << outOfSight;
    }
    RideTo(222);
    ASSERT_TRUE(coin.IsActive());
    EXPECT_EQ(coin.Position(), Vec3(-26, -2, -230));

    MagnetMovement::m_targetTransform = rider;
    rider->Find("Magnet")->SetActive(true);
    // The coin is 5 m to the side and 8 m ahead, about 9.43 m away and so within the magnet's
    // radius of 12. One frame of 0.02 s at 45 m/s brings it 0.9 m closer, to about 8.53 m.
    const float reach = glm::distance(coin.Position(), rider->Position());
    Frames(1);
    EXPECT_NEAR(glm::distance(coin.Position(), rider->Position()), reach - 45 * 0.02f, 1e-3f)
        << "it moves in the frame in which the magnet reaches it";
    RunFor(1);
    EXPECT_LT(glm::distance(coin.Position(), rider->Position()), 1) << "it hovers within a step of the rider";
    // At 100 m the coin lies 130 m ahead, where it would show, as the check after the next
    // placement proves. It is the collected mark that keeps it off until then.
    coin.Get<CTrackElement>()->SetCollected(true);
    coin.SetActive(false);
    RideTo(100);
    EXPECT_FALSE(coin.IsActive());

    PlaceSetAgain();
    Frames(3);
    EXPECT_TRUE(coin.IsActive());
    EXPECT_EQ(coin.Position(), Vec3(-26, -2, -230));
}

TEST_F(Elements, ALaneBoatRunsItsStretchEitherWayAfterItsDelay) {
    const Object& boat = DefineSet("Boats", R"("components": [
        { "type": "CTrackBoat", "m_trackElementType": "boat", "m_laneType": 1, "m_delay": 1, "m_speed": 20 }])");
    // On a chunk 200 m long, 0.2 to 0.7 is z = -40 to -140. After the 1 s delay the 100 m take 5 s
    // at speed 20, so at 0.9 s the boat has not left and at 8.9 s it has arrived.
    for (const auto& [from, to] : {std::pair{0.2f, 0.7f}, std::pair{0.7f, 0.2f}}) {
        boat.Get<CTrackBoat>()->m_from = from;
        boat.Get<CTrackBoat>()->m_to = to;
        PlaceSetAgain();
        RunFor(0.9);
        EXPECT_NEAR(boat.Position().z, -200 * from, 0.01f);
        RunFor(8);
        EXPECT_LT(glm::distance(boat.Position(), Vec3(-16, -3.5f, -200 * to)), 0.5f);
        // The boat faces the way it runs, down the track when the end lies farther on than the
        // start and back up it otherwise.
        EXPECT_NEAR(boat.Forward().z, from < to ? -1 : 1, 0.01f);
    }
}

TEST_F(Elements, ABoatOfSpeedZeroKeepsItsTemplateTurnAndOneStartingAtTheEndIsNotPlaced) {
    Object& boat = DefineSet("Boats", R"("rotation": [0, 90, 0], "components": [
        { "type": "CTrackBoat", "m_trackElementType": "boat", "m_laneType": 1, "m_speed": 0,
          "m_from": 0.3, "m_to": 0.6 }])");
    const Quat turn = boat.LocalRotation();
    // Placing it twice shows that the template's turn is not added again each time. The start at
    // 0.3 of 200 m is z = -60.
    for (int placement = 0; placement < 2; ++placement) {
        PlaceSetAgain();
        RunFor(2);
        EXPECT_LT(glm::distance(boat.Position(), Vec3(-16, -3.5f, -60)), 0.01f) << placement;
        // A quaternion and its negative are the same turn, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(boat.LocalRotation(), turn)), 0.9999f) << placement;
    }

    boat.Get<CTrackBoat>()->m_speed = 20;
    boat.Get<CTrackBoat>()->m_from = 1;
    boat.Get<CTrackBoat>()->m_to = 0.5f;
    // The boat has just been placed with speed zero, so the static flag is cleared by hand along
    // with the new speed; otherwise standing still could be put down to the flag.
    boat.Get<CTrackBoat>()->m_isStaticBoat = false;
    const Vec3 before = boat.Position();
    PlaceSetAgain();
    RunFor(2);
    EXPECT_EQ(boat.Position(), before) << "a start at the chunk's end places nothing and moves nothing";
}

TEST_F(Elements, ACrossingBoatWaitsForTheRiderAndNeedsAWall) {
    Object& boat = DefineSet("Boats", R"("position": [-10, 0, -100], "rotation": [0, -90, 0], "components": [
        { "type": "CCrossingBoat", "m_trackElementType": "crossingBoat", "m_speed": 10, "m_minDistToStartMove": 40 }])");
    // The rider is at 16 m, some 84 m from the boat and beyond the 40 at which it starts, so it
    // has not moved.
    RunFor(1);
    EXPECT_EQ(boat.Position().x, -10);
    // From 80 m the boat is about 23 m away, within its range. A steady 10 m/s for 3 s would take
    // it to x = -40, but it is expected at -26, 16 m from its start.
    RideTo(80);
    RunFor(3);
    EXPECT_NEAR(boat.Position().x, -26, 0.3f);

    // This shifts the boat from x = -10 to -40. The rider is still at 80 m, about 28 m away and
    // within range, so distance is not what holds the boat. It stays active and is set at the
    // height of -3.5.
    set->Owner().SetPosition({-30, 0, 0});  // beyond the right wall
    PlaceSetAgain();
    RunFor(1);
    EXPECT_TRUE(boat.IsActive());
    EXPECT_EQ(boat.Position(), Vec3(-40, -3.5f, -100));
}

TEST_F(Elements, ABoatFindsTheWaterOfTheCanalBelowItOnly) {
    // Tops at 2 m: a chunk's water, then an obstacle.
    Template::Define("Water", R"({ "position": [500, 1.5, 0], "layer": 8,
        "components": [{ "type": "BoxCollider", "size": [4, 1, 4] }] })")
        .Instantiate();
    Template::Define("Rock", R"({ "position": [600, 1.5, 0], "layer": 9,
        "components": [{ "type": "BoxCollider", "size": [4, 1, 4] }] })")
        .Instantiate();
    Object& boat = Template::Define("Boat", R"({ "components": [{ "type": "CTrackBoat" }] })").Instantiate();
    Frame();
    // Both boxes have their tops at 2, yet only the one on layer 8 counts, giving a level 1 above
    // it. Over the rock the answer is 1, the same as over nothing at all. The boat itself sits
    // below both tops.
    for (const auto& [x, level] : {std::pair{500.f, 3.f}, {600.f, 1.f}, {700.f, 1.f}}) {
        boat.SetPosition({x, -3.5f, 0});
        EXPECT_FLOAT_EQ(boat.Get<CTrackBoat>()->GetWaterLevel(), level) << x;
    }
}

TEST_F(Elements, AnExplosiveBoatHurtsOnceAndIsArmedAgainInItsNextPlace) {
    const Object& boat = DefineSet("Obstacles", R"("template": "Prefabs/Track/Obstacles/ExplosiveBoat",
        "position": [-21, -2.6, -100], "components": [{ "type": "CTrackElement" }])");
    const ControlSystem& state = ControlSystem::SharedInstance();
    RideTo(95);
    EXPECT_EQ(state.GetCurrentHealth(), 100);
    // The boat sits 0.5 below the rider: 4.508 away it holds, 4.498 away it goes off.
    RideTo(95.52f);
    EXPECT_EQ(state.GetCurrentHealth(), 100);
    RideTo(95.53f);
    EXPECT_EQ(state.GetCurrentHealth(), 90);
    // Closer still, at about 3 m, the boat does no second harm: one placement hurts once.
    RideTo(97);
    EXPECT_EQ(state.GetCurrentHealth(), 90);

    // The rider leaves first, or the boat would go off as soon as it was placed again.
    RideTo(50);
    PlaceSetAgain();
    Frame();
    // For 6 s the boat must stay active, so nothing left over from the first explosion may switch
    // it off in its new place.
    EXPECT_FALSE(RunUntil([&] { return !boat.IsActive(); }, 6));
    RideTo(97);
    EXPECT_EQ(state.GetCurrentHealth(), 80);
}

TEST_F(Elements, ABarrelIsTossedAsideAndIsBackNextTime) {
    const Object& barrel = DefineSet("Obstacles", R"("template": "Prefabs/Track/Obstacles/Barrel",
        "position": [-21, -2.6, -30], "components": [{ "type": "CTrackElement" }])")
                               .Child(0);
    // The barrel is 14 m ahead, so at 25 m/s it is met after a little over half a second. The
    // rider has to keep more than 20 of its speed, and the barrel has to end more than 5 m from
    // its holder.
    rider->Get<physics::Body>()->SetVelocity({0, 0, -25});
    RunFor(1.5);
    EXPECT_GT(rider->Get<physics::Body>()->Speed(), 20);
    EXPECT_GT(glm::length(barrel.LocalPosition()), 5);

    // The body is stopped before the rider is moved back, or it would drift on down the track and
    // meet the barrel again.
    rider->Get<physics::Body>()->Stop();
    RideTo(16);
    PlaceSetAgain();
    RunFor(1);
    EXPECT_TRUE(barrel.IsActive());
    EXPECT_LT(glm::length(barrel.LocalPosition()), 0.01f);
}

TEST_F(Elements, ABarrelMetAgainIsHitAgain) {
    Object& barrel = DefineSet("Obstacles", R"("template": "Prefabs/Track/Obstacles/Barrel",
        "position": [-21, -2.6, -30], "components": [{ "type": "CTrackElement" }])")
                         .Child(0);
    auto& body = *barrel.Get<physics::Body>();
    rider->Get<physics::Body>()->SetVelocity({0, 0, -25});
    ASSERT_TRUE(RunUntil([&] { return body.Speed() > 1; }, 2));
    RunFor(0.3);
    // Put back across the rider's way, it is run into a second time.
    body.Stop();
    // Without gravity the barrel hangs where it is put instead of sinking before the rider
    // arrives. At 25 m/s the 8 m take about a third of a second.
    body.SetUsesGravity(false);
    barrel.SetPosition(rider->Position() + Vec3{0, 0, -8});
    Frame();
    // The barrel must be at rest first, so that the speed seen next can only come from a new hit.
    ASSERT_LT(body.Speed(), 0.1f);
    EXPECT_TRUE(RunUntil([&] { return body.Speed() > 1; }, 1));
}

TEST_F(Elements, AFreeBoatFloatsInItsWaterAndAnswersTheThrottle) {
    // The pond lies 500 m to the side, clear of the track. Its box is 20 deep around y = -10, so
    // the surface is at y = 0. The boat starts at 0.5 and should float within 0.4 of that while
    // the held key drives it along +z.
    const Object& boat = Template::Define("Pond", R"({ "position": [500, 0, 0], "children": [
        { "position": [0, 0.5, 0], "components": [{ "type": "BoxCollider", "size": [3, 3, 6] }, { "type": "BoatController" }] },
        { "position": [0, -10, 0], "components": [
            { "type": "BoxCollider", "size": [200, 20, 200], "trigger": true }, { "type": "WaterSurface" }] }
    ] })")
                             .Instantiate()
                             .Child(0);
    input::feed::SetKey(input::Key::Up, true);
    RunFor(6);
    EXPECT_NEAR(boat.Position().y, 0.5f, 0.4f);
    EXPECT_GT(boat.Position().z, 10);
    EXPECT_GT(boat.Up().y, 0.9f);
}

TEST_F(Elements, StructuresRiseAheadOfTheRiderOnce) {
    auto& manager = Spawn<CStructureSetManager>();
    manager.LoadStructurePatternData();
    for (const int type : {1, 2, 3}) {
        manager.m_structurePrefabArray.push_back(Template::Define(
            fmt::format("House{}", type),
            fmt::format(R"({{ "tag": "House", "components": [{{ "type": "CStructure", "m_structureType": {} }}] }})",
                        type)));
    }
    // Fills the dictionaries by structure type from the prefabs. Reading a prefab's type must
    // leave no copy waiting in its pool, which the next check looks at.
    manager.InitializePool(manager.m_structurePrefabArray, manager.m_structureDict, 0, &manager.m_buildTypeDict);
    Frame();
    const Object* pool = Object::FindByName("ObjectPoolManager/House2 Pool");
    EXPECT_TRUE(!pool || pool->Get<ObjectPool>()->Count() == 0) << "no copy is kept for reading a template's type";

    CChunk& chunk = *track->GetChunkAtIndex(0);
    // The set is updated twice in the same place. The count of 6 holds after both, so the second
    // update builds nothing.
    manager.LoadStructureSet(chunk)->Update();
    chunk.structureSet()->Update();
    EXPECT_EQ(Object::AllWithTag("House").size(), 6) << "the first plot of each bank lies behind the rider";
    EXPECT_EQ(Object::FindByTag("House")->Position().y, 1);
    manager.RemoveStructureSet(chunk);
    EXPECT_FALSE(Object::FindByTag("House"));
}

// A plot is built when it lies more than 1 m ahead of the rider and at most 600 m from it, and only once.
TEST_F(Elements, AStructureWaitsUntilItsPlotIsAheadAndNearEnough) {
    auto& manager = Spawn<CStructureSetManager>();
    manager.m_structurePrefabArray.push_back(Template::Define(
        "Cottage", R"({ "tag": "House", "components": [{ "type": "CStructure", "m_structureType": 1 }] })"));
    manager.InitializePool(manager.m_structurePrefabArray, manager.m_structureDict, 0, &manager.m_buildTypeDict);
    const CChunk& chunk = *track->GetChunkAtIndex(0);
    const SaveTable pattern{{"Left", SaveList{SaveTable{{"StructType", "1"}, {"LaneNo", "0"}, {"PosIndex", "0"}}}}};
    CStructureSet plots(chunk, 0, pattern);
    const Vec3 plot = chunk.GetStructureMarker(0, 0, 0)->Position();
    const Vec3 ahead = rider->Forward();
    // The cases run in order on one set, so a structure built by an earlier one still counts: the
    // last two find the single house from the first 1.01 and add none.
    for (const auto& [lead, built] : std::initializer_list<std::pair<float, std::size_t>>{
             {-5, 0}, {0.99f, 0}, {600.5f, 0}, {1.01f, 1}, {1.01f, 1}, {300, 1}}) {
        // The rider is put so that the plot lies exactly this far ahead along its heading; a
        // negative lead puts the plot behind it.
        rider->SetPosition(plot - ahead * lead);
        plots.Update();
        EXPECT_EQ(Object::AllWithTag("House").size(), built) << lead;
    }
    EXPECT_EQ(Object::FindByTag("House")->Position().y, 1);
    EXPECT_EQ(Object::FindByTag("House")->Get<CStructure>()->m_lanePointIndex, 0);

    // The pattern follows the chunk's kind: the straight bends share the plain's patterns, the others have none.
    manager.LoadStructurePatternData();
    CChunk& bend = *track->GetChunkAtIndex(1);
    for (const auto& [type, hasSet] : {std::pair{eChunkType::eChunkType_StBendSingle, true},
                                       std::pair{eChunkType::eChunkType_StBendDoubleRev, false}}) {
        // Overwriting the kind of a chunk that is already laid tries other kinds without laying
        // them. The refused kind gives a null set and leaves the line in the log.
        bend.m_chunkType = type;
        EXPECT_EQ(manager.LoadStructureSet(bend) != nullptr, hasSet) << static_cast<int>(type);
    }
    EXPECT_TRUE(Logged("LoadStructureSet : -1"));
}

}  // namespace
}  // namespace wb::game

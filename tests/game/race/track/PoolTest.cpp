/*
 * Copies are taken from and returned to pools, and these tests pin down which copy comes back, in
 * what state and when. ObjectPoolManager keeps one pool per template, named after it, and serves
 * returned copies first in, first out. CTrackElementPoolManager finds its elements by name, and
 * KSObjectPool adds copies under an identifier. The manager object appears with the first pooled
 * copy or a call to Instance, so a test that needs it absent must do without both.
 */
#include "engine/core/Time.h"
#include "game/race/pools/CTrackElementPoolManager.h"
#include "game/race/pools/KSObjectPool.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::game {
namespace {

using Pools = test::HeadlessTest;

TEST_F(Pools, TheCopyThatWaitedLongestComesBackAtTheNewPose) {
    const Template thing = Template::Define("Thing", "{}");
    Object& first = ObjectPoolManager::CreatePooled(thing);
    Object& second = ObjectPoolManager::CreatePooled(thing);
    // This return is asked for first but takes effect after 2 s, so the second copy joins the
    // queue behind the first. At 1.9 s it is still active, and at 2.1 s both are waiting.
    ObjectPoolManager::DestroyPooled(&second, 2);
    ObjectPoolManager::DestroyPooled(&first);
    RunFor(1.9);
    EXPECT_TRUE(second.IsActive());
    RunFor(0.2);
    EXPECT_EQ(Object::FindByName("ObjectPoolManager/Thing Pool")->Get<ObjectPool>()->Count(), 2);

    EXPECT_EQ(&ObjectPoolManager::CreatePooled(thing, {1, 2, 3}), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Position(), Vec3(1, 2, 3));
}

// Copies come back in the order they were returned; a new copy starts as its template is, at the top of the scene;
// a delayed return counts game time.
TEST_F(Pools, CopiesQueueInTheOrderReturnedAndADelayedReturnWaitsInGameTime) {
    const Template sleeper = Template::Define("Sleeper", R"({"active": false})");
    Object& a = ObjectPoolManager::CreatePooled(sleeper);
    Object& b = ObjectPoolManager::CreatePooled(sleeper);
    // A new copy keeps the template's inactive state, whereas a copy taken out again is switched
    // on, as the check after the reuse shows.
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_NE(Object::FindByName("ObjectPoolManager/Sleeper Pool"), nullptr);
    ObjectPoolManager::DestroyPooled(&a);
    ObjectPoolManager::DestroyPooled(&b);
    EXPECT_EQ(&ObjectPoolManager::CreatePooled(sleeper), &a);
    EXPECT_EQ(&ObjectPoolManager::CreatePooled(sleeper), &b);
    EXPECT_TRUE(a.IsActive() && b.IsActive());

    // At a quarter of normal speed 2 s of game time take 8 s to pass: 7.9 s make 1.975 and 8.1 s
    // make 2.025. The scale is global, so it is set back at the end.
    Time::SetScale(0.25f);
    ObjectPoolManager::DestroyPooled(&a, 2);
    RunFor(7.9);
    EXPECT_TRUE(a.IsActive());
    RunFor(0.2);
    EXPECT_FALSE(a.IsActive());
    Time::SetScale(1);
}

TEST_F(Pools, AStrangerIsDestroyedButOnlyByAManagerThatExists) {
    const Handle<Object> stranger = Object::Create("Stranger");
    // With no manager in the scene the call neither destroys the object nor creates a manager.
    ObjectPoolManager::DestroyPooled(stranger);
    Frame();
    EXPECT_TRUE(stranger);
    EXPECT_EQ(Object::FindByName("ObjectPoolManager"), nullptr);

    ObjectPoolManager::Instance();
    ObjectPoolManager::DestroyPooled(stranger);
    Frame();
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(Logged("Destroying non-pooled object Stranger"));
}

TEST_F(Pools, ElementsAreHandedOutByNameOrIdentifier) {
    const Template buoy = Template::Define("Buoy", R"({"components": [{"type": "KSPoolableObject", "m_ID": 7}]})");
    Template::Define("Manager", R"({"components": [
        {"type": "CTrackElementPoolManager", "m_elementPrefabArray": ["Buoy"], "m_maxElementCopies": [2]}
    ]})")
        .Instantiate();
    EXPECT_TRUE(CTrackElementPoolManager::SharedInstance()->GetTrackElement("Buoy", {}, {}));
    EXPECT_FALSE(CTrackElementPoolManager::SharedInstance()->GetTrackElement("Whale", {}, {}));

    NamedTemplates uneven;
    // Three prefabs with two counts cannot be paired, so the whole list is refused and the map
    // stays empty.
    CTrackElementPoolManager::InitializePool({buoy, buoy, Template::Define("Raft", "{}")}, uneven, {2, 2});
    EXPECT_TRUE(Logged("CTrackElementPoolManager : inPrefabRefs.Length != inMaxElementCopies.Length"));
    EXPECT_TRUE(uneven.empty());

    auto& simple = Spawn<KSObjectPool>();
    // The first identifier equals the buoy's m_ID and the second does not, yet both calls add a
    // copy. The copies follow one another as siblings from place 1.
    EXPECT_EQ(simple.InstantiateObjectInPool(buoy, 7).SiblingIndex(), 1);
    EXPECT_EQ(simple.InstantiateObjectInPool(buoy, 8).SiblingIndex(), 2);
}

}  // namespace
}  // namespace wb::game

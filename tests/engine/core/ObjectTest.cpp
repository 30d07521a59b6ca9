/*
 * Tests the life of objects and components: the order of hooks, destruction at awkward moments,
 * lookup, poses, and state shared over a run. Probes write "name hook" lines to one static journal
 * and can run a function from any named hook, which lets a test interfere in the middle of a
 * frame. TakeJournal also empties the journal, so each check sees what happened since the one
 * before.
 */
#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "tests/engine/core/Probe.h"

namespace wb {

WB_REGISTER_COMPONENT(Probe);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Objects = test::HeadlessTest;

TEST_F(Objects, HooksRunInOrderThroughAComponentsLife) {
    Probe::journal.clear();
    Object& parent = Object::Create("parent");
    // Under an inactive parent the probe runs no hook, not even "created", until the parent is
    // activated.
    parent.SetActive(false);
    Probe& probe = Object::Create("a", &parent).Add<Probe>();
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a created", "a enabled"));
    Frame();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a start", "a foreground", "a step", "a frame", "a after"));

    probe.SetEnabled(false);
    Frame();
    GoToBackground();
    ReturnToForeground();
    // A disabled component gets no frame hooks but still hears of the background and the return
    // from it.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a disabled", "a background", "a foreground"));

    probe.SetEnabled(true);
    // With time standing still "step" is missing from the journal, while "frame" and "after" go
    // on.
    Time::SetScale(0);
    const Handle<Probe> handle = probe;
    // Destroy takes effect at the end of the frame. The handle stays valid until then, and the
    // probe still gets its last frame hooks.
    parent.Destroy();
    EXPECT_TRUE(handle);
    Frame();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a enabled", "a frame", "a after", "a disabled", "a destroyed"));
    EXPECT_FALSE(handle);
}

TEST_F(Objects, AComponentMayDestroyItselfItsParentOrItsSceneFromAnywhere) {
    using Ruin = std::function<void(Probe&)>;
    // The "now" variants destroy within the call, while the hook that made it is still running;
    // the others leave it for later.
    const std::map<std::string, Ruin> ruins{
        {"itself", [](Probe& probe) { probe.Destroy(); }},
        {"itself now", [](Probe& probe) { probe.DestroyNow(); }},
        {"its object now", [](Probe& probe) { probe.Owner().DestroyNow(); }},
        {"its parent", [](Probe& probe) { probe.Owner().Parent()->Destroy(); }},
        {"its parent now", [](Probe& probe) { probe.Owner().Parent()->DestroyNow(); }},
        {"its scene", [](Probe&) { Scenes::Load("Empty"); }},
    };
    Template::Define("Scenes/Empty", "{}");

    for (const auto& [what, ruin] : ruins) {
        // Six kinds of ruin from twelve moments make 72 combinations, each with fresh objects.
        for (const std::string from : {"created", "enabled", "start", "step", "frame", "after", "disabled", "destroyed",
                                       "routine", "call", "event", "callback"}) {
            SCOPED_TRACE(what + " from " + from);
            Object& parent = Object::Create("parent");
            // Kept inactive until the function is in place, as "created" and "enabled" would
            // otherwise run before it.
            parent.SetActive(false);
            const Handle<Probe> probe = Object::Create("a", &parent).Add<Probe>();
            Object::Create("sibling", &parent).Add<Probe>();
            probe->on[from] = [&, self = probe.Get()] { ruin(*self); };
            Event<std::string> event;
            event.Add(probe.Get(), &Probe::Note);
            const auto callback = Guard(probe.Get(), &Probe::Note);

            parent.SetActive(true);
            // Ruin from "created" or "enabled" may have destroyed the probe already.
            if (probe) {
                probe->CallLater("call", 0, [&] { probe->Note("call"); });
                // The routine holds a plain pointer, so it must be stopped with its component and
                // never resumed afterwards.
                probe->StartRoutine([self = probe.Get()]() -> Routine {
                    for (;;) {
                        co_await NextFrame();
                        self->Note("routine");
                    }
                });
            }
            Frames(2);
            event.Raise("event");
            callback("callback");
            // These two hooks don't come up in an ordinary frame, so they are provoked here.
            if (probe && from == "disabled") probe->SetEnabled(false);
            if (probe && from == "destroyed") probe->Owner().Destroy();
            Frames(2);

            EXPECT_FALSE(probe);
            // Exactly one, even when the probe destroys itself again from "destroyed".
            EXPECT_EQ(std::ranges::count(Probe::TakeJournal(), "a destroyed"), 1);
            // Both still refer to the dead probe and must skip it quietly.
            event.Raise("event");
            callback("callback");
            EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
            // Clears away what this pass left, such as the parent and sibling when the probe alone
            // was destroyed.
            Scenes::Load("Empty");
            Frame();
        }
    }
}

TEST_F(Objects, AnExceptionEndsOnlyItsOwnHook) {
    expectsExceptions = true;
    // Using an empty handle throws. The same probe still gets its "after" and the other one its
    // "frame".
    Spawn<Probe>("a").on["frame"] = [] { Handle<Object>()->SetActive(true); };
    Spawn<Probe>("b");
    Frame();
    EXPECT_TRUE(Logged("An empty wb::Handle<wb::Object> was used"));
    EXPECT_THAT(Probe::TakeJournal(), testing::IsSupersetOf({"b frame", "a after"}));
}

TEST_F(Objects, NamesAndTagsSeeActiveObjectsAndPathsSeeAll) {
    Object& hull = Object::Create("Hull", &Object::Create("Boat"));
    Object& seat = Object::Create("Seat", &hull);
    seat.SetTag("Soft");
    // Without a leading slash the path may begin at any depth.
    EXPECT_EQ(Object::FindByName("Hull/Seat"), &seat);
    EXPECT_EQ(Object::FindByName("/Boat/Hull/Seat"), &seat);
    EXPECT_EQ(Object::FindByName("/Hull/Seat"), nullptr) << "a leading slash starts at the top";
    EXPECT_EQ(Object::FindByTag("Soft"), &seat);

    hull.SetActive(false);
    // The seat itself is still switched on, but an inactive ancestor hides it from lookup by name
    // or tag.
    EXPECT_EQ(Object::FindByName("Seat"), nullptr);
    EXPECT_EQ(Object::FindByTag("Soft"), nullptr);
    EXPECT_EQ(hull.Find("../Hull/Seat"), &seat);

    // The seat is inside the hull, so this would close a circle. The call is refused and the path
    // stays as it was.
    hull.SetParent(&seat);
    EXPECT_EQ(seat.Path(), "Boat/Hull/Seat");
}

TEST_F(Objects, APositiveTurnIsToTheRightAndReparentingKeepsTheWorldPose) {
    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    parent.SetPose({10, 0, 0}, FromEuler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    // The child's (0, 0, 1) is doubled by the scale, turned to (2, 0, 0) and moved by 10 to 12.
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5f);

    Object& other = Object::Create("other");
    other.SetPose({1, 2, 3}, FromEuler(20, 30, 40));
    child.SetParent(&other);
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-5f);
    EXPECT_EQ(child.Scale(), Vec3(2));

    // Includes a pitch of 90 degrees, where yaw and roll turn about the same axis, and angles
    // above 180, which must come back unchanged rather than as negative ones.
    for (const Vec3& angles : {Vec3(20, 30, 40), Vec3(350, 200, 181), Vec3(90, 45, 0), Vec3(0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
    EXPECT_LT(Angle(LookRotation(other.Forward(), other.Up()), other.Rotation()), 0.01f);
}

/// Counts the moves that reach it, as a collider or a widget must hear them.
class MoveCounter : public Component {
public:
    int moves = 0;

private:
    void OnMoved() override { ++moves; }
};

TEST_F(Objects, AMoveReachesAComponentAddedOrEnabledAfterOthersStoppedListening) {
    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child", &parent);
    child.Add<Probe>();
    for (int step = 1; step <= 3; ++step) {
        parent.SetLocalPosition({0, 0, static_cast<float>(step)});
        EXPECT_EQ(child.Position().z, static_cast<float>(step));  // read, so that the next move reaches it
    }

    // Both counters arrive after three moves that the child went through with no counter on it.
    auto& added = child.Add<MoveCounter>();
    auto& enabledLater = child.Add<MoveCounter>();
    enabledLater.SetEnabled(false);
    parent.SetLocalPosition({0, 0, 4});
    EXPECT_EQ(added.moves, 1);
    EXPECT_EQ(enabledLater.moves, 0);

    EXPECT_EQ(child.Position().z, 4);
    enabledLater.SetEnabled(true);
    parent.SetLocalPosition({0, 0, 5});
    EXPECT_EQ(added.moves, 2);
    // The move missed while disabled isn't made up for.
    EXPECT_EQ(enabledLater.moves, 1);
}

TEST_F(Objects, SharedInstancesLastOneRun) {
    // Static, so both variables outlive the restart, and what they hold has to be reset by it.
    static RunLocal<int> counter;
    static Handle<Probe> instance;
    ++*counter;
    FindOrCreate(instance, "Shared").number = 7;
    Probe::journal.clear();

    Restart();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Shared quit", "Shared disabled", "Shared destroyed"));
    EXPECT_EQ(*counter, 0);
    // A new instance: the old one held 7.
    EXPECT_EQ(FindOrCreate(instance, "Shared").number, 0);
}

TEST_F(Objects, APreferenceSetOnTheWayToTheBackgroundIsOnDiskAtOnce) {
    // Set inside the hook and read from disk right after it, so saving must come after the hooks
    // have run.
    Spawn<Probe>().on["background"] = [] { storage::prefs::SetInt("parting", 1); };
    GoToBackground();
    EXPECT_THAT(storage::Read("preferences.json").value_or(""), testing::HasSubstr("parting"));
}

TEST_F(Objects, AnEventHoldsAHandlerOnceAndToleratesChangesWhileRaised) {
    Probe &a = Spawn<Probe>("a"), &b = Spawn<Probe>("b"), &c = Spawn<Probe>("c");
    Event<std::string> event;
    event.Add(&a, &Probe::Note);
    // Adding the same handler again has no effect: "a first" appears once below.
    event.Add(&a, &Probe::Note);
    event.Add(&b, &Probe::Note);
    // Runs while "first" is being raised. Handler b is removed before its turn and hears nothing;
    // c joins too late for this raise and hears "second".
    a.on["first"] = [&] {
        event.Remove(&b, &Probe::Note);
        event.Add(&c, &Probe::Note);
    };
    Probe::journal.clear();
    event.Raise("first");
    event.Raise("second");
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a first", "a second", "c second"));
}

}  // namespace
}  // namespace wb

/*
 * Checks when routines, delayed calls and posted work run relative to the loop's frames, and what
 * the random integer range includes. The tests start work on a probe, move time on with Frame,
 * Frames or RunFor, and compare the order of the marks left behind. Some marks go into the probe
 * journal, where they mix with the hooks of the same frame.
 */
#include <thread>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"

namespace wb {
namespace {

using testing::ElementsAre;

using Routines = test::HeadlessTest;

// The text is taken by value because a coroutine keeps its parameters in its frame, whereas a
// reference could dangle after the wait. The vector is only pointed to and must outlive the
// routine.
Routine Mark(std::vector<std::string>* marks, std::string mark, Wait wait) {
    co_await wait;
    marks->push_back(mark);
}

TEST_F(Routines, RunToTheFirstWaitAtOnceAndResumeAtTheirPointOfTheFrame) {
    Probe& probe = Spawn<Probe>("a");
    Frame();
    Probe::journal.clear();
    // The lambda itself is handed over: captures live in the closure, not in the coroutine's
    // frame, so the closure must last as long as the routine.
    probe.StartRoutine([&]() -> Routine {
        probe.Note("begun");
        co_await NextStep();
        probe.Note("stepped");
        co_await Mark(&Probe::journal, "nested", EndOfFrame());
        co_await NextFrame();
        probe.Note("resumed");
    });
    Frames(2);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a begun", "a step", "a stepped", "a frame", "a after", "nested",
                                                  "a step", "a frame", "a resumed", "a after"));
}

TEST_F(Routines, GameTimeWaitsFollowTheTimeScale) {
    Probe& probe = Spawn<Probe>();
    std::vector<std::string> marks;
    Time::SetScale(0.25f);
    probe.StartRoutine(Mark(&marks, "game", WaitSeconds(1)));
    probe.StartRoutine(Mark(&marks, "real", WaitUnscaled(1)));
    // At a scale of 0.25, 3.98 real seconds are 0.995 game seconds, so one more frame completes
    // the game wait.
    RunFor(3.98);
    EXPECT_THAT(marks, ElementsAre("real"));
    Frame();
    EXPECT_THAT(marks, ElementsAre("real", "game"));
}

TEST_F(Routines, DeactivationEndsRoutinesButNotDelayedCalls) {
    Probe& probe = Spawn<Probe>();
    std::vector<std::string> marks;
    probe.StartRoutine(Mark(&marks, "routine", WaitSeconds(1)));
    probe.CallLater("kept", 1, [&] { marks.push_back("kept"); });
    probe.CallLater("cancelled", 1, [&] { marks.push_back("cancelled"); });
    probe.CallRepeating("tick", 0.5f, 1, [&] { marks.push_back("tick"); });
    probe.CancelCall("cancelled");
    probe.Owner().SetActive(false);
    probe.StartRoutine(Mark(&marks, "started while inactive", NextFrame()));
    probe.Owner().SetActive(true);

    // Disabling the component, unlike deactivating its object, lets a routine start and finish.
    probe.SetEnabled(false);
    probe.StartRoutine(Mark(&marks, "disabled", WaitSeconds(1.2f)));
    probe.StartRoutine("named", Mark(&marks, "stopped", NextFrame()));
    probe.StopRoutine("named");
    RunFor(2);
    probe.Destroy();
    RunFor(2);
    // The marks fall at 0.5, 1, 1.2 and 1.5 seconds. The next tick would be due at 2.5, but the
    // probe is destroyed at 2.
    EXPECT_THAT(marks, ElementsAre("tick", "kept", "disabled", "tick"));
}

TEST_F(Routines, AnExceptionReachesTheAwaitingRoutineAndThenTheLog) {
    expectsExceptions = true;
    Probe& probe = Spawn<Probe>();
    probe.StartRoutine([]() -> Routine {
        // The predicate throws once the frame count reaches 2, and the exception surfaces at the
        // co_await, so the line after it is not reached.
        co_await WaitUntil([] { return Time::FrameCount() < 2 ? false : throw std::runtime_error("deep down"); });
        ADD_FAILURE();
    });
    Frames(2);
    EXPECT_TRUE(Logged("deep down"));
}

TEST_F(Routines, AStalledFrameDoesNotPileUpSteps) {
    Spawn<Probe>("a");
    frameSeconds = 60;
    Frame();
    EXPECT_EQ(std::ranges::count(Probe::TakeJournal(), "a step"), 16);
    EXPECT_EQ(Time::WallClock(), kWallClockStart + std::chrono::minutes(1));
}

TEST_F(Routines, APostFromAnotherThreadRunsOnTheLoop) {
    std::thread::id ranOn;
    // Joining first ensures that the post is queued before the frame runs.
    std::thread([&] { Loop::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Random, IntegerDrawsCoverTheRangeWithoutItsTop) {
    Random random(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 3));
    // The upper bound 3 stays out, and the empty range from 4 to 4 yields its lower bound.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Int(4, 4), 4);
}

}  // namespace
}  // namespace wb

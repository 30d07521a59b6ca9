/*
 * Drives an alert manager through showing, stacking, closing and reusing alerts, using a small
 * test alert whose template the fixture defines. Tests show alerts by type, reach the topmost one
 * through the fixture, and close it by a tap on its button or by a direct close call. One test
 * swaps in an animator that holds back its completion callback, so the manager stays in the middle
 * of an animation. The last test checks the table of alert names, ids and animation types by
 * itself.
 */
#include "game/shell/UserInterfaces/AlertSystem/AlertManager.h"
#include "tests/support/ui/UiTest.h"

namespace wb::game {
namespace {

using enum AlertPreDisplayAction;

struct SampleAlert : Alert {
    void Bind(ui::View& view) override {
        view.Button("yes").OnClick(this, [this] { CloseAlert(AlertCloseStatus::eAccepted); });
    }
    // The cast needs exactly a `const char*`: details passed as a `std::string` would throw
    // `std::bad_any_cast`.
    void SetDetails(const std::any& data) override {
        GetView().Label("text").SetText(std::any_cast<const char*>(data));
    }
    void OnAccept() override { whenAccepted(); }

    std::function<void()> whenAccepted = [] {};
};
WB_REGISTER_COMPONENT(SampleAlert);

struct MissingAlert : Alert {};

// Reports the start at once but keeps the completion, so an animation lasts until a test calls
// `finish`. Entry and exit share the one slot, and a later animation overwrites the callback of an
// earlier one.
struct SlowAnimator : IAlertAnimator {
    void PerformEntryAnimation(Alert&, std::uint32_t, Callback start, Callback complete) override {
        start();
        finish = std::move(complete);
    }
    void PerformExitAnimation(Alert& alert, std::uint32_t type, Callback start, Callback complete) override {
        PerformEntryAnimation(alert, type, std::move(start), std::move(complete));
    }

    Callback finish;
};

class Alerts : public test::UiTest {
protected:
    void SetUp() override {
        test::UiTest::SetUp();
        Template::Define("Alerts/SampleAlert", R"({"components": [{"type": "SampleAlert"}]})");
        holder = Object::Create("Holder");
        manager = Spawn<AlertManager>();
        manager->SetUpAlertManager(*holder);
    }

    SampleAlert& Top() { return dynamic_cast<SampleAlert&>(*manager->CurrentAlert()); }
    std::string TopText() { return Top().GetView().Label("text").Text(); }
    void Accept() { Top().CloseAlert(AlertCloseStatus::eAccepted); }

    Handle<Object> holder;
    Handle<AlertManager> manager;
};

TEST_F(Alerts, StackUpAndLeaveOneCopyForReuse) {
    manager->ShowAlert<SampleAlert>(eNone, "first");
    SampleAlert& first = Top();
    manager->ShowAlert<SampleAlert>(eNone, "second");
    EXPECT_FALSE(first.AlertCanvas().TakesInput());
    Accept();
    // `Accept()` closed "second"; this tap succeeds only if "first" got its input back.
    Tap("yes");
    Frame();
    EXPECT_EQ(manager->CurrentAlert(), nullptr);
    EXPECT_EQ(holder->ChildCount(), 1);

    manager->ShowAlert<SampleAlert>(eNone, "third");
    EXPECT_EQ(&Top(), &first);
    EXPECT_EQ(TextOf("text"), "third");
}

TEST_F(Alerts, ClosingAllPreviousAsksNoneOfThem) {
    for (int i = 0; i < 3; ++i) {
        manager->ShowAlert<SampleAlert>();
        // Fails the test if one of these three is asked, be it by the closing of all previous
        // alerts or by the later `Accept()`.
        Top().whenAccepted = [] { ADD_FAILURE(); };
    }
    manager->ShowAlert<SampleAlert>(eCloseAllPrevious, "last");
    Accept();
    EXPECT_EQ(manager->CurrentAlert(), nullptr);
}

TEST_F(Alerts, AnAlertShownByAnAnswerStays) {
    manager->ShowAlert<SampleAlert>(eNone, "question");
    // The new alert is shown while "question" is still closing, so that close must not take the
    // new one down.
    Top().whenAccepted = [this] { manager->ShowAlert<SampleAlert>(eNone, "thanks"); };
    Accept();
    EXPECT_EQ(TopText(), "thanks");
    EXPECT_TRUE(CanTap("yes"));
}

TEST_F(Alerts, WaitForTheAnimationUnderWay) {
    const auto animator = std::make_shared<SlowAnimator>();
    manager->SetUpAlertManager(*holder, animator);
    manager->ShowAlert<SampleAlert>(eNone, "first");
    manager->ShowAlert<SampleAlert>(eNone, "second");
    Frames(3);
    EXPECT_EQ(TopText(), "first");
    animator->finish();
    Frame();
    EXPECT_EQ(TopText(), "second");
}

TEST_F(Alerts, AnUnknownCloseStatusClosesAsNotSpecified) {
    manager->ShowAlert<SampleAlert>(eNone, "question");
    SampleAlert& alert = Top();
    alert.CloseAlert(static_cast<AlertCloseStatus>(5));
    EXPECT_EQ(alert.CloseStatus(), AlertCloseStatus::eNotSpecified);
    EXPECT_EQ(alert.State(), AlertState::eClosed);
    EXPECT_EQ(manager->CurrentAlert(), nullptr);
}

TEST_F(Alerts, OneWithoutATemplateIsLoggedAndDropped) {
    manager->ShowAlert<MissingAlert>();
    EXPECT_TRUE(Logged("Could not find Alert prefab"));
    EXPECT_EQ(manager->CurrentAlert(), nullptr);
}

TEST(AlertDatabase, TheFirstEntryOfANameOrAnIdCountsAndWhatItLacksReadsAsZero) {
    // A row is name, id, entry type and exit type. Id 4 reads 1 and 2 from the first row, not 3
    // and 5 from "Rate", and the second "Quit" is reached only through id 7.
    const AlertDataHolder database{{{"Quit", 4, 1, 2}, {"Rate", 4, 3, 5}, {"Quit", 7, 8, 9}}};
    EXPECT_EQ(database.GetAlertIDFromName("Quit"), 4);
    EXPECT_EQ(database.GetAlertIDFromName("Rate"), 4);
    EXPECT_EQ(database.GetAlertIDFromName("Gift"), 0);
    EXPECT_EQ(database.GetEntryAnimationType(4), 1);
    EXPECT_EQ(database.GetExitAnimationType(4), 2);
    EXPECT_EQ(database.GetEntryAnimationType(7), 8);
    EXPECT_EQ(database.GetExitAnimationType(0), 0);
    EXPECT_EQ(AlertDataHolder{}.GetEntryAnimationType(4), 0);
}

}  // namespace
}  // namespace wb::game

/*
 * Exercises the dialog manager with small dialogs that share one view and differ in class and
 * table entry, then the exit dialog and the winners strip by themselves. A shown dialog goes onto
 * a stack or, if its entry has a priority, waits in a queue that is served over later frames. This
 * is why tests run frames or short times between a request and its check. The fixture sets up the
 * canvases before the manager, and dialogs can be shown only while such canvases exist.
 */
#include "game/shell/UserInterfaces/CanvasReferenceHolder.h"
#include "game/shell/UserInterfaces/ExitDialog.h"
#include "game/shell/UserInterfaces/KSDialogManager.h"
#include "game/shell/UserInterfaces/WinnersStrip.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/ui/host/Texts.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::test {
namespace {

using namespace game;
using enum DialogPreDisplayAction;
using enum CloseDialogType;

class Question : public Dialog {
public:
    void OnDialogAboveClosed(const DialogInteractionData& inData) override { heard.push_back(inData); }
    // A request without data is noted as 0, so each update leaves an entry that can be counted.
    void UpdateDetails(const std::any& inData) override {
        given.push_back(inData.has_value() ? std::any_cast<int>(inData) : 0);
    }

    std::vector<DialogInteractionData> heard;
    std::vector<int> given;

private:
    // The classes below all borrow this view, which has the "yes" button that the tests tap.
    std::string ViewName() const override { return "ExitDialog"; }
};

// Each behaviour needs a class of its own, because the manager finds the template and the table
// entry by class name.
class Kept : public Question {};
class Punchy : public Question {};
class Urgent : public Question {};
class Idle : public Question {};
class Plain : public Question {};
WB_REGISTER_COMPONENT(Kept);
WB_REGISTER_COMPONENT(Plain);
WB_REGISTER_COMPONENT(Punchy);
WB_REGISTER_COMPONENT(Urgent);
WB_REGISTER_COMPONENT(Idle);

class SampleManager : public KSDialogManager {
    Template LoadDialogFromPath(const std::string& inClassName) override {
        // The string is pieced together around the class name, so "Kept" gives an object with one
        // component of type "Kept". It starts inactive, leaving it to the manager to show it.
        return Template::Define(inClassName, R"({"active": false, "components": [{"type": ")" + inClassName + "\"}]}");
    }

    std::optional<DialogDataHolder> LoadDialogDataFromPath() override {
        // Kept survives its close and is used again, while Plain is destroyed. Punchy has
        // animations both ways, so its changes take time. Urgent and Idle carry priorities and
        // therefore queue, the lower number coming first.
        return DialogDataHolder{{
            {.m_DialogScriptName = "Kept", .m_Id = 1, .m_DestroyOnClose = false},
            {.m_DialogScriptName = "Punchy", .m_Id = 2, .m_EntryAnimation = 1, .m_ExitAnimation = 1},
            {.m_DialogScriptName = "Urgent", .m_Id = 3, .m_Priority = 1},
            {.m_DialogScriptName = "Idle", .m_Id = 4, .m_Priority = 2},
            {.m_DialogScriptName = "Plain", .m_Id = 5},
        }};
    }
};

class Dialogs : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        holder = Template("Prefabs/Shell/CanvasHolder").Instantiate();
        dialogs = Spawn<SampleManager>();
    }

    std::string Current() const { return dialogs->CurrentDialog() ? dialogs->CurrentDialog()->DialogScriptName() : ""; }

    Handle<Object> holder;
    Handle<DialogManager> dialogs;
};

TEST_F(Dialogs, OnlyTheTopOneTakesInputAndItLeavesItsDataToTheOneBelow) {
    dialogs->ShowDialog<Kept>();
    Kept& kept = *dialogs->GetDialogFromDisplayStack<Kept>();
    EXPECT_TRUE(CanTap("Kept/yes"));

    dialogs->ShowDialog<Punchy>();
    const Handle<Dialog> punchy = dialogs->CurrentDialog();
    RunFor(0.2);
    // At 0.2 s the entry animation still blocks the new dialog; at 0.6 s in all it takes input.
    // The one below stays blocked throughout.
    EXPECT_FALSE(CanTap("Punchy/yes"));
    RunFor(0.4);
    EXPECT_TRUE(CanTap("Punchy/yes"));
    EXPECT_FALSE(CanTap("Kept/yes"));

    // The data has to be set before the close, since the close hands it to the dialog below
    // together with the id of the one that left, here 2.
    punchy->SetDataToPreviouDialogOnClose(7);
    punchy->OnBackButtonClicked();
    RunFor(0.2);
    EXPECT_FALSE(punchy);
    ASSERT_EQ(kept.heard.size(), 1u);
    EXPECT_EQ(kept.heard[0].DialogId(), 2u);
    EXPECT_EQ(std::any_cast<int>(kept.heard[0].Data()), 7);
    EXPECT_TRUE(CanTap("Kept/yes"));
}

TEST_F(Dialogs, ADialogThatLeavesTakesOnlyItselfAway) {
    dialogs->ShowDialog<Punchy>();
    RunFor(0.6);
    const Handle<Dialog> punchy = dialogs->CurrentDialog();
    punchy->OnCloseDialog(eCloseCurrentDialog);
    // Kept is shown while Punchy's exit animation still runs. When that ends, it must remove
    // Punchy and not whatever is on top by then.
    dialogs->ShowDialog<Kept>();
    RunFor(0.2);
    EXPECT_FALSE(punchy);
    EXPECT_EQ(Current(), "Kept");
    EXPECT_TRUE(CanTap("Kept/yes"));
}

TEST_F(Dialogs, APooledDialogIsReusedAndNeverStackedTwice) {
    dialogs->ShowDialog<Kept>();
    const Dialog* first = dialogs->CurrentDialog();
    dialogs->ShowDialog<Kept>();
    // Closes only the one dialog below. Had the second request stacked Kept twice, one entry would
    // still be found here.
    dialogs->ShowDialog<Punchy>({}, eClosePreviousDialog);
    EXPECT_FALSE(dialogs->GetDialogFromDisplayStack<Kept>());
    EXPECT_FALSE(IsShown("Kept"));

    dialogs->ShowDialog<Kept>({}, eCloseAllPreviousDialog);
    // Comparing with the old pointer is sound because Kept isn't destroyed on close.
    EXPECT_EQ(dialogs->CurrentDialog(), first);
    dialogs->CloseDialog(eCloseCurrentDialog);
    EXPECT_FALSE(dialogs->DialogDisplayInExecution());

    // One that is destroyed on close comes back as a fresh copy, even within the frame it closed in.
    dialogs->ShowDialog<Plain>(4);
    // Held by a handle, as this copy is destroyed; it is gone after the next frame, while the
    // fresh copy is already up and has seen only the 5.
    const Handle<Dialog> plain = dialogs->CurrentDialog();
    dialogs->CloseDialog(eCloseCurrentDialog);
    dialogs->ShowDialog<Plain>(5);
    Dialog* again = dialogs->CurrentDialog();
    ASSERT_TRUE(again);
    EXPECT_NE(again, plain.Get());
    EXPECT_THAT(static_cast<Plain*>(again)->given, testing::ElementsAre(5));
    Frames(1);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(CanTap("Plain/yes"));
}

// The covered dialog loses input before it is closed; the one that the close uncovers is told and gets input back.
TEST_F(Dialogs, ClosingThePreviousOneTellsTheOneBelowIt) {
    dialogs->ShowDialog<Kept>();
    Kept& kept = *dialogs->GetDialogFromDisplayStack<Kept>();
    dialogs->ShowDialog<Plain>();
    EXPECT_FALSE(kept.DialogCanvas().TakesInput());
    dialogs->ShowDialog<Punchy>({}, eClosePreviousDialog);

    EXPECT_FALSE(dialogs->GetDialogFromDisplayStack<Plain>());
    ASSERT_EQ(kept.heard.size(), 1u);
    // Id 5 is Plain, the dialog that was closed, and not Punchy, whose request caused the close.
    EXPECT_EQ(kept.heard[0].DialogId(), 5u);
    EXPECT_TRUE(kept.DialogCanvas().TakesInput());
    EXPECT_EQ(Current(), "Punchy");
    EXPECT_TRUE(dialogs->DialogDisplayInExecution());
}

TEST_F(Dialogs, QueuedDialogsWaitForAFreeScreenAndComeByPriority) {
    dialogs->ShowDialog<Kept>();
    dialogs->ShowDialog<Idle>();
    dialogs->ShowDialog<Urgent>();
    // Idle was asked for before Urgent but has priority 2 against 1, so it comes last. Each pass
    // closes what it found, and two frames let the next one in; the last pass closes with nothing
    // on show.
    for (const char* expected : {"Kept", "Urgent", "Idle", ""}) {
        Frames(2);
        EXPECT_EQ(Current(), expected);
        dialogs->CloseDialog(eCloseCurrentDialog);
    }
}

// A dialog keeps the data of its latest request: one queued twice shows the newer data, and no older one after it.
TEST_F(Dialogs, AQueuedDialogShowsWithItsLatestData) {
    dialogs->ShowDialog<Kept>(1);
    dialogs->ShowDialog<Idle>(2);
    // Replaces the waiting 2 instead of queueing a second Idle, so a single close empties the
    // screen.
    dialogs->ShowDialog<Idle>(3);
    dialogs->CloseDialog(eCloseCurrentDialog);
    Frames(2);
    ASSERT_EQ(Current(), "Idle");
    Idle& shown = static_cast<Idle&>(*dialogs->CurrentDialog());
    EXPECT_THAT(shown.given, testing::ElementsAre(3));
    dialogs->CloseDialog(eCloseCurrentDialog);
    Frames(2);
    EXPECT_EQ(Current(), "");
}

TEST_F(Dialogs, AQueuedDialogComesOverOneThatClosedAllOthersOnItsWay) {
    // With `eNone` Urgent holds the screen and Idle waits. With `eCloseAllPreviousDialog` Urgent
    // doesn't hold it, and Idle comes up within the three frames.
    for (const auto action : {eNone, eCloseAllPreviousDialog}) {
        dialogs->ShowDialog<Urgent>({}, action);
        dialogs->ShowDialog<Idle>();
        Frames(3);
        EXPECT_EQ(Current(), action == eNone ? "Urgent" : "Idle");
        dialogs->CloseDialog(eCloseAllDialogs);
        Frames(3);
        // The first close frees the screen, which lets an Idle still waiting come up during the
        // three frames; this second close removes it, so the next pass starts empty.
        dialogs->CloseDialog(eCloseAllDialogs);
        ASSERT_EQ(Current(), "");
    }
}

TEST_F(Dialogs, TheNextScenesCanvasesTakeOver) {
    dialogs->ShowDialog<Kept>();
    holder->DestroyNow();
    // The dialog on show goes with its canvases. The manager outlives them and must take up the
    // new ones for the next request.
    EXPECT_EQ(Current(), "");
    Template("Prefabs/Shell/CanvasHolder").Instantiate();
    dialogs->ShowDialog<Kept>();
    EXPECT_TRUE(CanTap("Kept/yes"));
}

// A scene that brings its own manager and camera while one already runs loses both; the running one stays in charge.
TEST_F(Dialogs, ASecondManagerGoesWithItsCamera) {
    const Handle<Object> scene = Template::Define("SceneWithDialogs", R"({"children": [
        {"name": "UICamera"},
        {"name": "Dialogs", "components": [{"type": "KSDialogManager", "mUICamera": "/UICamera"}]}]})")
                                     .Instantiate();
    // The removal shows after a frame. The camera is a separate child that the manager names by
    // path, so it would stay behind if the manager removed only its own object.
    Frames(1);
    EXPECT_EQ(scene->ChildCount(), 0);
    EXPECT_EQ(&KSDialogManager::SharedInstance(), dialogs.Get());
}

TEST_F(Dialogs, TheExitDialogTakesTheBackKeyForNo) {
    std::vector<bool> answers;
    auto& dialog = Spawn<ExitDialog>();
    // Each call replaces the callback of the one before: after eight of them the back key adds a
    // single `false`.
    for (int reason = 1; reason <= 8; ++reason)
        dialog.Initialize(reason, [&](bool leave) { answers.push_back(leave); });
    Back();
    EXPECT_FALSE(IsShown("ExitDialog"));
    dialog.Initialize(5, [&](bool leave) { answers.push_back(leave); });
    EXPECT_THAT(TextOf("description"), testing::HasSubstr("score"));
    Tap("yes");
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

// Each reason shows its own text; any other shows the text of the empty key. Without a callback a button only hides.
TEST_F(Dialogs, TheExitDialogExplainsEachReasonInThePlatformsWords) {
    const std::pair<int, const char*> reasons[] = {
        {0, ""},
        {1, "exit_dlg_otp_fail"},
        {2, "exit_dlg_mobile_fail"},
        {3, "exit_dlg_re_otp_fail"},
        {4, "exit_dlg_reg_fail"},
        {5, "exit_dlg_submit_score_fail"},
        {6, "exit_dlg_lb_fail"},
        {7, "exit_dlg_lb_load_more_fail"},
        {8, "exit_dlg_trn_end_lb_fail"},
        {9, ""},
        {-1, ""},
    };
    auto& dialog = Spawn<ExitDialog>();
    for (const auto& [reason, key] : reasons) {
        dialog.Initialize(reason, nullptr);
        EXPECT_EQ(TextOf("description"), platform::GetLocalizedString(key)) << "reason " << reason;
        // A lookup that gave back the key for a missing text would pass the comparison above, so
        // the text must also differ from its key.
        if (*key) {
            EXPECT_NE(TextOf("description"), key) << "reason " << reason;
        }
    }
    EXPECT_EQ(platform::GetLocalizedString(""), "");
    // The last reason in the table was -1, so the dialog still shows the empty text here.
    EXPECT_EQ(TextOf("description"), "");
    EXPECT_EQ(TextOf("yes"), "Yes");
    EXPECT_EQ(TextOf("no"), platform::GetLocalizedString("btn_no"));
    // The last `Initialize` passed no callback, so the tap must hide the dialog without calling
    // anything.
    Tap("no");
    EXPECT_FALSE(IsShown("ExitDialog"));
}

TEST_F(Dialogs, TheWinnersDotsAreFiveAtMostAndLightThePageModuloFive) {
    auto& strip = Spawn<WinnersStrip>();
    // Draws the five dots as text: `-` for hidden, `*` for lit and `o` for shown but unlit. Three
    // winners on the first page give "*oo--".
    const auto lit = [&] {
        std::string dots;
        for (const char* dot : {"dot1", "dot2", "dot3", "dot4", "dot5"})
            dots += !Find(dot).IsVisible() ? '-' : Find(dot).IsSelected() ? '*' : 'o';
        return dots;
    };
    std::vector<platform::ZorvaneWinnerInfo> winners(3);
    strip.UpdateWinnersInfo(winners);
    RunFor(0.1);
    EXPECT_EQ(lit(), "*oo--");

    winners.resize(7);
    strip.UpdateWinnersInfo(winners);
    RunFor(0.1);
    EXPECT_EQ(lit(), "*oooo");
    // With seven winners the pages outnumber the dots: page 4 lights the last dot, page 5 starts
    // over at the first and page 6 lights the second.
    for (const auto& [page, expected] : {std::pair(4, "oooo*"), {5, "*oooo"}, {6, "o*ooo"}}) {
        Find<ui::Pager>("winners").SetPage(page);
        RunFor(0.1);
        EXPECT_EQ(lit(), expected) << "page " << page;
    }
}

// The prize follows the page; the colours take turns with every page change, whatever page it is.
TEST_F(Dialogs, TheWinnersPrizeFollowsThePageAndTheirColoursTakeTurns) {
    auto& strip = Spawn<WinnersStrip>();
    std::vector<platform::ZorvaneWinnerInfo> winners(3);
    for (int i = 0; i < 3; ++i) winners[i].mPrize = fmt::format("Rs {}", 100 * (i + 1));
    strip.UpdateWinnersInfo(winners);
    RunFor(0.1);
    const Color first = Find("backing").GetColor();
    const Color firstTag = Find("tag").GetColor();
    const Color firstRibbon = Find("ribbon").GetColor();
    EXPECT_EQ(Find<ui::Label>("prize").Text(), "Rs 100");

    // Page 2 comes up on the first and third turn and has the second colours both times. If the
    // colours followed even and odd pages, it would look like page 0.
    const std::pair<int, const char*> turns[] = {{2, "Rs 300"}, {1, "Rs 200"}, {2, "Rs 300"}};
    for (int turn = 0; const auto& [page, prize] : turns) {
        Find<ui::Pager>("winners").SetPage(page);
        RunFor(0.1);
        EXPECT_EQ(Find<ui::Label>("prize").Text(), prize) << "page " << page;
        // True on turns 1 and 3. Turn 2 must bring back exactly the colours noted before the first
        // page change.
        const bool isSecond = ++turn % 2 == 1;
        EXPECT_EQ(Find("backing").GetColor() == first, !isSecond) << "turn " << turn;
        EXPECT_EQ(Find("tag").GetColor() == firstTag, !isSecond) << "turn " << turn;
        EXPECT_EQ(Find("ribbon").GetColor() == firstRibbon, !isSecond) << "turn " << turn;
    }
}

}  // namespace
}  // namespace wb::test

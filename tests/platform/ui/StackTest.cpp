#include "tests/platform/ui/RecordingScreens.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

class ScreenStack : public RecordingTest {
protected:
    static void Open(std::initializer_list<UserinterfaceType> types) {
        for (const UserinterfaceType type : types) Host().DisplayUI(type);
    }

    static bool IsDrawn(UserinterfaceType type) { return Screen(type).MainCanvas().IsEnabled(); }
};

TEST_F(ScreenStack, AFullScreenHidesThoseBelowAndClosingItHandsItsResultDown) {
    Open({eTasksUI, eMainMenu, eSimpleDialogUI, eOptionPopUp, eAddCashUI});
    EXPECT_EQ(Screen(eTasksUI).CanvasSortingOrder(), 301);
    EXPECT_EQ(Screen(eAddCashUI).CanvasSortingOrder(), 305);
    EXPECT_EQ(Screen(eAddCashUI).openedFrom, eOptionPopUp);
    EXPECT_FALSE(IsDrawn(eOptionPopUp) || IsDrawn(eMainMenu));

    Stack().OnClose(std::string("paid"));
    EXPECT_TRUE(IsDrawn(eOptionPopUp) && IsDrawn(eSimpleDialogUI) && IsDrawn(eMainMenu));
    EXPECT_FALSE(IsDrawn(eTasksUI));
    EXPECT_EQ(Screen(eOptionPopUp).closedAbove, eAddCashUI);
    EXPECT_EQ(Screen(eOptionPopUp).result.Or<std::string>(), "paid");

    Back();
    EXPECT_EQ(Top(), eSimpleDialogUI);
}

TEST_F(ScreenStack, AnOpenTypeGetsASecondInstanceAndTheOneClosedFirstIsReused) {
    Open({eTasksUI});
    const RecordingScreen* first = &Screen(eTasksUI);
    Open({eTasksUI});
    const RecordingScreen* second = &Screen(eTasksUI);
    EXPECT_NE(first, second);

    Stack().RemoveAllUI();
    Open({eTasksUI});
    EXPECT_EQ(&Screen(eTasksUI), second);
    EXPECT_EQ(second->openedFrom, eTasksUI);
    EXPECT_EQ(second->ID(), 2);
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eTasksUI), 3);
}

TEST_F(ScreenStack, ALateEntryAnimationHidesNothingOpenedAfterIt) {
    Open({eMainMenu, eTasksUI});
    Screen(eTasksUI).hasEntryAnimation = true;
    Stack().OnClose();

    Open({eTasksUI, eSimpleDialogUI});
    const DisplayComplete finishEntry = Screen(eTasksUI).finishEntry;
    finishEntry();
    EXPECT_TRUE(IsDrawn(eSimpleDialogUI));
    EXPECT_FALSE(IsDrawn(eMainMenu));

    Stack().OnClose();
    Stack().OnClose();
    finishEntry();
    EXPECT_TRUE(IsDrawn(eMainMenu));
}

TEST_F(ScreenStack, AScreenClosesOnlyItselfAndALateCallbackMissesItsNextOpening) {
    Open({eMainMenu, eTasksUI, eSimpleDialogUI});
    RecordingScreen& tasks = Screen(eTasksUI);
    auto lateReply = tasks.WhileShown([] { ADD_FAILURE(); });
    tasks.CloseWith(7);
    EXPECT_EQ(Top(), eSimpleDialogUI);

    Stack().OnClose();
    tasks.CloseWith(8);
    EXPECT_EQ(Top(), eMainMenu);
    EXPECT_EQ(Screen(eMainMenu).result.Or(0), 7);

    Open({eTasksUI});
    lateReply();
    EXPECT_EQ(Top(), eTasksUI);
}

TEST_F(ScreenStack, ANotifierGoesAboveTheScreensAndLeavesTheirTypeAlone) {
    Open({eMainMenu, eTasksUI});
    Stack().DisplayNotifierUI(UserinterfaceNotifierType::eChallengeNotifierUI);
    const auto& notifier = *Stack().Owner().Find("RecordingNotifier")->Get<SDKNotifierUserInterface>();
    EXPECT_EQ(notifier.CanvasSortingOrder(), 304);
    EXPECT_EQ(Stack().CurrentNotifierType(), UserinterfaceNotifierType::eChallengeNotifierUI);

    Stack().OnCloseNotifier();
    Stack().OnCloseNotifier();
    EXPECT_FALSE(notifier.IsInUse());
    EXPECT_EQ(Stack().CurrentNotifierType(), UserinterfaceNotifierType::eNone);
    EXPECT_EQ(Top(), eTasksUI);
}

TEST_F(ScreenStack, EveryCloseThatFindsOrLeavesTheStackEmptyAnnouncesIt) {
    struct : Tracked {
    } listener;
    int announced = 0;
    Stack().AllUIClosedEvent.Add(&listener, [&] { ++announced; });
    Open({eMainMenu, eTasksUI});
    Stack().OnClose();
    EXPECT_EQ(announced, 0);
    Stack().OnClose();
    Stack().OnClose();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Top(), eNone);

    Open({eMainMenu, eTasksUI});
    Stack().RemoveAllUI();
    EXPECT_EQ(Top(), eTasksUI) << "emptied without a word";
    EXPECT_EQ(announced, 2);
    Open({eMainMenu});
    EXPECT_EQ(Screen(eMainMenu).openedFrom, eTasksUI);
    Stack().RemoveAllUI();
    Stack().OnClose();
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(Top(), eNone);
}

TEST_F(ScreenStack, ATypeWithoutAScreenChangesNothing) {
    Open({eMainMenu, eTokenConversion});
    EXPECT_EQ(Top(), eMainMenu);
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eTokenConversion), 0);
    EXPECT_TRUE(Logged("There is no screen for eTokenConversion"));
}

}  // namespace
}  // namespace wb::platform

#include <algorithm>

#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/screens/social/chat/rooms/GroupChatScreen.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {

/// A tournament's room, which is open while the tournament runs.
class TournamentChatUI : public GroupChatScreen {
public:
    TournamentChatUI() : GroupChatScreen(UserinterfaceType::eTournamentChatUI, Presentation::ePopUp) {}

private:
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    Routine InitializeScroll();
    void OnClickInfo() override;
    bool CarriesPollSurplus() const override { return true; }
    bool AdminSendsByField() const override { return true; }
    void ShowRoomState();

    TournamentChatRoomData mUIData;
    // Its part of a second runs on from one state to the next; a long frame takes one second only.
    Countdown mNextState{Countdown::Carried{.mOneSecondAFrame = true}};
};

WB_REGISTER_COMPONENT(TournamentChatUI);

void TournamentChatUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mUIData = inData.Or<TournamentChatRoomData>();
    WatchBan();
    GetView().Item("locked").Hide();
    GetView().Item("ended").Hide();
    // Without a room the name line keeps what it showed.
    if (mUIData.RoomId().empty()) return;

    const BasicGameDetails* game = Host().GameDetail();
    GetView().Label("tournament").SetText((game ? game->GameName() + ": " : "") + mUIData.TournamentDetails().Name());
    ShowRoomState();
    Events().OnOpenChatUI(mUIData.RoomId(), mUIData.RoomType());
}

void TournamentChatUI::ShowRoomState() {
    const TournamentBasicDetails& tournament = mUIData.TournamentDetails();
    const DateTime now = SDK().CurrentTime();
    const DateTime start = LocalTime(tournament.StartTimeStamp());
    const DateTime end = start.AddSeconds(static_cast<double>(tournament.Duration()));
    // Past its end a room is over, even one whose start is still to come.
    const bool hasEnded = now >= end;
    const bool isLocked = !hasEnded && now < start;

    GetView().Item("locked").SetVisible(isLocked);
    GetView().Item("ended").SetVisible(hasEnded);
    if (isLocked || hasEnded) {
        CloseRoom();
    } else if (!Handler()) {
        // The first page is asked for at the end of the display's frame, or at once when the room opens while shown.
        OpenRoom(std::make_unique<ChatRoomMessageHandler>(ChatRoom{mUIData.RoomId(), mUIData.RoomType()}),
                 /*inAsksNow*/ false);
    }
    UpdateInput();
    if (!hasEnded)
        mNextState.Start(
            *this, std::max((isLocked ? start : end) - now, TimeSpan::FromSeconds(1)), [](TimeSpan) {},
            [this] {
                OnInitialize(UserinterfaceType::eTournamentDetailsUI, TournamentChatRoomData{mUIData});
                AskFirstPage();
            });
}

void TournamentChatUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    GroupChatScreen::OnDisplay(std::move(inDisplayCompleteCallback));
    StartRoutine(InitializeScroll());
}

// Only an open room has a first page to ask for.
Routine TournamentChatUI::InitializeScroll() {
    co_await EndOfFrame();
    AskFirstPage();
}

void TournamentChatUI::OnClickInfo() {
    PlayTap();
    ShowRules(SDK().MirvoSDKSettings().ChatRoomRules());
}

}  // namespace wb::platform

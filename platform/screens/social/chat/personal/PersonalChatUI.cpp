/*
 * Shows one conversation: the base screen's messages and composer, the battle-zone strip above
 * them, and a countdown that can take the place of the strip's games. A first opening runs from
 * `OnInitialize`, which sets the screen up with its room closed, through `OnDisplay` to
 * `FirstLoad`, which opens the room; later ones go through `Load`. The block state is drawn from
 * the thread's hint, the partner's profile and the first page's status, and decides whether the
 * composer shows. `OnOverlayUIClosed` drives the challenge flow from what the closed screens hand
 * back.
 */
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/social/PersonalChatClient.h"
#include "platform/client/features/social/PlayersClient.h"
#include "platform/screens/social/chat/messages/ChallengeCard.h"
#include "platform/screens/social/chat/messages/PersonalChatRoomMessageHandler.h"
#include "platform/screens/social/chat/personal/PersonalChatBattleZoneUI.h"
#include "platform/screens/social/chat/rooms/ChatComposer.h"
#include "platform/screens/social/chat/rooms/ChatScreen.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/ChallengePayloads.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {

using enum UserinterfaceType;

/// A conversation with one other player, under its battle zone.
class PersonalChatUI : public ChatScreen, public IChallengeCardHost {
public:
    PersonalChatUI() : ChatScreen(ePersonalChatUI) {}

    const ChatThreadInfo& ChatThreadData() const override { return mChatThreadData; }
    void ReInitialize(const ChatThreadInfo& inThread) override;
    void EnableLoading(bool inEnable) override { ChatScreen::EnableLoading(inEnable); }
    void SendChallengeMessage(const std::string& inChallengeTemplateID, const std::string& inChallengeRoomID,
                              const ChallengeDetails& inChallengeDetails, const std::string& inGameID) override;
    void Poll() override;
    bool isAlreadyMessaged(const std::string& inMessageId) const override;
    bool IsTimerRunning() const override { return mTimerUI && mTimerUI->TimerRunning(); }

private:
    // `eByPlayer` comes from the thread's hint or the partner's profile and offers the unblock
    // button; `eByPartner` comes from the first page's status and offers none.
    enum class Block { eNone, eByPlayer, eByPartner };

    void Bind(ui::View& view) override;
    void Reset() override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnResume() override;
    void OnBackButtonPressed() override;
    Handle<IChallengeCardHost> CardHost() override { return this; }
    void OnFirstPage(ServerStatusCode inStatus) override;
    bool MayPoll() const override;
    bool KeepsDrafts() const override { return true; }
    void OnShowKeyboard(bool isShow, int inHeight) override;

    // The cast holds because `OpenThread` opens the room with this kind of handler. A null handler
    // stays null through it, which the callers check.
    PersonalChatRoomMessageHandler* Messages() const { return static_cast<PersonalChatRoomMessageHandler*>(Handler()); }
    void Load(bool inChecksBlock, bool inTakesHint = false);
    void Prepare(bool inTakesHint);
    void OpenThread(bool inChecksBlock);
    Routine FirstLoad();
    void Reload();
    void ShowBlock(Block inBlock);
    void OnClickUnblock();
    void OnClickProfile() { OpenPartnerProfile(false); }
    /// From the battle zone's strip: the profile then offers no way into a chat of its own.
    void OnClickOpponentPic() { OpenPartnerProfile(true); }
    void OpenPartnerProfile(bool inAvoidInfiniteUI);
    void OnClickBackButton();

    void SendChatMessageNew() override;
    void Send(const ChatMessage& inMessage, std::function<void()> inAnswered);
    void OnSendAnswer(const SharedChatEntry& inEcho, RequestStatus inStatus, const ServerBasicData* inReply);

    void MakeTimer(ui::View& view);
    void InitializeBattleZone();
    void ShowBattleZone(bool inShow);
    void ShowOnlyBattleZonePanel();
    void StartCountdown(const ChallengeDetails& inDetails);
    void OpenAllGames();

    Handle<PersonalChatBattleZoneUI> mBattleZoneUI;
    Handle<Object> mTimerObject;
    IBattleZoneTimer* mTimerUI = nullptr;  // on that object; null in a program without the challenge screens
    ChatThreadInfo mChatThreadData;
    Block mBlock = Block::eNone;
    bool mDontUpdate = false;  // from the choice of a fee until the conversation is loaded again
};

WB_REGISTER_COMPONENT(PersonalChatUI);

void PersonalChatUI::Bind(ui::View& view) {
    ChatScreen::Bind(view);
    // Takes off what the base has bound for this object, or one tap would run both the base's way
    // back and the one that minds the countdown.
    view.Button("back").Clicked.RemoveAll(this);
    view.Button("back").OnClick(this, &PersonalChatUI::OnClickBackButton);
    view.Button("unblock").OnClick(this, &PersonalChatUI::OnClickUnblock);
    view.Button("profile").OnClick(this, &PersonalChatUI::OnClickProfile);
    view.Button("opponent").OnClick(this, &PersonalChatUI::OnClickOpponentPic);
    mBattleZoneUI = view.Attach<PersonalChatBattleZoneUI>("battleZone");
    MakeTimer(view);
}

void PersonalChatUI::Reset() {
    ChatScreen::Reset();
    mBattleZoneUI->Reset();
}

void PersonalChatUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mChatThreadData = inData.Or<ChatThreadInfo>();
    SDK().Challenges().GetChallengeCompleteHistoryDetails(1, 1, {});
    GetView().Label("title").SetText(ShownName(mChatThreadData.SenderName()));
    if (mTimerUI) {
        mTimerUI->OnInitialize();
        mTimerUI->ShowCancelPanel(false);
    }
    InitializeBattleZone();
    Prepare(false);
    // The room stays closed until `FirstLoad` opens it, so the last conversation's messages do not
    // show under the new name.
    CloseRoom();
}

void PersonalChatUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    ChatScreen::OnDisplay(std::move(inDisplayCompleteCallback));
    StartRoutine(FirstLoad());
}

// The games open first, and the conversation loads under them, at the end of the display's frame.
Routine PersonalChatUI::FirstLoad() {
    co_await EndOfFrame();
    // The screen may have been closed while this waited for the frame to end.
    if (!IsInUse()) co_return;
    // Comes before the room check, so the games open even for a thread without a room id.
    if (mChatThreadData.ShouldOpenMoreGamesUI()) OpenAllGames();
    if (mChatThreadData.RoomId().empty()) co_return;
    OpenThread(true);
    Events().OnOpenChatUI(mChatThreadData.RoomId(), ChatRoomType::ePersonalChatRoom);
}

void PersonalChatUI::ReInitialize(const ChatThreadInfo& inThread) {
    if (!IsInUse()) return;
    mChatThreadData = inThread;
    // An unknown blocker means asking the profile and ignoring the hint. A known one is taken as
    // the hint, and the profile is asked only if the player's own block was showing; that is read
    // here, before `Prepare` sets `mBlock` anew.
    const bool isUnknown = inThread.BlockerAccountID() == kCheckIfIBlocked;
    // Loading again must not forget a block that only the partner's profile has told of.
    Load(isUnknown || mBlock == Block::eByPlayer, /*inTakesHint*/ !isUnknown);
}

void PersonalChatUI::Reload() {
    // The mark stays in the thread, so a later `ReInitialize` with the same thread, as after a
    // challenge's result, asks the profile too.
    mChatThreadData.mBlockerAccountID = kCheckIfIBlocked;
    mChatThreadData.mShouldOpenMoreGamesPanel = false;
    // What the inbox alone tells of a conversation is not carried into the fresh copy.
    mChatThreadData.mPendingChallengeCount = 0;
    mChatThreadData.mLatestMessageSender.clear();
    Load(true);
}

// A first opening trusts no hint of a block: only the profile tells.
void PersonalChatUI::Load(bool inChecksBlock, bool inTakesHint) {
    Prepare(inTakesHint);
    mChatThreadData.RoomId().empty() ? CloseRoom() : OpenThread(inChecksBlock);
}

void PersonalChatUI::Prepare(bool inTakesHint) {
    // Ends the pause in polling that the choice of a fee began.
    mDontUpdate = false;
    // With the hint taken, a blocker id equal to the player's own account shows `eByPlayer`;
    // another id shows no block until a reply tells of one.
    ShowBlock(inTakesHint && mChatThreadData.BlockerAccountID() == SDK().AccountId() ? Block::eByPlayer : Block::eNone);
    Host().GetBalanceInfo();
}

void PersonalChatUI::OpenThread(bool inChecksBlock) {
    const ChatThreadInfo& thread = mChatThreadData;
    auto handler = std::make_unique<PersonalChatRoomMessageHandler>(
        ChatRoom{thread.RoomId(), ChatRoomType::ePersonalChatRoom, thread.SenderName()});
    // The partner's profile is asked for before the messages, and only while this conversation is shown.
    if (inChecksBlock) {
        const auto onProfile = [this](RequestStatus status, const FriendProfileInfoServerInfo* reply) {
            EnableLoading(false);
            // A failed reply, or one without details, leaves the block as it stands.
            if (IsOk(status, reply) && reply->Details() && reply->Details()->IsBlockedByYou()) {
                ShowBlock(Block::eByPlayer);
            }
        };
        EnableLoading(true);
        // The reply is tied to this handler, not to the screen. The pointer is still good after
        // the move below, since moving a `unique_ptr` leaves the object where it is.
        SDK().Players().GetFriendsProfileInfo(thread.SenderAccountId(), {handler.get(), onProfile});
    }
    OpenRoom(std::move(handler));
}

void PersonalChatUI::OnFirstPage(ServerStatusCode inStatus) {
    // The player's own block wins whichever answer comes first: this test keeps the page from
    // replacing it, and the profile's reply overwrites `eByPartner`. A status other than the two
    // below changes nothing.
    if (mBlock == Block::eByPlayer) return;
    if (inStatus == ServerStatusCode::eChatBlocked) ShowBlock(Block::eByPartner);
    if (inStatus == ServerStatusCode::eOk) ShowBlock(Block::eNone);
}

void PersonalChatUI::ShowBlock(Block inBlock) {
    mBlock = inBlock;
    const ui::View panel = GetView().Part("blocked");
    panel.Root().SetVisible(inBlock != Block::eNone);
    Composer().RootWidget().SetVisible(inBlock == Block::eNone);
    if (inBlock == Block::eNone) return;

    const bool isOwn = inBlock == Block::eByPlayer;
    panel.Label("header").SetText(
        FormatLocalized(isOwn ? "you_have_blocked" : "has_blocked_you", ShownName(mChatThreadData.SenderName())));
    panel.Label("description").SetText(GetLocalizedString(isOwn ? "you_have_blocked_desc" : "has_blocked_you_desc"));
    panel.Item("unblock").SetVisible(isOwn);
}

void PersonalChatUI::OnClickUnblock() {
    PlayTap();
    EnableLoading(true);
    SDK().Players().UnBlockPlayer(mChatThreadData.SenderAccountId(),
                                  WhileShown([this](RequestStatus status, const ServerBasicData* reply) {
                                      // Success loads the conversation again, which asks the
                                      // profile whether the block is gone; on failure the panel
                                      // stays and just the loading sign goes.
                                      IsOk(status, reply) ? Reload() : EnableLoading(false);
                                  }));
}

void PersonalChatUI::OpenPartnerProfile(bool inAvoidInfiniteUI) {
    PlayTap();
    Host().DisplayUI(eFriendsProfile, FriendsAccountDetails{mChatThreadData.SenderAccountId(), inAvoidInfiniteUI});
}

bool PersonalChatUI::MayPoll() const {
    // Holds polls back while the screen is covered, a countdown runs or a fee has been chosen.
    // `Poll` does not test this itself, and `OnOverlayUIClosed` calls it directly after a match.
    return Host().IsSDKUIVisible() && IsOnTop() && !IsTimerRunning() && !mDontUpdate;
}

void PersonalChatUI::Poll() {
    if (!Messages()) return;
    // Two separate requests: this one brings newer messages, the next refreshes open cards already
    // listed. Either is skipped while its own predecessor is unanswered.
    Messages()->GetMessagesAfterLastSavedMessage();
    Messages()->UpdateDynamicChatMessages();
}

bool PersonalChatUI::isAlreadyMessaged(const std::string& inMessageId) const {
    return Messages() && Messages()->isAlreadyMessaged(inMessageId);
}

void PersonalChatUI::OnResume() {
    if (mTimerUI && Host().IsSDKUIVisible()) mTimerUI->OnResume();
    // The settings are asked for again on the way back, and may have switched battles off.
    if (SDK().MirvoSDKSettings().ShouldDisableBattleZone()) ShowBattleZone(false);
    Composer().OnTextChange();
    Reload();
}

void PersonalChatUI::OnBackButtonPressed() {
    // Back first closes an open cancel panel, if the timer allows closing; otherwise it does what
    // the button on the screen does.
    if (!mTimerUI || !mTimerUI->CanClose() || !mTimerUI->CancelPanelActive()) return OnClickBackButton();
    PlayBack();
    mTimerUI->ShowCancelPanel(false);
}

void PersonalChatUI::OnClickBackButton() {
    // While the timer forbids closing, the tap has no effect.
    if (mTimerUI && !mTimerUI->CanClose()) return;
    if (!IsTimerRunning()) return ChatScreen::OnBackButtonPressed();
    PlayTap();
    // `mTimerUI` is set here, since `IsTimerRunning` is false without it. A running countdown is
    // not left at once: the player gets the cancel panel first.
    mTimerUI->ShowCancelPanel(true);
}

void PersonalChatUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    ChatScreen::OnOverlayUIClosed(fromUI, inData);
    // The branches below are tried in order, and for the fee and entry screens the payload
    // decides: challenge details start the countdown, a chat message opens the match, and a fee
    // screen that brings neither puts the games back.
    const bool isFees = fromUI == eBattleZoneNewFeesUI;
    const bool isEntry = isFees || fromUI == eEntryConfirmationChallengeUI;

    if (fromUI == eFriendsProfile) {
        // A block may have changed on the profile, so it is asked for again.
        Reload();
    } else if (fromUI == eChallengeMatchUI) {
        Poll();
    } else if (fromUI == eChallengeResultUI) {
        ReInitialize(mChatThreadData);
        // Asks for the mutual record again, which the result may have changed.
        InitializeBattleZone();
    } else if (const auto* details = inData.As<ChallengeDetails>();
               details && (isEntry || fromUI == eBattleZoneAllGamesUI)) {
        // Stops `MayPoll` until `Prepare` clears it on the next load.
        if (isFees) mDontUpdate = true;
        StartCountdown(*details);
    } else if (const auto* card = inData.As<ChatMessage>(); card && isEntry) {
        Host().DisplayUI(eChallengeMatchUI, ChallengeOfCard(*card, mChatThreadData));
    } else if (fromUI == eBattleZoneAllGamesUI && inData.Or<bool>()) {
        // Goes through the button's handler, so a countdown that is running still has its say.
        OnClickBackButton();
    } else if (isFees) {
        ShowOnlyBattleZonePanel();
    }
}

void PersonalChatUI::SendChatMessageNew() {
    const std::string text = TakeText(Composer());
    if (!text.empty()) Send({.mMessage = text, .mType = ChatMessageType::eTextMessage}, [] {});
}

void PersonalChatUI::SendChallengeMessage(const std::string& inChallengeTemplateID,
                                          const std::string& inChallengeRoomID,
                                          const ChallengeDetails& inChallengeDetails, const std::string& inGameID) {
    // Without an open room there is no list to show the card's echo in.
    if (!Handler()) return;
    const ChatMessage card{.mType = ChatMessageType::eSendChallenge,
                           .mGameId = inGameID,
                           .mChallengeTempateID = inChallengeTemplateID,
                           .mChallengeRoomID = inChallengeRoomID};
    // The details are copied into the callback because the answer comes after this call has
    // returned. The event is raised for a refused card as well, since `Send` calls back on
    // failures too, except for an expired session.
    Send(card, Guard(this, [this, inChallengeDetails, inChallengeRoomID, fromUI = mChatThreadData.FromUI()] {
             Events().OnBattleZoneAction(true, false, false, false, isAlreadyMessaged({}), inChallengeDetails,
                                         inChallengeRoomID, fromUI);
         }));
}

void PersonalChatUI::Send(const ChatMessage& inMessage, std::function<void()> inAnswered) {
    // A copy, because `mChatThreadData` may hold another conversation by the time of the answer,
    // and the event must name the one the message went to. The `[=]` below copies the message for
    // the same reason, though it is a reference here.
    const ChatThreadInfo thread = mChatThreadData;
    // The echo is made while this callback is built, before the request goes out, so the message
    // shows at once. The guard is the room's handler, because the echo belongs to that room's
    // list; the event further down is not bound to it.
    auto settle = Guard(Handler(), [this, echo = Echo(inMessage)](RequestStatus status, const ServerBasicData* reply) {
        OnSendAnswer(echo, status, reply);
    });
    SDK().PersonalChat().SendPersonalMessageForThread(
        thread.RoomId(), inMessage.Message(), ChatRoomType::ePersonalChatRoom, inMessage.MessageType(),
        thread.SenderAccountId(), thread.SenderProfilePicURL(), thread.SenderName(), thread.ProVersionUser(),
        inMessage.ChallengeTemplateID(), inMessage.ChallengeRoomID(),
        [=](RequestStatus status, const ServerBasicData* reply) mutable {
            // The client sends it again, with a new session.
            if (status == RequestStatus::eExpired) return;
            settle(status, reply);
            Events().OnSendChatMessage(thread.RoomId(), ChatRoomType::ePersonalChatRoom, inMessage.MessageType(),
                                       inMessage.Message(), thread.SenderAccountId(), thread.IsOnline());
            inAnswered();
        });
}

void PersonalChatUI::OnSendAnswer(const SharedChatEntry& inEcho, RequestStatus inStatus,
                                  const ServerBasicData* inReply) {
    if (!IsOk(inStatus, inReply)) {
        Withdraw(inEcho, Composer());
    } else if (inEcho->mMessage.MessageType() == ChatMessageType::eTextMessage) {
        // Polls at once, so the server's copy of the text can take the echo's place; if a poll is
        // already on its way this does nothing. A sent challenge card waits for a later poll.
        Handler()->GetMessagesAfterLastSavedMessage();
    }
}

// By name, because the panel belongs to the challenge screens.
void PersonalChatUI::MakeTimer(ui::View& view) {
    mTimerObject = Object::Create("BattleZoneTimerUI", &view.Item("timer").Owner());
    mTimerObject->SetActive(false);
    // The cast gives null when the component is not there or is no `IBattleZoneTimer`; uses of
    // `mTimerUI` have to check for that.
    mTimerUI = dynamic_cast<IBattleZoneTimer*>(mTimerObject->AddNamed("BattleZoneTimerUI"));
    if (mTimerUI) mTimerUI->UseOverlays(view.Item("timerOverlays"));
}

void PersonalChatUI::InitializeBattleZone() {
    mChatThreadData.RoomId().empty() ? mBattleZoneUI->Reset() : mBattleZoneUI->Initialize(this);
    ShowOnlyBattleZonePanel();
    // Has to come last: `Initialize` shows the strip whatever the settings say, and this hides it
    // again where battles are switched off.
    ShowBattleZone(true);
}

void PersonalChatUI::ShowBattleZone(bool inShow) {
    // The settings are read on each call and win over `inShow`; a thread without a room id gets no
    // strip either.
    const bool isOffered = !SDK().MirvoSDKSettings().ShouldDisableBattleZone() && !mChatThreadData.RoomId().empty();
    mBattleZoneUI->RootWidget().SetVisible(inShow && isOffered);
}

void PersonalChatUI::OnShowKeyboard(bool isShow, int inHeight) {
    ChatScreen::OnShowKeyboard(isShow, inHeight);
    // The strip makes way for the keyboard and comes back after it, if it is still offered.
    ShowBattleZone(!isShow);
}

void PersonalChatUI::ShowOnlyBattleZonePanel() {
    // Undoes `StartCountdown`, which also hands this method to the timer as the way back to the
    // games.
    mTimerObject->SetActive(false);
    GetView().Item("timer").Hide();
    mBattleZoneUI->ShowGamesPanel(true);
}

void PersonalChatUI::StartCountdown(const ChallengeDetails& inDetails) {
    // Returns before the games are hidden, so that without a timer no empty panel takes their
    // place.
    if (!mTimerUI) return;
    mBattleZoneUI->ShowGamesPanel(false);
    GetView().Item("timer").Show();
    mTimerObject->SetActive(true);
    mTimerUI->Initialize([] {}, inDetails.GameID(), inDetails, *this,
                         Guard(this, &PersonalChatUI::ShowOnlyBattleZonePanel));
}

void PersonalChatUI::OpenAllGames() {
    const ChatThreadInfo& thread = mChatThreadData;
    // No mutual record is at hand on this path, so the partner's count is given as 0 and the
    // player's own side is left empty.
    const ProfileDetails partner{thread.ProfilePicHash(), thread.SenderProfilePicURL(), 0, thread.SenderName(),
                                 thread.SenderAccountId()};
    Host().DisplayUI(eBattleZoneAllGamesUI, BattleZoneAllGamesUIData{{std::nullopt, partner}, this, thread});
}

}  // namespace wb::platform

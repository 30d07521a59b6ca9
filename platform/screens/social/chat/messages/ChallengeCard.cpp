/*
 * Draws a challenge inside a conversation and handles the player's answer to it. Render derives
 * the look, the buttons and the countdown from the message, then asks for the challenge's details;
 * these arrive through OnChallengeDetailsUpdate, which adds prize and entry price. The entry is
 * shared with the conversation, so a decline is recorded there and outlives the card's current
 * use. State puts that local decline above the message's own state, and the drawing code asks
 * State for it.
 */
#include "platform/screens/social/chat/messages/ChallengeCard.h"

#include "engine/text/Text.h"
#include "engine/ui/RichText.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/ChallengePayloads.h"

namespace wb::platform {
namespace {

using enum ChallengeState;

// The states without an outcome yet; only these can show the expiry line.
bool IsOpen(ChallengeState inState) {
    return inState == eNone || inState == eStarted || inState == eBothJoined;
}

ChallengeCard::Status StatusOf(ChallengeState inState, const ChatMessage& inMessage, bool inIsRefresh) {
    const bool isOwn = IsOwn(inMessage);
    const bool hasWon = inMessage.WinnerID() == SDK().AccountId();
    switch (inState) {
        case eNone:
        case eStarted: return {"bz_waiting", "waiting"};
        case eBothJoined: return {"bz_still_playing", "waiting"};
        case eWon:
            // A win without a winner's id is shown as a tie.
            if (inMessage.WinnerID().empty()) return {"bz_tie", "tie"};
            return {hasWon ? "bz_chlgs_won" : "bz_chlgs_lost", hasWon ? "won" : "lost"};
        case eTie: return {"bz_tie", "tie"};
        case eOverNoRefund: return {hasWon ? "bz_over_norefund" : "bz_opp_norefund", "closed"};
        case eCancelled: return {isOwn ? "bz_me_chlgs_cancel" : "bz_op_chlgs_cancel", "closed"};
        case eDeclined: return {isOwn ? "bz_me_chlgs_decline" : "bz_op_chlgs_decline", "closed"};
        case eTimeOut:
            if (isOwn) return {"bz_me_chlgs_timeout", "closed"};
            // A refresh of a card already on screen words the other player's timeout differently
            // from a first drawing.
            return {inIsRefresh ? "bz_opp_chlgs_timeout" : "bz_op_chlgs_timeout", "closed"};
        // Leaves the switch for the return below, which also catches any value not listed.
        case eRefund: break;
    }
    return {"bz_chlgs_exp", "closed"};
}

int SpriteOf(VirtualCurrency inCurrency) {
    // The result goes into a "<sprite=N>" tag, so the numbers must match the order of the pictures
    // used by the text. Currencies not named here get picture 0.
    switch (inCurrency) {
        case VirtualCurrency::eCoupons: return 1;
        case VirtualCurrency::eGoldTicket: return 2;
        case VirtualCurrency::eRallToken: return 3;
        default: return 0;
    }
}

}  // namespace

void ChallengeCard::Bind(ui::View& view) {
    mAccept = view.Button("accept").OnClick(this, &ChallengeCard::OnClickAcceptChallengeButton);
    view.Button("decline").OnClick(this, &ChallengeCard::OnClickDeclineChallenge);
    mExpiryText = view.Label("expiry");
    mPrizePoolText = view.Label("prize");
    mGameIcon.Bind(view.Image("gameIcon"), &view.Item("iconLoading"), RemotePicture::Waiting::eHidden);
    // Subscribed once for the life of the card, not per message; the handler sorts out by id which
    // details concern the message now shown.
    Host().OnChallengesStaticDetailUpdate.Add(this, &ChallengeCard::OnChallengeDetailsUpdate);
}

void ChallengeCard::Initialize(SharedChatEntry inEntry) {
    mEntry = std::move(inEntry);
    Render(false);
}

void ChallengeCard::RefreshMessage() {
    if (!Host().IsSDKUIVisible() || Stack().CurrentUserInterfaceType() != UserinterfaceType::ePersonalChatUI) return;
    // The test for an entry must come first, as a card that was never initialized has none to
    // read.
    if (!mEntry || mEntry->mLocallyDeclined || Message().MessageType() != ChatMessageType::eSendChallenge) return;
    // Once both have joined, or an outcome is known, the card is left as it was drawn.
    if (Message().ChallengeState() == eNone || Message().ChallengeState() == eStarted) RefreshData();
}

void ChallengeCard::RefreshData() {
    Render(true);
}

void ChallengeCard::Render(bool inIsRefresh) {
    // Details of an earlier message must not reach this one's price or report, so they are dropped
    // until the new answer comes.
    mChallengeDetails.reset();
    RootWidget().Set("own", IsOwn(Message()));
    GetView().Label("time").SetText(TimeOfMessage(Message().CreatedOnTimeStamp()));
    ShowChallengeCardLoading(Message().Loading());
    ShowGame();
    ShowExpiry();
    UpdateChallengeCardStatus(StatusOf(State(), Message(), inIsRefresh), !AwaitsAnswer());

    // Plain texts go in before the request, because its answer replaces them with the price and
    // the prize.
    mAccept->SetText(ui::EscapeRichText(GetLocalizedString("bz_accept")));
    mPrizePoolText->SetText(GetLocalizedString("prize_pool"));
    Host().GetChallengeDetails({Message().ChallengeTemplateID()});
}

// A card from a stored page waits under its overlay for the server's copy.
void ChallengeCard::ShowChallengeCardLoading(bool inShow) {
    GetView().Item("stale").SetVisible(inShow);
}

ChallengeState ChallengeCard::State() const {
    // A decline shows as soon as the player taps, while the message still carries its old state.
    return mEntry->mLocallyDeclined ? eDeclined : Message().ChallengeState();
}

TimeSpan ChallengeCard::RemainingTime() const {
    const int duration = SDK().MirvoSDKSettings().BattleZoneChallengeExpiryDuration();
    // For a challenge made at 12:00:00 with a duration of 300 seconds, 12:02:00 leaves three
    // minutes. After 12:05:00 the result is negative, which ShowExpiry treats as over.
    return LocalTime(Message().CreatedOnTimeStamp()).AddSeconds(duration) - SDK().CurrentTime();
}

bool ChallengeCard::AwaitsAnswer() const {
    // Only another player's untouched challenge can be answered; this decides between the buttons
    // and the status band.
    return !IsOwn(Message()) && State() == eNone;
}

void ChallengeCard::ShowGame() {
    const AdvanceGameDetails* game = Host().GetGameDetails(Message().GameID());
    // Formatted with an empty name, since the game's name has a label of its own.
    const std::string heading = FormatLocalized(IsOwn(Message()) ? "u_sent_chlng" : "opp_sent_chlng", "");
    GetView().Label("heading").SetText(game ? heading : "");
    GetView().Label("game").SetText(game ? text::ToUpper(game->GameName()) : "");
    // Without details of the game there is no link to load, and both texts stay empty.
    game ? mGameIcon.Load(game->GameIconLink(), game->GameIconHash()) : mGameIcon.Show();
}

// The line counts down while time is left and the outcome is open. On another player's open card it stays, empty,
// once the time is over.
void ChallengeCard::ShowExpiry() {
    const TimeSpan remaining = RemainingTime();
    const bool isCounting = IsOpen(State()) && remaining > TimeSpan();
    mExpiryText->SetVisible(isCounting || (IsOpen(State()) && !IsOwn(Message())));
    if (!isCounting) {
        // A countdown from an earlier drawing may still be running and would write into the
        // cleared line.
        mCountdown.Stop();
        return mExpiryText->SetText("");
    }

    const AdvanceGameDetails* game = Host().GetGameDetails(Message().GameID());
    // Whether the game is live is worked out now and captured as a value, so the countdown does
    // not hold on to the pointer to the details. A live game shows a fixed text in place of the
    // time left.
    const auto show = [this, isLive = game && game->SynchrounousGame()](TimeSpan left) {
        mExpiryText->SetText(isLive ? GetLocalizedString("bz_expires_soon")
                                    : GetLocalizedString("bz_expires_in") + " " + GetCustomFormatTime(left));
    };
    // When the time is up the whole conversation is set up again, not just this card.
    mCountdown.Start(*this, remaining, show,
                     [this] { mPersonalChatUI->ReInitialize(mPersonalChatUI->ChatThreadData()); });
    // It stands still while the conversation is not in front.
    mCountdown.OnlyWhile([] {
        return Host().IsSDKUIVisible() && Stack().CurrentUserInterfaceType() == UserinterfaceType::ePersonalChatUI;
    });
}

void ChallengeCard::UpdateChallengeCardStatus(Status inStatus, bool inHideButtons) {
    RootWidget().SetLook(inStatus.mLook);
    // Buttons and status band exclude each other, so exactly one of them is visible.
    GetView().Item("buttons").SetVisible(!inHideButtons);
    GetView().Item("statusBand").SetVisible(inHideButtons);
    GetView().Label("status").SetText(GetLocalizedString(inStatus.mKey));
}

void ChallengeCard::OnChallengeDetailsUpdate(const ChallengeDetails& inDetails) {
    // The event reaches cards of other challenges too; those ignore it.
    if (!mEntry || inDetails.ChallengeTemplateID() != Message().ChallengeTemplateID()) return;
    mChallengeDetails = inDetails;
    mPrizePoolText->SetText(fmt::format("{} : <sprite={}> {}", GetLocalizedString("prize_pool"),
                                        SpriteOf(inDetails.RewardType()), PlainAmount(inDetails.RewardCount())));

    const std::string accept = ui::EscapeRichText(GetLocalizedString("bz_accept"));
    // Tested before the currency, so an entry of 0 reads as free whatever it would be paid in.
    if (inDetails.EntryCount() == 0) {
        mAccept->SetText(accept + " " + ui::EscapeRichText(GetLocalizedString("bz_free")));
    } else if (inDetails.EntryType() == VirtualCurrency::eCash) {
        mAccept->SetText(accept + " ₹" + PlainAmount(inDetails.EntryCount()));
        // A cash challenge cannot be answered from here: the buttons give way to the band, even
        // though the message still awaits an answer.
        if (AwaitsAnswer()) UpdateChallengeCardStatus({"come_on_pro", "pro"}, true);
    } else if (inDetails.EntryType() == VirtualCurrency::eRallToken) {
        mAccept->SetText(accept + " <sprite=3>  " + PlainAmount(inDetails.EntryCount()));
    }
}

void ChallengeCard::OnClickAcceptChallengeButton() {
    PlayTap();
    // Checked before the report, so a refused tap is not counted as an acceptance.
    if (mPersonalChatUI->IsTimerRunning()) return ShowChatToast("bz_timer_running");
    ReportAnswer(true);
    const ChatThreadInfo& thread = mPersonalChatUI->ChatThreadData();
    Host().DisplayUI(UserinterfaceType::eChallengeMatchUI, ChallengeOfCard(Message(), thread));
}

void ChallengeCard::OnClickDeclineChallenge() {
    PlayTap();
    ReportAnswer(false);
    // Holds the shared entry and not the card, which may show another message or be gone when the
    // answer comes.
    const auto showDeclined = [entry = mEntry](bool isDeclined) {
        entry->mLocallyDeclined = isDeclined;
        entry->OnContentChanged.Raise();
    };
    // Shown ahead of the request, so the card changes without waiting for the server.
    showDeclined(true);
    Host().CancelChallenge(Message().ChallengeTemplateID(), Message().ChallengeRoomID(), true, false, Message().Id(),
                           mPersonalChatUI->ChatThreadData().RoomId(),
                           [showDeclined](RequestStatus status, const ServerBasicData* reply) {
                               // Only an answer that arrived and refused takes the decline back. A
                               // request that did not succeed leaves the card declined.
                               if (IsOk(status, reply) || status != RequestStatus::eSuccess) return;
                               showDeclined(false);
                               ShowChatToast("bz_decline_failed");
                           });
}

void ChallengeCard::ReportAnswer(bool inAccepted) {
    Events().OnBattleZoneAction(
        false, false, inAccepted, !inAccepted, mPersonalChatUI->isAlreadyMessaged(Message().Id()),
        mChallengeDetails.value_or(ChallengeDetails()), Message().ChallengeRoomID(), "chat_card");
}

ChallengeNotificationDetails ChallengeOfCard(const ChatMessage& inCard, const ChatThreadInfo& inThread) {
    return {.mChallengeTemplateID = inCard.ChallengeTemplateID(),
            .mChallengeRoomID = inCard.ChallengeRoomID(),
            .mGameID = inCard.GameID(),
            .mSenderAccountID = inThread.SenderAccountId(),
            .mChallengeType = ChallengeType::eBattleZone1v1,
            .mChatThreadInfo = std::make_shared<ChatThreadInfo>(inThread)};
}

}  // namespace wb::platform

/*
 * Fills a recycled list cell with a conversation, the clubbed row or a spinner. Initialize and
 * InitializeClubbed both go through Show, which sets what the two kinds share and keeps a copy of
 * the conversation; the tap handlers later work from that copy and from the flag that tells the
 * kinds apart. Previews are rich text, so names, games and messages are escaped before pictures
 * are put beside them.
 */
#include "platform/screens/social/chat/inbox/ChatThreadScrollItem.h"

#include "engine/text/Unicode.h"
#include "engine/ui/RichText.h"
#include "platform/client/core/ServerClock.h"
#include "platform/screens/social/chat/messages/ChatEntry.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {
namespace {

// The calendar's range: the years 1 to 9999.
constexpr std::int64_t kFirstUnixSecond = -62'135'596'800;
constexpr std::int64_t kLastUnixSecond = 253'402'300'799;

std::string TimeLabel(std::int64_t inUnixSeconds) {
    const DateTime now = SDK().CurrentTime();
    // A time outside the calendar is replaced by the current one, which then reads as a time of
    // today.
    const DateTime time =
        inUnixSeconds < kFirstUnixSecond || inUnixSeconds > kLastUnixSecond ? now : LocalTime(inUnixSeconds);
    // Counts calendar dates, not spans of 24 hours: a message of 23:50 reads "yesterday" at 00:10.
    // A time on a later date gives a negative count and falls to the plain date.
    switch ((now.Date() - time.Date()).Days()) {
        case 0: return time.ToString("hh:mm tt");
        case 1: return GetLocalizedString("yesterday");
        case 2: return GetLocalizedString("2_days_ago");
        default: return time.ToString("dd/MM/yy");
    }
}

// Rich text, in which only the pictures are ours: what players wrote shows as it is.
std::string PreviewOf(const ChatThreadInfo& inThread) {
    using ui::EscapeRichText;
    const bool isOwn = inThread.LatestMessageSender() == SDK().AccountId();
    const std::string partner = EscapeRichText(ShownName(inThread.SenderName()));
    const std::string game = EscapeRichText(GameNameOf(inThread.GameID()));
    switch (inThread.MessageType()) {
        case ChatMessageType::eTextMessage:
            // Escaping comes last, on the text that is really shown, so a typed tag appears as
            // characters and does not act as markup.
            return EscapeRichText(text::Displayable(inThread.Message(), /*keepsLineBreaks*/ true));
        case ChatMessageType::eChallengePlayed:
            return "<sprite=0> " + FormatLocalized("chlng_just_played", partner, game);
        case ChatMessageType::eSendChallenge:
            return "<sprite=0> " + FormatLocalized(isOwn ? "u_sent_chlng" : "opp_sent_chlng", game);
        case ChatMessageType::eLikeProfile:
            return "<sprite=2> " + FormatLocalized(isOwn ? "c_you_liked" : "c_liked_you", partner);
        // Any other kind of message leaves the preview empty, which also clears what the cell
        // showed before.
        default: return {};
    }
}

}  // namespace

void ChatThreadScrollItem::Bind(ui::View& view) {
    view.Button("thread").OnClick(this, &ChatThreadScrollItem::OnClickThread);
    view.Button("picture").OnClick(this, &ChatThreadScrollItem::OnClickProfilePic);
    mPicture.Bind(view.Image("photo"), &view.Item("photoLoading"), RemotePicture::Waiting::eHidden);
    mOnline.Bind(view.Item("online"));
}

void ChatThreadScrollItem::Initialize(const ChatThreadInfo& inThread) {
    // Runs first to switch the cell back from a spinner or a clubbed row.
    Show(inThread, false);
    GetView().Label("name").SetText(ShownName(inThread.SenderName()));
    GetView().Label("preview").SetText(PreviewOf(inThread));
    mPicture.Load(inThread.SenderProfilePicURL(), inThread.ProfilePicHash());
}

void ChatThreadScrollItem::InitializeClubbed(const ClubbedChatThreadInfo& inThreads) {
    Show(inThreads, true);
    GetView().Label("name").SetText(GetLocalizedString("stranger_chat_label"));
    GetView().Label("preview").SetText(GetLocalizedString("stranger_chat_msg"));
}

void ChatThreadScrollItem::ShowLoading() {
    GetView().Item("thread").Hide();
    GetView().Item("loadingRow").Show();
}

void ChatThreadScrollItem::Show(const ChatThreadInfo& inThread, bool inIsClubbed) {
    // Copied, because a tap comes long after this call. Of a clubbed row only the part common to
    // all conversations is kept.
    mThread = inThread;
    mIsClubbed = inIsClubbed;
    const ui::View view = GetView();
    view.Item("thread").Show();
    view.Item("loadingRow").Hide();
    // Cells are reused, so each mark is set both ways; one that was only ever shown would linger
    // from the previous conversation.
    view.Item("picture").SetVisible(!inIsClubbed);
    view.Item("strangers").SetVisible(inIsClubbed);
    view.Item("pro").SetVisible(inThread.ProVersionUser());
    view.Item("friend").SetVisible(Host().IsAFriend(inThread.SenderAccountId()));
    view.Item("pending").SetVisible(inThread.PendingChallengeCount() > 0);
    view.Item("unread").SetVisible(inThread.UnreadCount() > 0);
    view.Label("unread").SetText(std::to_string(inThread.UnreadCount()));
    view.Label("time").SetText(TimeLabel(inThread.CreatedOnTimeStamp()));
    mOnline.Follow(inThread.SenderAccountId());
}

void ChatThreadScrollItem::OnClickThread() {
    PlayTap();
    // Hidden at once, without waiting for the list to load again.
    GetView().Item("unread").Hide();
    if (mIsClubbed) return Host().DisplayUI(UserinterfaceType::eStrangerThreadUI);
    // The copy dates from when the row was filled, while the dot has followed the partner since;
    // the chat screen gets the newer state.
    mThread.SetIsOnline(mOnline.IsOnline());
    Host().DisplayUI(UserinterfaceType::ePersonalChatUI, mThread);
}

void ChatThreadScrollItem::OnClickProfilePic() {
    PlayTap();
    // The clubbed row stands for several players, so there is no single profile to open.
    if (mIsClubbed) return;
    Host().DisplayUI(UserinterfaceType::eFriendsProfile, FriendsAccountDetails{mThread.SenderAccountId()});
}

}  // namespace wb::platform

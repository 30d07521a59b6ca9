#include "platform/screens/social/chat/rooms/GroupChatScreen.h"

#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/screens/social/chat/rooms/ChatComposer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {
namespace {

TimeSpan BanDuration() {
    return TimeSpan::FromSeconds(static_cast<double>(SDK().MirvoSDKSettings().BanChatDurationInSeconds()));
}

}  // namespace

void GroupChatScreen::Bind(ui::View& view) {
    ChatScreen::Bind(view);
    view.Button("rules").OnClick(this, &GroupChatScreen::OnClickInfo);
    mAdminComposer = view.Attach<ChatComposer>("adminComposer");
    mAdminComposer->OnSend.Add(this, [this] { SendNewChatMessage(true); });
    mBanPanel = view.Item("ban");
    mBanPanelDuration = view.Label("ban/duration");
}

void GroupChatScreen::Reset() {
    ChatScreen::Reset();
    mAdminComposer->Reset();
}

void GroupChatScreen::ShowRules(const std::vector<std::string>& inKeys) {
    ListData rules{GetLocalizedString("chat_rules")};
    for (const std::string& key : inKeys) rules.mLocalizedList.push_back(GetLocalizedString(key));
    Host().DisplayUI(UserinterfaceType::eChatRulesUI, rules);
}

void GroupChatScreen::UpdateInput() {
    // An admin's own field stays under a chat ban.
    Composer().RootWidget().SetVisible(Handler() && !mBanPanel->IsVisible());
    mAdminComposer->RootWidget().SetVisible(Handler() && Host().PlayerProfile() && Host().PlayerProfile()->Admin());
}

void GroupChatScreen::SendNewChatMessage(bool inAsAdmin) {
    ChatComposer& composer = inAsAdmin ? *mAdminComposer : Composer();
    const bool byField = inAsAdmin && AdminSendsByField();
    const std::string text = TakeText(composer, /*taps*/ !byField);
    if (SendEmptiesBothFields()) (inAsAdmin ? Composer() : *mAdminComposer).SetText({});
    if (text.empty()) return;

    const ChatRoom room = Handler()->Room();
    ChatMessage message{.mMessage = text, .mType = ChatMessageType::eTextMessage};
    if (byField) {
        message.mTimeStamp =
            std::chrono::duration_cast<std::chrono::seconds>(Time::WallClock().time_since_epoch()).count();
        composer.RootWidget().SetInteractable(false);
    }
    const SharedChatEntry echo = Echo(std::move(message));
    auto settle = Guard(Handler(), [this, echo, &composer](bool isSent) {
        composer.RootWidget().SetInteractable(true);
        isSent ? Handler()->GetMessagesAfterLastSavedMessage() : Withdraw(echo, composer);
    });
    // Under a ban the client drops the message and never answers.
    if (!SDK().Queue().CanAllowThisServerRequest(ServerMessageType::eSetMessagesForTournament)) settle(false);
    SDK().Chat().SendChatMessage(room.mRoomId, text, room.mRoomType, ChatMessageType::eTextMessage, inAsAdmin,
                                 [settle, room, text](RequestStatus status, const ServerBasicData* reply) mutable {
                                     settle(IsOk(status, reply));
                                     Events().OnSendChatMessage(room.mRoomId, room.mRoomType,
                                                                ChatMessageType::eTextMessage, text, {}, false);
                                 });
}

void GroupChatScreen::WatchBan() {
    mAdminComposer->SetText({});
    mBanPanel->Hide();
    mBanPanelDuration->SetText({});
    mBanCountdown.Stop();
    Follow(Host().OnPlayerBanned, &GroupChatScreen::PlayerBan);
    Host().GetBalanceInfo();
    const WalletBalanceInfo& wallet = Host().UserWalletInfo();
    const DateTime start = LocalTime(text::ParseInt64(wallet.BanTimeStamp()).value_or(0));
    PlayerBan(wallet.BanType(), start + BanDuration() - SDK().CurrentTime());
}

// The client repeats the ban after every request.
void GroupChatScreen::PlayerBan(BanType inType, TimeSpan inRemaining) {
    using enum BanType;
    const bool isBanned = inType != eNone && inType != eChatBanProposed && inType != eGameBanProposed;
    mBanPanel->SetVisible(isBanned);
    UpdateInput();
    // No ban, or only a proposed one, leaves a running countdown be: it still ends by asking for the balance.
    if (!isBanned) return;
    mBanPanelDuration->SetVisible(inType == eTemporaryChatBan);
    if (inType != eTemporaryChatBan) mBanCountdown.Stop();

    const bool isPermanent = inType == ePermanentChatBan || inType == eWithdrawBan;
    // Single precision, a division at a time: past 2^24 seconds a second more may not make a day more.
    const float seconds = static_cast<float>(SDK().MirvoSDKSettings().BanChatDurationInSeconds());
    const auto days = static_cast<int>(std::ceil(seconds / 60.0f / 60.0f / 24.0f));
    GetView().Label("ban/header").SetText(GetLocalizedString("ban_chat_header"));
    GetView()
        .Label("ban/description")
        .SetText(FormatLocalized(isPermanent ? "perm_chat_ban_desc" : "temp_chat_ban_desc", days));
    // Reported each time the ban is told, as the client repeats it after its requests.
    OnBanShown();
    if (inType != eTemporaryChatBan) return;

    // Each telling brings its own remaining time; the label changes only at the next whole second.
    const auto isStarting = std::make_shared<bool>(true);
    const auto show = [this, isStarting](TimeSpan left) {
        if (*isStarting) return;
        mBanPanelDuration->SetText(GetLocalizedString("ban_lift_in") + ":\n" + GetCustomFormatTime(left));
    };
    // At least a second, or a ban that the server is slow to lift would have it asked on every frame.
    mBanCountdown.Start(*this, std::max(inRemaining, TimeSpan::FromSeconds(1)), show, [this] {
        mBanPanelDuration->SetText(GetLocalizedString("ban_lifted"));
        Host().GetBalanceInfo();
    });
    *isStarting = false;
}

}  // namespace wb::platform

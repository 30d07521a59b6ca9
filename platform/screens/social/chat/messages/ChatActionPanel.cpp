#include "platform/screens/social/chat/messages/ChatActionPanel.h"

#include <algorithm>

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/MenuPayloads.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {
namespace {

bool IsGlobal(const ChatRoom& inRoom) {
    return inRoom.mRoomId == "global";
}

}  // namespace

void OpenSenderProfile(const ChatRoom& inRoom, const ChatMessage& inMessage) {
    PlayTap();
    IsGlobal(inRoom) ? Events().OnTapViewProfileFromGlobalChat() : Events().OnTapProfilePicInTournamentChat();
    if (inMessage.SenderAccountId().empty() || IsOwn(inMessage)) return;
    if (inMessage.Official()) {
        Host().DisplayUI(UserinterfaceType::eOfficialsUI, OfficialUIData{inMessage.SenderName()});
    } else {
        Host().DisplayUI(UserinterfaceType::eFriendsProfile, FriendsAccountDetails{inMessage.SenderAccountId()});
    }
}

void ChatActionPanel::Bind(ui::View& view) {
    mViewProfile = view.Button("viewProfile").OnClick(this, &ChatActionPanel::OnClickProfilePic);
    mReport = view.Button("report").OnClick(this, &ChatActionPanel::OnClickReport);
    mDelete = view.Button("delete").OnClick(this, &ChatActionPanel::OnClickDelete);
}

void ChatActionPanel::Toggle(const ChatRoom& inRoom, const SharedChatEntry& inEntry, const ui::Widget& inBubble) {
    const ChatMessage& message = inEntry->mMessage;
    const bool isOwn = IsOwn(message);
    const bool canDelete = Host().PlayerProfile() && Host().PlayerProfile()->Admin() && inEntry->IsStored();
    const bool isSettled = inEntry->mDeleted || IsReported(message, inRoom);
    if (RootWidget().IsVisible() || isSettled || (isOwn && !canDelete)) return Hide();

    mRoom = inRoom;
    mEntry = inEntry;
    mViewProfile->SetVisible(!isOwn);
    mReport->SetVisible(!isOwn && !message.Official());
    mDelete->SetVisible(canDelete);
    RootWidget().Show();
    PlaceAt(inBubble);
}

// It rests in the middle of the list, and unfolds from the bubble towards there.
void ChatActionPanel::PlaceAt(const ui::Widget& inBubble) {
    ui::Widget& panel = RootWidget();
    const ui::Widget& area = *Owner().Parent()->Get<ui::Widget>();
    const ui::Rect areaRect = area.ScreenRect();
    const float unitsPerPixel = area.Size().y / areaRect.Size().y;
    const float bubbleY = (inBubble.ScreenRect().Center().y - areaRect.Center().y) * unitsPerPixel;
    const bool isFlipped = bubbleY > 0;
    (isFlipped ? mReport : mViewProfile)->Owner().SetSiblingIndex(0);

    const float distance = (inBubble.Size().y + panel.Size().y) / 2;
    const float limit = std::max(0.0f, (area.Size().y - panel.Size().y) / 2);
    panel.SetOffset({0, std::clamp(bubbleY + (isFlipped ? -distance : distance), -limit, limit)});
}

void ChatActionPanel::OnClickProfilePic() {
    Hide();
    OpenSenderProfile(mRoom, mEntry->mMessage);
}

void ChatActionPanel::OnClickReport() {
    PlayTap();
    IsGlobal(mRoom) ? Events().OnTapReportFromGlobalChat() : Events().OnTapReportFromPersonalChat();
    Hide();
    if (mRoom.mRoomId.empty() || mRoom.mRoomType == ChatRoomType::eNone) return;
    Host().ReportChatMessage(mRoom.mRoomId, false, mRoom.mRoomType, mEntry->mMessage.Id(),
                             [entry = mEntry](RequestStatus status, const ServerBasicData* reply) {
                                 if (IsOk(status, reply)) entry->OnContentChanged.Raise();
                             });
}

void ChatActionPanel::OnClickDelete() {
    const auto onAnswer = [this, entry = mEntry](RequestStatus status, const ServerBasicData* reply) {
        if (!IsOk(status, reply)) return;
        entry->mDeleted = true;
        entry->OnContentChanged.Raise();
        if (mEntry == entry) Hide();
    };
    Host().ReportChatMessage(mRoom.mRoomId, true, mRoom.mRoomType, mEntry->mMessage.Id(), {this, onAnswer});
}

}  // namespace wb::platform

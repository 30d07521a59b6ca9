#include "platform/screens/social/chat/messages/ChatActionPanel.h"

#include "engine/ui/Window.h"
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

void ChatActionPanel::Toggle(const ChatRoom& inRoom, const SharedChatEntry& inEntry, const ui::Widget& inRow) {
    const ChatMessage& message = inEntry->mMessage;
    const bool isOwn = IsOwn(message);
    const bool canDelete = Host().PlayerProfile() && Host().PlayerProfile()->Admin() && inEntry->IsStored();
    const bool isReported = IsReported(message, inRoom);
    // One's own message offers something only to an admin; tapping it otherwise leaves the menu as it is.
    if (isOwn && !canDelete) return;
    if (RootWidget().IsVisible() || isReported) return Hide();

    mRoom = inRoom;
    mEntry = inEntry;
    mViewProfile->SetVisible(!isOwn);
    mReport->SetVisible(!isOwn && !message.Official());
    mDelete->SetVisible(canDelete);
    const bool isFlipped = SetNegativeScaleForReportPanel(inRow);
    RootWidget().Show();
    PlaceAt(inRow, isFlipped);
}

// A row above the middle of the screen opens its panel mirrored, so that it unfolds downwards from the row; the
// buttons are mirrored back, and the report button goes first so that viewing the profile stays on top.
bool ChatActionPanel::SetNegativeScaleForReportPanel(const ui::Widget& inRow) {
    // The phone's screen is the column that stands in the middle of the window.
    const ui::Window& window = ui::Window::Current();
    const float screenBottom = (window.Size().y - window.ScreenSize().y) / 2;
    const int halfScreen = static_cast<int>(window.ScreenSize().y) / 2;
    const bool isFlipped = inRow.ScreenRect().Center().y - screenBottom > static_cast<float>(halfScreen);
    const Vec3 scale(1, isFlipped ? -1 : 1, 1);
    RootWidget().Owner().SetLocalScale(scale);
    for (const Handle<ui::Button>& button : {mViewProfile, mReport, mDelete}) button->Owner().SetLocalScale(scale);
    (isFlipped ? mReport : mViewProfile)->Owner().SetSiblingIndex(0);
    return isFlipped;
}

// The panel's foot stands at the row's height and it unfolds upwards, or downwards when mirrored.
void ChatActionPanel::PlaceAt(const ui::Widget& inRow, bool inIsFlipped) {
    ui::Widget& panel = RootWidget();
    const ui::Widget& area = *Owner().Parent()->Get<ui::Widget>();
    const ui::Rect areaRect = area.ScreenRect();
    const float unitsPerPixel = area.Size().y / areaRect.Size().y;
    const float rowY = (inRow.ScreenRect().Center().y - areaRect.Center().y) * unitsPerPixel;
    const float halfPanel = panel.Size().y / 2;
    panel.SetOffset({panel.Offset().x, rowY + (inIsFlipped ? -halfPanel : halfPanel)});
}

// The menu stays open under the profile.
void ChatActionPanel::OnClickProfilePic() {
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
    PlayTap();
    const auto onAnswer = [this, entry = mEntry](RequestStatus status, const ServerBasicData* reply) {
        if (!IsOk(status, reply)) return;
        entry->mDeleted = true;
        entry->OnContentChanged.Raise();
        Hide();
    };
    Host().ReportChatMessage(mRoom.mRoomId, true, mRoom.mRoomType, mEntry->mMessage.Id(), {this, onAnswer});
}

}  // namespace wb::platform

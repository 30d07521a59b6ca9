/*
 * Opens the shared room and keeps a strip with the newest announcement above it. OnInitialize
 * closes any earlier room and asks for the announcements; OnDisplay then starts a routine that
 * opens the room once the frame has ended. Each announcement answer replaces the stored list, from
 * which the strip's visibility, its text and the icon's animation are set again.
 */
#include "engine/ui/Tweens.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/screens/social/chat/rooms/ChatComposer.h"
#include "platform/screens/social/chat/rooms/GroupChatScreen.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

/// The room that all players share, under the newest announcement.
class GlobalChatUI : public GroupChatScreen {
public:
    GlobalChatUI() : GroupChatScreen(UserinterfaceType::eGlobalChatUI) {}

private:
    void Bind(ui::View& view) override;
    void Reset() override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    Routine OpenGlobalRoom();
    void OnResume() override {
        Composer().OnTextChange();
        GetAnnouncements();
    }
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    // The icon's tween loops forever, so it has to be stopped explicitly.
    void OnDisabled() override { ui::KillTweens(*mMicroPhoneIcon); }
    void OnClickInfo() override;
    void OnBanShown() override;
    bool SendEmptiesBothFields() const override { return true; }

    void GetAnnouncements() { SDK().Chat().GetAllAnnouncements(WhileShown(&GlobalChatUI::SetAnnouncement)); }
    void SetAnnouncement(RequestStatus inStatus, const AnnouncementServerInfo* inReply);
    void CheckForAnnounceAnimate();
    void OnClickAnnouncementButton();

    Handle<ui::Button> mAnnouncementStrip;
    Handle<ui::Widget> mMicroPhoneIcon;
    std::vector<AnnouncementInfo> mAnnouncementDetials;  // newest first
};

WB_REGISTER_COMPONENT(GlobalChatUI);

void GlobalChatUI::Bind(ui::View& view) {
    GroupChatScreen::Bind(view);
    mAnnouncementStrip = view.Button("announcement").OnClick(this, &GlobalChatUI::OnClickAnnouncementButton);
    mMicroPhoneIcon = view.Item("microphone");
}

void GlobalChatUI::Reset() {
    GroupChatScreen::Reset();
    GetView().Label("latest").SetText({});
    mAnnouncementStrip->Hide();
}

// The room itself opens at the end of the display's first frame, after the balance and the announcements are asked.
void GlobalChatUI::OnInitialize(UserinterfaceType, const Payload&) {
    WatchBan();
    CloseRoom();
    GetAnnouncements();
}

void GlobalChatUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    GroupChatScreen::OnDisplay(std::move(inDisplayCompleteCallback));
    StartRoutine(OpenGlobalRoom());
}

Routine GlobalChatUI::OpenGlobalRoom() {
    // Until the frame ends no room is open and Handler() is null, because OnInitialize has closed
    // the earlier one.
    co_await EndOfFrame();
    const ChatRoom room{SDK().MirvoSDKSettings().GlobalChatRoomId(), ChatRoomType::eGlobalChatRoom};
    OpenRoom(std::make_unique<ChatRoomMessageHandler>(room));
    UpdateInput();
    Events().OnOpenChatUI(room.mRoomId, room.mRoomType);
}

void GlobalChatUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    GroupChatScreen::OnOverlayUIClosed(fromUI, inData);
    // Asking again runs the unread test once more, so the icon stops swinging if the newest
    // announcement now counts as read.
    if (fromUI == UserinterfaceType::eAnnouncementUI) GetAnnouncements();
}

void GlobalChatUI::OnClickInfo() {
    PlayTap();
    Events().OnTapGlobalChatRoomRules();
    ShowRules(SDK().MirvoSDKSettings().GlobalChatRoomRules());
}

void GlobalChatUI::OnBanShown() {
    Events().OnTapChatBan();
    Events().OnUIImpressionChatBan();
}

void GlobalChatUI::SetAnnouncement(RequestStatus inStatus, const AnnouncementServerInfo* inReply) {
    // A failed answer gives an empty list, which hides the strip and stops the animation instead
    // of keeping older announcements.
    mAnnouncementDetials = IsOk(inStatus, inReply) ? inReply->Announcements() : std::vector<AnnouncementInfo>();
    mAnnouncementStrip->SetVisible(!mAnnouncementDetials.empty());
    mAnnouncementStrip->Set("several", mAnnouncementDetials.size() > 1);
    if (!mAnnouncementDetials.empty()) GetView().Label("latest").SetText(mAnnouncementDetials.front().Message());
    CheckForAnnounceAnimate();
}

void GlobalChatUI::CheckForAnnounceAnimate() {
    // Captures the icon's handle by value, because the tween calls this after the function has
    // returned. Swing 0 is the resting look; 0.5 gives scale 1.2, a turn of -10 and a colour
    // halfway from white to black.
    const auto pose = [icon = mMicroPhoneIcon](float swing) {
        icon->SetScale(1 + 0.4f * swing);
        icon->Owner().SetLocalEuler(Vec3(0, 0, -20 * swing));
        icon->SetColor(Lerp(HexToColor("FFFFFF"), HexToColor("000000"), swing));
    };
    // Runs on every answer, so the earlier loop is ended first; otherwise two would drive the same
    // icon. The resting pose follows, since a stopped tween can leave the icon mid-swing.
    ui::KillTweens(*mMicroPhoneIcon);
    pose(0);
    // The empty test must come first, as front() is undefined on an empty vector. Only the newest
    // announcement decides whether the icon swings.
    if (mAnnouncementDetials.empty() || !SDK().Chat().IsUnReadAnnouncement(mAnnouncementDetials.front().TimeStamp()))
        return;
    tween::Value(mMicroPhoneIcon->Owner(), 0, 1, 0.4f, pose)
        .With(tween::Ease::Linear)
        .Loops(tween::kForever, tween::Looping::BackAndForth);
}

void GlobalChatUI::OnClickAnnouncementButton() {
    if (mAnnouncementDetials.empty()) return;
    PlayTap();
    Stack().DisplayUI(UserinterfaceType::eAnnouncementUI, mAnnouncementDetials);
}

}  // namespace wb::platform

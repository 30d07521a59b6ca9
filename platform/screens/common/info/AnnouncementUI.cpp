#include "platform/screens/common/info/AnnouncementUI.h"

#include "engine/text/Text.h"
#include "engine/ui/RichText.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

// The seconds of 0001-01-01 and of the end of 9999, in UTC: the times that a date can hold.
constexpr std::int64_t kFirstSecond = -62'135'596'800;
constexpr std::int64_t kLastSecond = 253'402'300'799;

/// Its day; a time stamp that is no number, or no time that a date can hold, counts as now.
DateTime DayOf(const AnnouncementInfo& inAnnouncement) {
    const auto seconds = text::ParseInt64(inAnnouncement.TimeStamp());
    const bool isTime = seconds && *seconds >= kFirstSecond && *seconds <= kLastSecond;
    return (isTime ? LocalTime(*seconds) : DeviceTime()).Date();
}

std::string HeadingFor(DateTime inDay) {
    switch ((SDK().CurrentTime().Date() - inDay).Days()) {
        case 0: return GetLocalizedString("today");
        case 1: return GetLocalizedString("yesterday");
        case 2: return GetLocalizedString("2_days_ago");
        default: return inDay.ToString("dd/MM/yy");
    }
}

}  // namespace

WB_REGISTER_COMPONENT(AnnouncementUI);

void AnnouncementSubElement::SetTitle(const AnnouncementInfo& inInfo) {
    GetView().Label("headline").SetText(inInfo.Title());
    GetView().Label("message").SetText("<color=#000000><size=55>•</size></color><indent=7%>" +
                                       ui::EscapeRichText(inInfo.Message()) + "</indent>");
    GetView().Label("timeStamp").SetText(inInfo.TimeStamp());
}

void AnnouncementUI::Bind(ui::View& view) {
    mList = view.ScrollView("list");
    mTimeItemList = ui::Rows<AnnouncementTimeItem>(*mList, view.Template("day"));
    mElements = ui::Rows<AnnouncementSubElement>(*mList, view.Template("announcement"));
    view.Button("ok").OnClick(this, &AnnouncementUI::OnClickBackButton);
    view.Button("back").OnClick(this, &AnnouncementUI::OnBackButtonPressed);  // the back key on screen
}

void AnnouncementUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    DisplayAnnouncement(inData.Or<std::vector<AnnouncementInfo>>());
    mList->ScrollToTop();
}

void AnnouncementUI::DisplayAnnouncement(const std::vector<AnnouncementInfo>& inAnnouncements) {
    mTimeItemList.HideAll();
    mElements.HideAll();
    DateTime headedDay;
    for (const AnnouncementInfo& announcement : inAnnouncements) {
        const DateTime day = DayOf(announcement);
        if (std::exchange(headedDay, day) != day) mTimeItemList.Next().Initialize(HeadingFor(day));
        mElements.Next().SetTitle(announcement);
        if (&announcement == &inAnnouncements.front()) SDK().Chat().SetAnnouncementTimeStamp(announcement.TimeStamp());
    }
}

void AnnouncementUI::OnResume() {
    SDK().Chat().GetAllAnnouncements(WhileShown(&AnnouncementUI::OnRefreshed));
}

// The rows are filled again where the player has scrolled to.
void AnnouncementUI::OnRefreshed(RequestStatus inStatus, const AnnouncementServerInfo* inReply) {
    // A reply without a list closes the screen as a failed one does.
    IsOk(inStatus, inReply) && inReply->mAnnouncements ? DisplayAnnouncement(*inReply->mAnnouncements)
                                                       : OnClickBackButton();
}

void AnnouncementUI::OnBackButtonPressed() {
    PlayBack();
    OnClickBackButton();
}

void AnnouncementUI::OnClickBackButton() {
    PlayTap();
    CloseWith();
}

}  // namespace wb::platform

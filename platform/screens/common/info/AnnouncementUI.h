/*
 * Declares the announcement list and the two kinds of row it is built from. The payload fills the
 * list at opening, and OnResume requests a fresh one that is drawn through the same
 * DisplayAnnouncement. The order is the one received; nothing is sorted here.
 */
#pragma once

#include "engine/ui/Rows.h"
#include "platform/client/core/request/ServerBasicData.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

struct AnnouncementInfo;
struct AnnouncementServerInfo;

class AnnouncementTimeItem : public ui::Controller {
public:
    void Initialize(const std::string& inText) { GetView().Label(".").SetText(inText); }
};

class AnnouncementSubElement : public ui::Controller {
public:
    void SetTitle(const AnnouncementInfo& inInfo);
};

/// The platform's announcements, newest first, under a heading for each day. It takes a vector of `AnnouncementInfo`.
class AnnouncementUI : public SDKUserInterface {
public:
    AnnouncementUI() : SDKUserInterface(UserinterfaceType::eAnnouncementUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete) override {}
    void OnResume() override;
    void OnBackButtonPressed() override;
    void OnRefreshed(RequestStatus inStatus, const AnnouncementServerInfo* inReply);
    void DisplayAnnouncement(const std::vector<AnnouncementInfo>& inAnnouncements);
    void OnClickBackButton();

    Handle<ui::ScrollView> mList;
    // Headings and announcements are separate sets of rows in one list, so the order in which rows
    // are taken from the two sets matters.
    ui::Rows<AnnouncementTimeItem> mTimeItemList;
    ui::Rows<AnnouncementSubElement> mElements;
};

}  // namespace wb::platform

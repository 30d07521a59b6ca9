#pragma once

#include "engine/ui/View.h"
#include "platform/screens/social/chat/messages/ChatEntry.h"

namespace wb::platform {

/// Opens the sender's profile, or the page about officials.
void OpenSenderProfile(const ChatRoom& inRoom, const ChatMessage& inMessage);

/// The small menu of a tapped message: view profile, report and, for an admin, delete.
class ChatActionPanel : public ui::Controller {
public:
    /// Opens at the height of `inRow` when there is anything to offer; closes when it is open.
    void Toggle(const ChatRoom& inRoom, const SharedChatEntry& inEntry, const ui::Widget& inRow);
    void Hide() { RootWidget().Hide(); }

private:
    void Bind(ui::View& view) override;
    /// Returns whether it is mirrored.
    bool SetNegativeScaleForReportPanel(const ui::Widget& inRow);
    void PlaceAt(const ui::Widget& inRow, bool inIsFlipped);
    void OnClickProfilePic();
    void OnClickReport();
    void OnClickDelete();

    Handle<ui::Button> mViewProfile;
    Handle<ui::Button> mReport;
    Handle<ui::Button> mDelete;
    ChatRoom mRoom;
    SharedChatEntry mEntry;
};

}  // namespace wb::platform

#pragma once

#include "engine/ui/View.h"
#include "platform/screens/social/chat/messages/ChatEntry.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

class ChallengeCard;
class ChatActionPanel;
class IChallengeCardHost;

/// A text in its bubble, with the sender's picture and name where a room has many.
class ChatMessageSubElement : public ui::Controller {
public:
    explicit ChatMessageSubElement(ChatActionPanel& inReportPanel);

    void Initialize(const ChatRowContent& inContent);

private:
    void Bind(ui::View& view) override;
    void ShowSender(const ChatRowContent& inContent);
    void ShowText();
    void PopIn();
    void OnClickMainItem();
    void OnClickProfilePic();

    Handle<ChatActionPanel> mReportPanel;
    Handle<ui::Button> mBG;
    Handle<ui::Label> mNewMsgText;
    Handle<ui::Label> mTimeText;
    Handle<ui::Label> mNameText;
    Handle<ui::Widget> mProBadge;
    RemotePicture mProfilePic;
    ChatRoom mRoom;
    SharedChatEntry mEntry;
};

/// A cell of a chat's list: a date header, and the view that fits the message.
class ChatMessageElementUI : public ui::Controller {
public:
    /// Without a host, challenge cards are not shown.
    ChatMessageElementUI(ChatActionPanel& inReportPanel, Handle<IChallengeCardHost> inCardHost);

    void Initialize(ChatRowContent inContent);

private:
    void Bind(ui::View& view) override;
    void RefreshData();
    /// Only a challenge card whose outcome is open shows what the server has told of it.
    void RefreshMessage();
    void ShowLine(const ChatMessage& inMessage);

    Handle<ChatActionPanel> mReportPanel;
    Handle<IChallengeCardHost> mCardHost;
    Handle<ui::Label> mTimeStampText;
    Handle<ChatMessageSubElement> mBubble;
    Handle<ui::Label> mLine;
    Handle<ui::Widget> mCardSlot;
    Handle<ChallengeCard> mCard;  // made when first needed
    Handle<ui::Widget> mLoadingPic;
    ChatRowContent mContent;
};

}  // namespace wb::platform

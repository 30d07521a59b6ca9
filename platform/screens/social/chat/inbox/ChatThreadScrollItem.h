#pragma once

#include "engine/ui/View.h"
#include "platform/client/features/social/PersonalChatRecords.h"
#include "platform/ui/widgets/OnlineDot.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

/// A row of the inbox: one conversation, all those with strangers, or a spinner.
class ChatThreadScrollItem : public ui::Controller {
public:
    void Initialize(const ChatThreadInfo& inThread);
    void InitializeClubbed(const ClubbedChatThreadInfo& inThreads);
    void ShowLoading();

private:
    void Bind(ui::View& view) override;
    void Show(const ChatThreadInfo& inThread, bool inIsClubbed);
    void OnClickThread();
    void OnClickProfilePic();

    RemotePicture mPicture;
    OnlineDot mOnline;
    ChatThreadInfo mThread;
    bool mIsClubbed = false;
};

}  // namespace wb::platform

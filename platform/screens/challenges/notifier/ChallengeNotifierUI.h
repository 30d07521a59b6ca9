/*
 * Declares the notifier that the UI stack knows as eChallengeNotifierUI and that keeps one
 * notification's details beside the widgets presenting them. Server answers enter through
 * callbacks taking a status and a reply pointer, and button presses through the OnClick handlers.
 */
#pragma once

#include "platform/client/features/challenges/ChallengeReplies.h"
#include "platform/ui/payloads/ChallengePayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

// A forward declaration is enough because the type is only taken by pointer here; code that reads
// its fields needs the full definition.
struct FriendProfileInfoServerInfo;

/// The banner that slides in over the platform when another player sends a challenge.
class ChallengeNotifierUI : public SDKNotifierUserInterface {
public:
    UserinterfaceNotifierType UIType() const override { return UserinterfaceNotifierType::eChallengeNotifierUI; }
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnHide() override;

    void OnChallengeDetailsUpdate(const ChallengeDetails& inDetails);
    // The reply pointer belongs with its status: ChallengeResultUI checks the same pair with IsOk
    // before it reads the reply.
    void OnChallengeResult(RequestStatus inStatus, const ChallengeSubmitScoreResponse* inReply);
    void OnSenderProfile(RequestStatus inStatus, const FriendProfileInfoServerInfo* inReply);
    void ShowChallenger(const ChallengePlayer& inSender);
    void DownloadPlayerProfilePic(const std::string& inPicURL, const std::string& inPicHash);
    void SlideIn();
    void ScheduleClose();

    void OnClickJoinChallenge();
    void OnClickCancel();
    void OnClickClose();
    void OnClickPlaySFX();

    /// False for a second press.
    bool TakeAction();

    Handle<ui::Widget> mMainPanel;
    Handle<ui::Label> mNameText, mGameName, mDeclineLabel;
    RemotePicture mProfilePic;
    ChallengeNotificationDetails mNotifData;
    bool mIsActionClicked = false;
};

}  // namespace wb::platform

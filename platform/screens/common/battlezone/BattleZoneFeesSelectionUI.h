#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Rows.h"
#include "platform/screens/common/battlezone/BattleZoneFeesItem.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

struct ChallengeDetailsServerResponse;

/// The fee choice as a panel inside a screen. Its screens keep it hidden, yet fill it: each `Initialize` asks the
/// server for the fees again.
class BattleZoneFeesSelectionUI : public ui::Controller {
public:
    using Cancelled = std::function<void()>;
    using Started = std::function<void(const std::string& inGameId)>;

    /// Shows the panel and asks for the fees; a screen that keeps it hidden hides it again.
    void Initialize(const std::string& inGameId, Cancelled inCancelButtonCallBack, Started inStartCallBack = {});
    void Reset();
    void DownloadIconPic(const std::string& inPicHash, const std::string& inPicURL, const std::string& inGameName);
    /// Nothing is left to unregister.
    void UnRegisterEvent() {}

    /// Of the last answer.
    const std::vector<ChallengeDetails>& ChallengeDetials() const { return mChallengeDetials; }

private:
    void Bind(ui::View& view) override;
    void OnChallenges(RequestStatus inStatus, const ChallengeDetailsServerResponse* inReply);
    void SetChallengeSelectedValue(int index, const ChallengeDetails& inDetails);
    void OnClickStart();
    void OnClickCancel();
    void EnableLoading(bool enable);

    ui::Rows<BattleZoneFeesItem> mFeesList;
    RemotePicture mGameImage;
    Handle<ui::Widget> mLoadingPanel;
    bool mIsActive = false;
    Cancelled mCancelButtonCallBack;
    Started mStartCallBack;
    std::string mGameID;
    std::string mChallengeId;  // of the chosen fee
    std::vector<ChallengeDetails> mChallengeDetials;
};

}  // namespace wb::platform

#pragma once

#include "engine/ui/View.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/ui/widgets/OnlineDot.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

class IPhotonChallenge;

/// One player's card in a challenge. Attach it to an item with "photo", "photoLoading", "border", "name", "pro",
/// "scoreLabel" and "score", and if wanted "question", "crown", "status", "online" and "background".
class ChallengerDetails : public ui::Controller {
public:
    explicit ChallengerDetails(bool inIsMe) : mIsMe(inIsMe) {}

    /// For the match screen; null while the opponent is being sought.
    void Initialize(const ChallengerDetailsServerResponse* inDetails);

    /// For the result screen; the row is null while nobody has that seat, and so is the history after a race.
    /// An opponent's card follows the score in `photonChallenge`'s room for as long as the two share it.
    void InitializeResult(const ChallengeSubmitScoreLeaderboardResponse* inElement,
                          const ChallengeInfo& inChallengeInfo, const ChallengeHistory* inHistory,
                          IPhotonChallenge* photonChallenge);

    /// For a row of the history; null when nobody took that seat.
    void InitializeHistory(const ChallengerDetailsServerResponse* inDetails, bool challengeOver,
                           const ChallengeHistoryCustomDetails& inHistoryDetails);

    void SetQuestionMark(bool set);

    /// An empty one is the silhouette.
    void SetPicture(const ui::Picture& inPicture) { mPic.Show(inPicture); }
    void ShowCrown(bool show, bool animate);
    void SetBorderColor(Color inColor, bool fadeTo);
    void SetNameColor(Color inColor) { mName->SetColor(inColor); }
    void SetBGColor(Color inColor);

private:
    void Bind(ui::View& view) override;
    void OnFrame() override;

    /// False when there is none to follow.
    bool ShowLiveScore();
    void ShowProgress(const ChallengePlayer& inPlayer, const ChallengeDetails& inChallenge,
                      const ChallengeHistory* inHistory);

    /// The picture, name and badge, without crown or question mark.
    void ShowPlayer(const ChallengePlayer* inPlayer);
    void ShowScore(std::string_view inScore);
    void HideScore();
    void ShowStatus(std::string_view inText, Color inColor);
    void SetStatusText(std::string_view inText);
    /// Moves the name into one of its two places, when the card has them.
    void PlaceName(Handle<ui::Widget>& inPlace);

    bool mIsMe;
    IPhotonChallenge* mPhotonChallenge = nullptr;
    std::string mPlayerId;
    std::optional<OnlineDot> mOnline;
    RemotePicture mPic;
    Handle<ui::Label> mName, mScoreLabel, mScore, mNowPlaying;
    Handle<ui::Widget> mBorder, mProBadge, mQuestionMark, mCrown, mBG;
    /// Where the name stands over a score, and where it stands alone (real-time games, which show none).
    Handle<ui::Widget> mNamePosNormal, mNamePosCarrom;
};

}  // namespace wb::platform

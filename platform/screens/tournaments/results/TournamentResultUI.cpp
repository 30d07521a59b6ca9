/*
 * Submits the score of a finished race and shows the standing that comes back, or loads a
 * tournament named by a push notification. The base class drives both: its `UpdateUI` calls the
 * `RequestRows` overridden here, where `mSubmission` decides between sending the score and just
 * fetching the rows. A submission goes from due to under way to done, and back to due when the
 * session expires, so that a renewed session sends it again. `ReportRank` follows a reply that
 * tells a rank, whether or not the screen is still shown.
 */
#include "platform/screens/tournaments/results/TournamentResultUI.h"

#include <algorithm>
#include <memory>

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/ContestClient.h"
#include "platform/client/features/tournaments/TournamentStore.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/screens/common/RatingPrompt.h"
#include "platform/screens/tournaments/TournamentFlow.h"
#include "platform/screens/tournaments/parts/NewChatBadge.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(TournamentResultUI);
WB_REGISTER_COMPONENT(TournamentResultUIFromHistory);

void TournamentResultUI::OnInitialize(UserinterfaceType fromUI, const Payload& inData) {
    const auto* record = inData.As<TournamentResultUIData>();
    // Must be set before the base's `OnInitialize`, which may reach `RequestRows` through
    // `UpdateUI`. A notification has no race to submit, so it starts as done.
    mSubmission = record && record->ShouldSubmitScore() ? Submission::eDue : Submission::eDone;
    Follow(SDK().Queue().OnSesionStatusUpdate, &TournamentResultUI::OnSessionStatus);
    TournamentStandingUI::OnInitialize(fromUI, inData);
    if (const auto* push = inData.As<TournamentResultPushNotification>()) OpenFromNotification(push->TournmentId());
}

// Never tells the stack that it is shown, so the screens below stay drawn beneath it.
void TournamentResultUI::OnDisplay(DisplayComplete) {
    // Offered when the display count is a multiple of the configured frequency: with 3, on the 3rd
    // and 6th display; with 0, not at all.
    OfferPromotion("promo_header_game", "promo_desc_game");
    StartRoutine(WaitAndDisplayFeedBackUI());
}

void TournamentResultUI::OpenFromNotification(const std::string& inTournamentId) {
    EnableLoading(true);
    mNewChatBadge->Refresh(inTournamentId);
    const auto onDetails = [this, inTournamentId](RequestStatus status, const TournamentsDetails* reply) {
        if (!IsOk(status, reply) || reply->Tournaments().empty()) return EnableLoading(false);
        // `UpdateUI` returns at once without this record. The score of 0 stands for no race; it is
        // shown but not sent, since `mSubmission` is done.
        mTournamentResultData = TournamentResultUIData{
            .mID = inTournamentId, .mTournamentDetails = reply->Tournaments().front(), .mLatestScore = 0};
        UpdateUI();
    };
    SDK().TournamentLists().GetTournamentDetails(inTournamentId, WhileShown(onDetails));
}

void TournamentResultUI::RequestRows() {
    // The pending submission's reply will bring the rows, so a repeated `UpdateUI` must not send
    // the score twice.
    if (mSubmission == Submission::eUnderWay) return;
    // Once the active tournament has expired, the score is not sent and the plain leaderboard is
    // fetched.
    if (mSubmission == Submission::eDue && !Host().ActiveTournamentExpired()) return SubmitScoreToServer();
    TournamentStandingUI::RequestRows();
}

// Adds the score submission and the tournament details to the base's leaderboard request, so that
// closing an overlay does not end loading while one of them is under way.
bool TournamentResultUI::IsWaitingForServer() const {
    using enum ServerMessageType;
    const auto isUnderWay = [](ServerMessageType kind) { return SDK().Queue().IsUnderWay(kind); };
    return std::ranges::any_of(
        std::array{eSetLeaderboardNew, eGetLeaderboard, eGetTournamentStaticDetails, eGetTournamentsDynamicDetails},
        isUnderWay);
}

namespace {

// A negative score, which the screen shows as "-", is sent and reported as 0.
std::int64_t RaceScore(const TournamentResultUIData& inRace) {
    return std::max<std::int64_t>(inRace.LatestScore(), 0);
}

/// A refusal, or a reply without a list, tells no rank.
bool TellsRank(RequestStatus inStatus, const TournamentLeaderboard* inReply) {
    return IsOk(inStatus, inReply) && inReply->HasLeaderboard();
}

}  // namespace

void TournamentResultUI::SubmitScoreToServer() {
    mSubmission = Submission::eUnderWay;
    const TournamentResultUIData& race = *mTournamentResultData;
    // The rank is reported also when the player has left the screen before the reply came.
    const auto isShown = std::make_shared<bool>(false);
    // `WhileShown` holds this part back once the screen is left, so the shared flag tells the
    // outer callback whether it ran.
    auto shown = WhileShown([this, isShown](RequestStatus status, const TournamentLeaderboard* reply) {
        *isShown = true;
        OnScoreSubmitted(status, reply);
    });
    // `race` and `held` are copies, because the members may belong to another tournament by the
    // time the reply comes.
    auto onReply = [shown, isShown, race, held = mMyEntry](RequestStatus status,
                                                           const TournamentLeaderboard* reply) mutable {
        shown(status, reply);
        // If the screen handled the reply, `OnScoreSubmitted` has already dealt with the report; a
        // second one would count the race twice.
        if (*isShown || !TellsRank(status, reply)) return;
        std::optional<LeaderboardElement> entry = OwnEntryOf(reply);
        // With five rows and none carrying the player's id, the entry known at submission is used.
        if (!entry) entry = held;
        if (entry) ReportRank(race, *entry);
    };
    SDK().Tournaments().SubmitTournamentScore(RaceScore(race), race.TimeTakenInSeconds(), race.LevelNo(), race.Scores(),
                                              race.GameStartTimestamp(), race.GameEndTimestamp(), std::move(onReply));
}

// Failures other than an expired session are final: the state becomes done and this race's score
// is not sent again.
void TournamentResultUI::OnScoreSubmitted(RequestStatus inStatus, const TournamentLeaderboard* inReply) {
    // The queue drops a submission when the session expires.
    mSubmission = inStatus == RequestStatus::eExpired ? Submission::eDue : Submission::eDone;
    if (inStatus != RequestStatus::eSuccess) return EnableLoading(false);
    ShowRows(inReply);
    // Comes after `ShowRows`, which updates `mMyEntry`. On a null reply that entry is a
    // placeholder of rank -1, which `TellsRank` keeps out of the report.
    if (TellsRank(inStatus, inReply) && mMyEntry) ReportRank(*mTournamentResultData, *mMyEntry);
}

// The session dialog's result is not enough: it goes to the promotion or the rating prompt when one lies between.
void TournamentResultUI::OnSessionStatus(bool inExpired) {
    if (!inExpired && mSubmission == Submission::eDue) UpdateUI();
}

// Static and fed by arguments, so it can run after the screen has moved on. Both the race's score
// and the leaderboard entry's score are passed; they can differ.
void TournamentResultUI::ReportRank(const TournamentResultUIData& inRace, const LeaderboardElement& inEntry) {
    const TournamentBasicDetails& tournament = inRace.TournamentDetails();
    const PlayerProfileInfo profile = Host().PlayerProfile() ? *Host().PlayerProfile() : PlayerProfileInfo();
    Events().OnTournamentRankSecured(tournament, inEntry.Rank(), RaceScore(inRace), inEntry.Score(),
                                     SDK().Contest().TotalGamePlayTime(), IsFirstCashOffer(tournament, SDK().GameID()),
                                     profile.UsedReferralCode(), profile.YoutuberRefCode(),
                                     Host().UserWalletInfo().CashWinning());
}

Routine TournamentResultUI::WaitAndDisplayFeedBackUI() {
    co_await WaitSeconds(kRatingPromptDelay);
    const std::string gameId = SDK().GameID();
    // The play is recorded only after the delay, and before the count is read below; a count of 0
    // is raised to 1.
    SDK().CurrentUserPreference().SetTrntPlayedDetialsForGame(gameId);
    OfferRatingPrompt(std::max(1, SDK().CurrentUserPreference().GetTournamentPlayedCountForGame(gameId)),
                      SDK().MirvoSDKSettings().ReviewCountAfterUIDisplayForTrnt());
}

// Offers the promotion with its own texts, but starts no rating prompt, as no race was just
// played.
void TournamentResultUIFromHistory::OnDisplay(DisplayComplete) {
    OfferPromotion("promo_header_history", "promo_desc_history");
}

}  // namespace wb::platform

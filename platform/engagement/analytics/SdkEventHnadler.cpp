/*
 * Turns screen callbacks into calls on the shared analytics manager, choosing the event text and
 * which arguments go along. Two things outlast a call: stored preferences, which hold the
 * registration source, the current tournament id and the marks of steps already reported, and the
 * tournament progress kept by UserAnalyticsProgressManager. A tournament runs through join, play
 * and rank: the first two write the tournament id preference, and the last removes it after its
 * own event. Arguments left unnamed in a signature do not reach analytics.
 */
#include "platform/engagement/analytics/SdkEventHnadler.h"

#include "platform/client/features/tournaments/TournamentRecords.h"
#include "platform/engagement/analytics/AnalyticPrefKey.h"
#include "platform/engagement/analytics/MemberNames.h"
#include "platform/engagement/analytics/UserAnalyticsProgressManager.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::platform {
namespace {

/// Where a promotion was shown. For the promotion pop-up, `inScreen` is the one that opened it.
std::string Placement(UserinterfaceType inScreen, MainMenuPanel inTab, bool isPromoUI) {
    using enum UserinterfaceType;
    // The pop-up has a table of its own, which does not read the tab: opened from the main menu it
    // gives the pl03 text whichever tab was showing.
    if (isPromoUI) {
        if (inScreen == eMainMenu) return "CrossPromo_ZVQP_GPlay_pl03_outoftoken";
        if (inScreen == eTournamentResultUI || inScreen == eTournamentResultUIFromHistory)
            return "CrossPromo_ZVQP_GPlay_pl04_tournresultscreen";
        // Returning here keeps a pop-up out of the table below. One opened from eTasksUI yields
        // "NA", not the pl05 earntoken text.
        return "NA";
    }
    // The main menu needs a matching tab too. With a tab other than eProfile or eHome it falls
    // through every test to "NA".
    if (inScreen == eMainMenu && inTab == MainMenuPanel::eProfile)
        return "CrossPromo_ZVQP_GPlay_pl06_playerprofilescreen";
    if (inScreen == eMainMenu && inTab == MainMenuPanel::eHome) return "CrossPromo_ZVQP_GPlay_pl02_tournlistscreen";
    if (inScreen == eTasksUI) return "CrossPromo_ZVQP_GPlay_pl05_earntoken";
    if (inScreen == eFriendsProfile) return "CrossPromo_ZVQP_GPlay_pl05_friendsprofilescreen";
    return "NA";
}

std::string Origin(WithdrawCashFromUI inFromUI) {
    switch (inFromUI) {
        case WithdrawCashFromUI::eWallet: return "wallet";
        case WithdrawCashFromUI::eReferAndEarn: return "refer_earn";
        // Any other origin becomes an empty string, and OnCashOut still sends its report with it.
        default: return {};
    }
}

}  // namespace

// The source is stored before the step is sent, so the preference already holds "mobile" or
// "email" when the event is triggered.
void SdkEventHnadler::EnteredContact(std::string_view inSource) {
    storage::prefs::SetString(AnalyticPrefKey::kPrefAnalyticCustDimRegistrationSource, inSource);
    Step("2_entered_mobile_or_email");
}

// Sends a step at most once per tournament, using a preference as the mark. For step
// "4_play_first_game" and tournament "T7" the key is "4_play_first_game_T7": the first call finds
// 0, sends and writes 1, and the next one returns early. Changing a step's text changes its key,
// so that step would be reported again for old tournaments.
void SdkEventHnadler::ReportOnceFor(const std::string& inTournamentId, const std::string& inStep) {
    const std::string key = inStep + "_" + inTournamentId;
    if (storage::prefs::GetInt(key) != 0) return;
    Analytics().TriggerTournamentStepEvent(inStep);
    storage::prefs::SetInt(key, 1);
}

// Reports the success twice, as the last numbered funnel step and as an attribution event. There
// is no once-only check, so each call sends both.
void SdkEventHnadler::OnRegistrationSuccessful(const std::string&) {
    Step("4_registration_success_playnow");
    Analytics().TriggerRegistrationSuccessSingularEvent();
}

void SdkEventHnadler::OnRegistrationAgreementAccepted(bool inAgreed) {
    Step(inAgreed ? "age_confirmation_accepted" : "age_confirmation_denied");
}

void SdkEventHnadler::OnRequestedPermissionAllowed(bool isAllowed) {
    Step(isAllowed ? "sms_permission_allow" : "sms_permission_deny");
}

void SdkEventHnadler::OnRegisterForTournament(const TournamentBasicDetails& inDetail, DateTime inCurrentDateTime,
                                              bool) {
    // Stored before the join event is triggered, and left in place until OnTournamentRankSecured
    // removes it.
    storage::prefs::SetString(AnalyticPrefKey::kPrefAnalyticCustDimTournamnetId, inDetail.Id());
    Analytics().TriggerEventTournamentJoin(inDetail, inCurrentDateTime);
}

void SdkEventHnadler::OnTournamentPlay(const std::string& inTournamentId, bool, double) {
    storage::prefs::SetString(AnalyticPrefKey::kPrefAnalyticCustDimTournamnetId, inTournamentId);
    ReportOnceFor(inTournamentId, "4_play_first_game");
    // This mark is not tied to a tournament. Playing "T7" and then "T9" sends the funnel step
    // above for both, but this event for the first only.
    if (IsFirstTime("one_first_game_zorvane")) Analytics().TriggerFirstGameTournamentModeSingularEvent();
}

void SdkEventHnadler::OnTapGlobalLeaderboard(const std::string& inTournamentId) {
    ReportOnceFor(inTournamentId, "5_viewed_leaderboard_first_game");
}

void SdkEventHnadler::OnTournamentRankSecured(const TournamentBasicDetails& inDetail, std::int64_t inRank,
                                              std::int64_t inScore, std::int64_t inBestScore,
                                              TimeSpan inTotalGamePlayTime, bool, const std::string&,
                                              const std::string&, double) {
    // Progress is updated first, so the attempt is already counted and saved when the event below
    // is triggered. The update may itself raise the milestone of three or ten tournaments, which
    // then comes before this result's played event.
    UserAnalyticsProgressManager::SharedInstance().UpdateTournamentProgress(inDetail.Id(), inRank, inBestScore);
    Analytics().TriggerEventTournamentPlayed(inDetail, inRank, inScore, inBestScore, inTotalGamePlayTime);
    // Removed last, so that the played event is still triggered with the id in place.
    storage::prefs::Remove(AnalyticPrefKey::kPrefAnalyticCustDimTournamnetId);
}

void SdkEventHnadler::OnUIImpressionKycVerificationSuccess() {
    Impression("kyc_verification_success");
    Analytics().TriggerKycSuccessSingularEvent();
}

void SdkEventHnadler::OnRallAppBannerImpression(UserinterfaceType inFromUI, MainMenuPanel inFromMainMenuType,
                                                bool isPromoUI) {
    // The placement is worked out only when the banner is enabled. An unlisted place is still
    // reported, as "NA".
    if (Host().PromoBannerEnabled())
        Analytics().TriggerImpressionEvent("promo_impression", Placement(inFromUI, inFromMainMenuType, isPromoUI));
}

// The placement text serves as the button name, so a click can be matched with its impression.
// Unlike the impression, it does not depend on the banner setting.
void SdkEventHnadler::OnPromoLinkClicked(UserinterfaceType inFromUI, MainMenuPanel inFromMainMenuType, bool isPromoUI) {
    Tap(Placement(inFromUI, inFromMainMenuType, isPromoUI));
}

void SdkEventHnadler::OnSaveChangesEditProfile(Gender inGender, DateTime inDOB, const std::string& inState,
                                               const std::string& inCity, DateTime inCurrentTime, bool,
                                               const std::string&) {
    Analytics().TriggerProfileDataSubmit(inGender, inDOB, inState, inCity, inCurrentTime);
}

void SdkEventHnadler::OnSendChatMessage(const std::string& inRoomId, ChatRoomType inRoomType, ChatMessageType,
                                        const std::string&, const std::string&, bool) {
    Analytics().TriggerChatMessageSent(inRoomId, inRoomType);
}

void SdkEventHnadler::OnGivePermissionSocial(const std::string& inFromUI, const std::string& inPermissionStatus) {
    Analytics().TriggerGivePermission(inFromUI, inPermissionStatus);
}

void SdkEventHnadler::OnPushNotificationReceived(int inID, const std::string& inExtraData) {
    Analytics().TriggerOnPushNotificationReceived(inID, inExtraData);
}

void SdkEventHnadler::OnCashOut(WithdrawCashFromUI inFromUI, int inAmount, const std::string& inStatus,
                                KYCStatus inKYCStatus, KYCSubmissionTypes, const std::string&, const std::string&, int,
                                int, int) {
    // The KYC status goes out as its member's name rather than its number, so renaming a member
    // changes the reported value.
    Analytics().TriggerOnCashOut(Origin(inFromUI), inAmount, inStatus, MemberName(inKYCStatus));
}

}  // namespace wb::platform

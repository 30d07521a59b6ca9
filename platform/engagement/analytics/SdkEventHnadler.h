/*
 * Maps each callback of the platform's screens to analytics calls. Most handlers stand inline and
 * pass a fixed text to Tap, Step or Impression, which differ in the kind of event they trigger;
 * those that choose a text, forward attributes or send several events are defined in the source
 * file. The class has no data members, so its handlers share state only through stored preferences
 * and UserAnalyticsProgressManager. The texts are what the reports are told apart by, so changing
 * one splits that action's data in two.
 */
#pragma once

#include <string>

#include "platform/engagement/analytics/AnalyticsManager.h"
#include "platform/ui/events/SDKEvents.h"

namespace wb::platform {

/// Turns the user's actions on the platform's screens into analytics events. It ignores those that are not listed.
class SdkEventHnadler : public IMirvoSDKEventObserver {
public:
    // Taps.
    void OnTapEditProfile() override { Tap("tap_edit_profile"); }
    void OnTapWalletButton() override { Tap("wallet_homescreen"); }
    void OnTapProfileButton() override { Tap("profile_homescreen"); }
    void OnTapMyGamesButton() override { Tap("mygames_homescreen"); }
    void OnTapEarnMoreMainMenuWallet() override { Tap("tokens_earnmore"); }
    // The value entered is dropped and only the fact that it was added is reported. The same goes
    // for the date of birth, country, state, city and gender.
    void OnTapAddNameButton(const std::string&) override { Tap("added_name"); }
    void OnTapAddDOBButton(DateTime) override { Tap("added_dob"); }
    void OnTapAddCountryButton(const std::string&) override { Tap("added_country"); }
    void OnTapAddStateButton(const std::string&) override { Tap("added_state"); }
    void OnTapAddCityButton(const std::string&) override { Tap("added_city"); }
    void OnTapAddPictureButton() override { Tap("added_picture"); }
    void OnTapAddGenderButton(Gender) override { Tap("added_gender"); }
    void OnTapPrivacyPolicy() override { Tap("privacy_policy"); }
    void OnTapTermsConditions() override { Tap("terms_conditions"); }
    void OnTapWalletWithdrawal() override { Tap("wallet_withdrawal"); }
    void OnTapWithdrawalFailureClose() override { Tap("withdrawal_failure_ui_close"); }
    void OnTapKycSubmit() override { Tap("kyc_ui_submit"); }
    void OnTapKycVerificationInitiatedOkButton() override { Tap("kyc_verification_initiated_ok"); }
    void OnTapKycVerificationFailedResubmitButton() override { Tap("kyc_verification_failed_resubmit"); }
    void OnTapKycVerificationSuccessOkButton() override { Tap("kyc_verification_success_ok"); }
    void OnTapWalletScreenContactUs() override { Tap("wallet_ui_contact_us"); }
    void OnTapCompleteKycSimpleDialog() override { Tap("kyc_simple_dialog_complete"); }
    void OnTapReportFromGlobalChat() override { Tap("global_chatroom_report"); }
    void OnTapReportFromPersonalChat() override { Tap("personal_chatroom_report"); }
    void OnTapViewProfileFromGlobalChat() override { Tap("global_chatroom_profile"); }
    void OnTapGlobalChatRoom() override { Tap("global_chatroom_tap"); }
    void OnTapGlobalChatRoomRules() override { Tap("global_chatroom_rules"); }
    // The string is not forwarded, so the report tells an acceptance from a rejection but not
    // which request it was.
    void OnTapFriendRequestAccept(const std::string&) override { Tap("request_accept_friend"); }
    void OnTapFriendRequestReject(const std::string&) override { Tap("request_reject_friend"); }
    void OnTapFriendProfile() override { Tap("friend_profile"); }
    void OnTapContactProfile() override { Tap("contact_profile"); }
    // The three tab texts end in "tap", and differ from the profile taps above: "contact_tap" is
    // the tab, "contact_profile" a person's profile.
    void OnTapContactTab() override { Tap("contact_tap"); }
    void OnTapFriendsTab() override { Tap("friend_tap"); }
    void OnTapRequestTab() override { Tap("request_tap"); }
    void OnPlayerProfileUnFriend(const std::string&) override { Tap("player_profile_unfriend"); }
    void OnPlayerProfileAddFriend(const std::string&) override { Tap("player_profile_add_friend"); }
    void OnTapDostiZone() override { Tap("dosti_zone"); }
    // An impression below uses the text "install_bonus" too. The event kind, a button tap here and
    // "ui_impression" there, keeps the two apart, as it does for "chat_ban".
    void OnClaimInstallBonus() override { Tap("install_bonus"); }
    void OnTapOKPlazoroIntro() override { Tap("plazoro_intro_ok"); }
    void OnTapReferEarnMore() override { Tap("refer_earn_more"); }
    void OnTapChatBan() override { Tap("chat_ban"); }
    void OnTapGameBan() override { Tap("game_ban"); }

    // The registration funnel. Neither the number nor the code is passed on.
    void OnRegistrationStarted() override { Step("1_registration_started"); }
    // Steps 1 to 4 mark the way forward: started, contact entered, code submitted, success. The
    // prefix 0 is shared by the steps off that path: a failure, a changed number and a resent
    // code.
    void OnRegistationFailed() override { Step("0_registration_failed"); }
    void OnSubmittedOTP(int) override { Step("3_submitted_otp"); }
    void OnTapEditMobileNumber() override { Step("0_change_number"); }
    void OnTapResendOTP() override { Step("0_resend_otp"); }
    // This step and the two after it carry no number, so they have no place in the 1 to 4
    // sequence.
    void OnEnteredDOB(const std::string&) override { Step("entered_dob"); }
    void OnEnteredState(const std::string&) override { Step("entered_state"); }
    void OnTapSubmitDOBAndState(const std::string&, const std::string&) override { Step("submitted_dob_state"); }
    // Mobile and email lead to the same step, "2_entered_mobile_or_email". Only the stored
    // registration source tells them apart.
    void OnEnteredMobileNumber(const std::string&) override { EnteredContact("mobile"); }
    void OnEnterEmailId(const std::string&) override { EnteredContact("email"); }
    void OnRegistrationSuccessful(const std::string&) override;
    void OnRegistrationAgreementAccepted(bool inAgreed) override;
    void OnRequestedPermissionAllowed(bool isAllowed) override;
    // The three code problems go through TriggerInvalidOTP instead of Step, so they are not sent
    // as registration events. The text alone says whether the code was wrong, late or not entered.
    void OnInvalidOTP(int) override { Analytics().TriggerInvalidOTP("invalid_otp_wrong"); }
    void OnTimedOutOTP(int) override { Analytics().TriggerInvalidOTP("invalid_otp_outoftime"); }
    void OnNotEnteredOTP() override { Analytics().TriggerInvalidOTP("did_not_enter_otp"); }

    // The tournament funnel.
    void OnTournamentDetailViewed(const std::string&) override {
        // Sent on every view, without the once-per-tournament check that ReportOnceFor gives steps
        // 4 and 5.
        Analytics().TriggerTournamentStepEvent("2_tap_tournament_icon");
    }
    // Joining and playing both store the tournament id, so a play that follows an earlier result,
    // which cleared it, sets it again.
    void OnRegisterForTournament(const TournamentBasicDetails& inDetail, DateTime inCurrentDateTime, bool) override;
    void OnTournamentPlay(const std::string& inTournamentId, bool, double) override;
    void OnTapGlobalLeaderboard(const std::string& inTournamentId) override;
    // Closes what OnRegisterForTournament or OnTournamentPlay opened: it records the result,
    // reports it and clears the stored id, in that order.
    void OnTournamentRankSecured(const TournamentBasicDetails& inDetail, std::int64_t inRank, std::int64_t inScore,
                                 std::int64_t inBestScore, TimeSpan inTotalGamePlayTime, bool, const std::string&,
                                 const std::string&, double) override;

    // Impressions and promotions.
    void OnUIImpressionKycVerificationFailure() override { Impression("kyc_verification_failure"); }
    void OnUIImpressionWithdrawalFailure() override { Impression("withdrawal_failure"); }
    void OnInstallBonusImpression() override { Impression("install_bonus"); }
    void OnUIImpressionChatBan() override { Impression("chat_ban"); }
    // Sends an attribution event besides the impression, whereas the failure above is an
    // impression alone.
    void OnUIImpressionKycVerificationSuccess() override;
    void OnRallAppBannerImpression(UserinterfaceType inFromUI, MainMenuPanel inFromMainMenuType,
                                   bool isPromoUI) override;
    void OnPromoLinkClicked(UserinterfaceType inFromUI, MainMenuPanel inFromMainMenuType, bool isPromoUI) override;

    // Attribution milestones.
    void OnCashInSuccess() override { Analytics().TriggerCashInSuccess(); }
    // No once-only check applies here: five finished games give five calls.
    void OnEachGameEnds() override { Analytics().TriggerGamesPlayedSingularEvent(); }
    void OnWithdrawalSuccess() override { Analytics().TriggerMadeWithdrawsSingularEvent(); }
    // UserAnalyticsProgressManager raises this milestone and the next through the platform's
    // events, and does the counting and the once-only check itself. Neither is repeated here, so a
    // second caller would send a second event.
    void OnThreeTournamentsCompletion() override { Analytics().TriggerPlayedThreeTournamentsSingularEvent(); }
    void OnTenTournamentsCompletion() override { Analytics().TriggerPlayedTenTournamentsSingularEvent(); }
    void OnInviteSent() override { Analytics().TriggerInviteSentSingularEvent(); }

    // Reports with attributes of their own.
    void OnSaveChangesEditProfile(Gender inGender, DateTime inDOB, const std::string& inState,
                                  const std::string& inCity, DateTime inCurrentTime, bool, const std::string&) override;
    void OnSendChatMessage(const std::string& inRoomId, ChatRoomType inRoomType, ChatMessageType, const std::string&,
                           const std::string&, bool) override;
    void OnGivePermissionSocial(const std::string& inFromUI, const std::string& inPermissionStatus) override;
    void OnPushNotificationReceived(int inID, const std::string& inExtraData) override;
    void OnCashOut(WithdrawCashFromUI inFromUI, int inAmount, const std::string& inStatus, KYCStatus inKYCStatus,
                   KYCSubmissionTypes, const std::string&, const std::string&, int, int, int) override;

private:
    // Looked up on every call instead of being held, which lets the helpers below be static.
    static AnalyticsManager& Analytics() { return AnalyticsManager::SharedInstance(); }
    static void Tap(const std::string& inButton) { Analytics().TriggerButtonTapEvent(inButton); }
    static void Step(const std::string& inStep) { Analytics().TriggerRegistrationEvent(inStep); }
    // Fixes the event name to "ui_impression". Banner impressions are named "promo_impression" and
    // so call the analytics manager directly.
    static void Impression(const std::string& inWhat) { Analytics().TriggerImpressionEvent("ui_impression", inWhat); }
    static void EnteredContact(std::string_view inSource);
    // The step text is part of the preference key as well as the event, so the two callers must
    // keep their texts distinct.
    static void ReportOnceFor(const std::string& inTournamentId, const std::string& inStep);
};

}  // namespace wb::platform

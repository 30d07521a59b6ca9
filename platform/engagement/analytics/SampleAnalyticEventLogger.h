/*
 * Writes a line of text to a file for each event it overrides from the observer interface. Two
 * groups of handlers do this: the first passes a fixed text straight to LogToFile, the second goes
 * through Log, which fills a pattern with values and then calls LogToFile. Enum values are turned
 * into names by MemberName or Name before they reach the pattern. The class has no fields, so each
 * entry depends only on the arguments of its call. A parameter left unnamed is one whose value is
 * not written.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Storage.h"
#include "engine/text/Format.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/client/features/tournaments/TournamentRecords.h"
#include "platform/engagement/analytics/MemberNames.h"
#include "platform/ui/events/SDKEvents.h"

namespace wb::platform {

/// For testers: appends the events of the bus to "AnalyticEvents.txt" in the data folder. One-time codes are never
/// written.
class SampleAnalyticEventLogger : public IMirvoSDKEventObserver {
public:
    // Each entry is preceded by two line breaks and followed by one, which leaves empty lines
    // between entries. LocalyticsManager::LogEventToFile appends to the same file, so entries of
    // both can be mixed. The message goes in as a value and not as the pattern, so braces in a
    // player's text are not taken for placeholders.
    static void LogToFile(std::string_view inMessage) {
        storage::Append("AnalyticEvents.txt", text::Format("\n\n{0}\n", inMessage));
    }

    // Entries without values.
    void OnCashInSuccess() override { LogToFile("OnCashInSuccess "); }
    void OnEachGameEnds() override { LogToFile("OnEachGameEnds "); }
    void OnTapWalletButton() override { LogToFile("OnTapWalletButton"); }
    void OnTapSocialButton() override { LogToFile("OnTapSocialButton"); }
    void OnTapProfileButton() override { LogToFile("OnTapProfileButton"); }
    void OnTapEarnMoreMainMenuWallet() override { LogToFile("OnTapEarnMoreMainMenuWallet "); }
    void OnTapHomeButton() override { LogToFile("OnTapHomeButton"); }
    void OnTapMyGamesButton() override { LogToFile("OnTapMyGamesButton"); }
    void OnTapAddPictureButton() override { LogToFile("OnTapAddPictureButton"); }
    void OnRegistrationStarted() override { LogToFile("OnRegistrationStarted"); }
    void OnRegistationFailed() override { LogToFile("OnRegistationFailed"); }
    // Records that registration succeeded, but not the text that came with it.
    void OnRegistrationSuccessful(const std::string&) override { LogToFile("OnRegistrationSuccessful"); }
    // The number stays unnamed so that the body cannot write it. The class's promise about
    // one-time codes rests on this, here and in OnInvalidOTP and OnTimedOutOTP, so do not move
    // these to the group with values.
    void OnSubmittedOTP(int) override { LogToFile("OnSubmittedOTP"); }
    void OnTapEditMobileNumber() override { LogToFile("OnTapEditMobileNumber"); }
    void OnTapResendOTP() override { LogToFile("OnTapResendOTP"); }
    void OnInvalidOTP(int) override { LogToFile("OnInvalidOTP "); }
    void OnTimedOutOTP(int) override { LogToFile("OnTimedOutOTP"); }
    void OnNotEnteredOTP() override { LogToFile("OnNotEnteredOTP"); }
    void OnTapPrivacyPolicy() override { LogToFile("OnTapPrivacyPolicy"); }
    void OnTapTermsConditions() override { LogToFile("OnTapTermsConditions"); }
    void OnTapEditProfile() override { LogToFile("OnTapEditProfile "); }
    void OnOpenChatUI(const std::string&, ChatRoomType) override { LogToFile("OnOpenChatUI "); }
    // Notes only that a message was sent. The room, the kind of message and its texts are all
    // dropped.
    void OnSendChatMessage(const std::string&, ChatRoomType, ChatMessageType, const std::string&, const std::string&,
                           bool) override {
        LogToFile("OnSendChatMessage ");
    }
    // The kind of quest is not recorded, so claims of different quests give the same entry.
    void OnClaimQuestReward(QuestsType) override { LogToFile("OnClaimQuestReward "); }
    void OnRegisterForTournament(const TournamentBasicDetails&, DateTime, bool) override {
        LogToFile("OnRegisterForTournament ");
    }
    void OnRallAppBannerImpression(UserinterfaceType, MainMenuPanel, bool) override {
        LogToFile("OnRallAppBannerImpression ");
    }
    void OnTapWalletWithdrawal() override { LogToFile("OnTapWalletWidthrawal "); }
    void OnTapWithdrawalFailureClose() override { LogToFile("OnTapWithdrawalFailureClose "); }
    void OnTapKycSubmit() override { LogToFile("OnTapKycSubmit "); }
    void OnTapKycVerificationInitiatedOkButton() override { LogToFile("OnTapKycVerificationInitiatedOkButton "); }
    void OnTapKycVerificationFailedResubmitButton() override { LogToFile("OnTapKycVerificationFailedResubmitButton "); }
    void OnTapKycVerificationSuccessOkButton() override { LogToFile("OnTapKycVerificationSuccessOkButton "); }
    void OnTapWalletScreenContactUs() override { LogToFile("OnTapWalletScreenContactUs "); }
    void OnTapCompleteKycSimpleDialog() override { LogToFile("OnTapCompleteKycSimpleDialog "); }
    void OnUIImpressionKycVerificationFailure() override { LogToFile("OnUIImpressionKycVerificationFailure "); }
    void OnUIImpressionKycVerificationSuccess() override { LogToFile("OnUIImpressionKycVerificationSuccess "); }
    void OnUIImpressionWithdrawalFailure() override { LogToFile("OnUIImpressionWithdrawalFailure "); }
    // This and the next two impressions are written as "OnUIDisplayed" with a panel name, so a
    // search of the file for the method's name will not find them.
    void OnUIImpressionReferCodeInputPanel() override { LogToFile("OnUIDisplayed ReferCodeInputPanel"); }
    void OnUIImpressionReferCodeInvalid() override { LogToFile("OnUIDisplayed ReferCodeInvalid"); }
    void OnUIImpressionReferCodeNotEligible() override { LogToFile("OnUIDisplayed ReferCodeNotEligible"); }
    // Neither string is kept, so the entry does not tell which permission was meant or what was
    // answered. AnalyticsManager::TriggerGivePermission is the one that sends such details.
    void OnGivePermissionSocial(const std::string&, const std::string&) override { LogToFile("Give permission"); }
    void OnTapSubmitReferralCode() override { LogToFile("OnTapSubmitReferralCode "); }
    void OnTapReportFromGlobalChat() override { LogToFile("OnTapReportFromGlobalChat"); }
    void OnTapReportFromPersonalChat() override { LogToFile("OnTapReportFromPersonalChat"); }
    void OnTapViewProfileFromPersonalChat() override { LogToFile("OnTapViewProfileFromPersonalChat"); }
    void OnTapViewProfileFromGlobalChat() override { LogToFile("OnTapViewProfileFromGlobalChat"); }
    void OnTapReferInviteContact() override { LogToFile("OnTapReferInviteContact"); }
    void OnTapGlobalChatRoom() override { LogToFile("OnTapGlobalChatRoom"); }
    void OnTapGlobalChatRoomRules() override { LogToFile("OnTapGlobalChatRoomRules"); }
    void OnWithdrawalSuccess() override { LogToFile("OnWithdrawalSuccess "); }
    void OnThreeTournamentsCompletion() override { LogToFile("OnThreeTournamentsCompletion "); }
    void OnTenTournamentsCompletion() override { LogToFile("OnTenTournamentsCompletion "); }
    void OnInviteSent() override { LogToFile("OnInviteSent "); }
    void OnTapFriendRequestAccept(const std::string&) override { LogToFile("OnTapFriendRequestAccept "); }
    void OnTapFriendRequestReject(const std::string&) override { LogToFile("OnTapFriendRequestReject "); }
    void OnPlayerProfileAddFriend(const std::string&) override { LogToFile("OnPlayerProfileAddFriend "); }
    void OnPlayerProfileUnFriend(const std::string&) override { LogToFile("OnPlayerProfileUnFriend "); }
    void OnTapContactTab() override { LogToFile("OnTapContactTab "); }
    void OnTapFriendsTab() override { LogToFile("OnTapFriendsTab "); }
    void OnTapRequestTab() override { LogToFile("OnTapRequestTab "); }
    void OnTapContactProfile() override { LogToFile("OnTapContactProfile "); }
    void OnTapFriendProfile() override { LogToFile("OnTapFriendProfile "); }
    void OnSendInviteThroughWhatsapp(const std::string&) override { LogToFile("OnSendInviteThroughWhatsapp"); }
    void OnTapDostiZone() override { LogToFile("OnTapDostiZone"); }
    void OnClaimInstallBonus() override { LogToFile("OnClaimInstallBonus"); }
    void OnTapOKPlazoroIntro() override { LogToFile("OnTapOKPlazoroIntro"); }
    void OnTapReferEarnMore() override { LogToFile("OnTapReferEarnMore"); }
    void OnInstallBonusImpression() override { LogToFile("OnInstallBonusImpression"); }
    void OnPlazoroIntroImpression() override { LogToFile("OnPlazoroIntroImpression"); }
    // Drops all ten arguments, while its counterpart OnCashIn writes the source, the amount and
    // the status.
    void OnCashOut(WithdrawCashFromUI, int, const std::string&, KYCStatus, KYCSubmissionTypes, const std::string&,
                   const std::string&, int, int, int) override {
        LogToFile("OnCashOut");
    }
    void OnTapChatBan() override { LogToFile("OnTapChatBan"); }
    void OnTapGameBan() override { LogToFile("OnTapGameBan"); }
    void OnUIImpressionChatBan() override { LogToFile("OnUIImpressionChatBan"); }
    void OnTapReferFromReferAndEarnUI(const std::string&) override { LogToFile("OnTapReferFromReferAndEarnUI"); }
    // Leaves out the challenge's details. OnBattleZoneAction is the entry that writes a
    // challenge's name.
    void OnChallengeJoin(const std::string&, const ChallengeDetails&) override { LogToFile("OnChallengeJoin"); }
    void OnTapFindNewMatch() override { LogToFile("OnTapFindNewMatch"); }
    void OnTapProfilePicInTournamentChat() override { LogToFile("OnTapProfilePicInTournamentChat"); }
    void OnTapProfilePicInDiscoverFriends() override { LogToFile("OnTapProfilePicInDiscoverFriends"); }
    void OnPreviewVideoClicked() override { LogToFile("OnPreviewVideoClicked"); }

    // Entries with values.
    void OnTapAddZipCode(const std::string& inCode) override { Log("OnTapAddZipCode {0}", inCode); }
    void OnTapAddNameButton(const std::string& inNewEnteredName) override {
        Log("OnTapAddNameButton {0}", inNewEnteredName);
    }
    // No date format is given, so the date appears in the default form of text::Format.
    // OnSaveChangesEditProfile sets its own form, and the same birthday may look different there.
    void OnTapAddDOBButton(DateTime inDOB) override { Log("OnTapAddDOBButton {0}", inDOB); }
    void OnTapAddCountryButton(const std::string& inCountryName) override {
        Log("OnTapAddCountryButton {0}", inCountryName);
    }
    void OnTapAddStateButton(const std::string& inStateName) override { Log("OnTapAddStateButton {0}", inStateName); }
    void OnTapAddCityButton(const std::string& inCityName) override { Log("OnTapAddCityButton{0}", inCityName); }
    // The name is looked up first, so the entry reads "OnTapAddGenderButton eMale" and not a
    // number.
    void OnTapAddGenderButton(Gender inGender) override { Log("OnTapAddGenderButton {0}", MemberName(inGender)); }
    void OnTapAddAddress(const std::string& inAddr) override { Log("OnTapAddAddress {0}", inAddr); }
    void OnEnteredMobileNumber(const std::string& inMobileNo) override { Log("OnEnteredMobileNumber {0}", inMobileNo); }
    void OnEnterEmailId(const std::string& inEmailId) override { Log("OnEnterEmailId{0}", inEmailId); }
    // The order is account, API number, error code, message. The message comes last, so its own
    // spaces do not blur the other three values.
    void OnAPIRequestFailed(const std::string& inAccountID, int inAPINo, std::int64_t inErrorCode,
                            const std::string& inErrorMessage) override {
        Log("OnAPIRequestFailed {0} {1} {2} {3}", inAccountID, inAPINo, inErrorCode, inErrorMessage);
    }
    // Of the nine arguments only the tournament's id and the rank are written. For id "T7" and
    // rank 3 the entry is "OnTournamentRankSecured T7 3".
    void OnTournamentRankSecured(const TournamentBasicDetails& inDetail, std::int64_t inRank, std::int64_t,
                                 std::int64_t, TimeSpan, bool, const std::string&, const std::string&,
                                 double) override {
        Log("OnTournamentRankSecured {0} {1}", inDetail.Id(), inRank);
    }
    // Takes the date as text and writes it as received, with no parsing or check, unlike
    // OnTapAddDOBButton, which is given a DateTime.
    void OnEnteredDOB(const std::string& dobTimeStamp) override { Log("OnEnteredDOB {0}", dobTimeStamp); }
    void OnEnteredState(const std::string& stateName) override { Log("OnEnteredState {0}", stateName); }
    void OnTapSubmitDOBAndState(const std::string& inDob, const std::string& inState) override {
        Log("OnTapSubmitDOBAndState {0} {1}", inDob, inState);
    }
    void OnTapGlobalLeaderboard(const std::string& inTournamentId) override {
        Log("OnTapGlobalLeaderboard {0}", inTournamentId);
    }
    void OnTournamentPlay(const std::string& inTournamentId, bool, double) override {
        Log("OnTournamentPlay {0}", inTournamentId);
    }
    // "ChallengeInfo" in the pattern is fixed text. The ChallengeInfo argument itself is not
    // written; what follows the word is the referral code, the special code and the synchronous
    // flag.
    void OnChallengePlay(const std::string& inChallengeTemplateId, const ChallengeInfo&, const std::string& refCode,
                         const std::string& inSpecialCode, bool isSynchronous, double, bool) override {
        Log("OnChallengePlay {0} ChallengeInfo {1} {2} {3}", inChallengeTemplateId, refCode, inSpecialCode,
            isSynchronous);
    }
    void OnTournamentDetailViewed(const std::string& inTournamentId) override {
        Log("OnTournamentDetailViewed {0}", inTournamentId);
    }
    void OnTapAbout(const std::string& inAbout) override { Log("OnTapAbout {0}", inAbout); }
    void OnRegistrationAgreementAccepted(bool inAgreed) override {
        Log("OnRegistrationAgreementAccepted {0}", inAgreed);
    }
    void OnRequestedPermissionAllowed(bool isAllowed) override { Log("Permission allowed {0}", isAllowed); }
    // Two helpers are needed because MemberName has no overload for UserinterfaceType; Name covers
    // that one.
    void OnPromoLinkClicked(UserinterfaceType inFromUI, MainMenuPanel inFromMainMenuType, bool isPromoUI) override {
        Log("OnPromoLinkClicked{0} {1} {2}", Name(inFromUI), MemberName(inFromMainMenuType), isPromoUI);
    }
    // The date is written as day, month and year, so 5 March 2001 becomes 05-03-2001. The second
    // DateTime, the flag and the last string are not written.
    void OnSaveChangesEditProfile(Gender inGender, DateTime inDOB, const std::string& inState,
                                  const std::string& inCity, DateTime, bool, const std::string&) override {
        Log("OnSaveChangesEditProfile{0} {1:dd-MM-yyyy} {2} {3}", MemberName(inGender), inDOB, inState, inCity);
    }
    void OnUIDisplayed(UserinterfaceType inUiType) override { Log("OnUIDisplayed{0}", Name(inUiType)); }
    void OnUINotiferDisplayed(UserinterfaceNotifierType inType) override {
        Log("OnUINotiferDisplayed {0}", Name(inType));
    }
    // All three values are strings, so the compiler cannot notice a swap. Keep the order of
    // account, ad id and secure id, as the entry has no labels to tell them apart.
    void PlayerAdIDandSecureId(const std::string& inAccountId, const std::string& inAdId,
                               const std::string& inSecureId) override {
        Log("PlayerAdIDandSecureId {0} {1} {2}", inAccountId, inAdId, inSecureId);
    }
    void OnClaimRewardForOneWhoUsesTheReferCode(const std::string& inReferCode, bool isAutoFillRefCode,
                                                const std::string&) override {
        Log("OnClaimRewardForOneWhoUsesTheReferCode {0} , autoFillRefCode:{1}", inReferCode, isAutoFillRefCode);
    }
    // Writes the extra data as it came, where AnalyticsManager reduces it to the name of the
    // notification's type. This makes the entry useful for checking why a type was sent as "NA" or
    // as a number.
    void OnPushNotificationReceived(int inID, const std::string& inExtraData) override {
        Log("OnPushNotificationReceived{0} {1}", inID, inExtraData);
    }
    void OnLaunchLocalNotificationReceived(int inID) override { Log("OnLaunchLocalNotificationReceived {0}", inID); }
    // The source follows the event's name without a space: eHUD, 50 and success give "OnCashIneHUD
    // 50 eTransactionSuccess". The two strings are left out.
    void OnCashIn(AddCashSource inFromUI, int inAmount, CashInTransactionStatus inStatus, const std::string&,
                  const std::string&) override {
        Log("OnCashIn{0} {1} {2}", MemberName(inFromUI), inAmount, MemberName(inStatus));
    }
    void OnLikeProfile(const std::string& inAccountID, const std::string& inFriendID) override {
        Log("OnLikeProfile: AccountID - {0}, FriendAccountID - {1}", inAccountID, inFriendID);
    }
    void OnSelectTabMyGames(MyGamesTabType inTab) override { Log("OnSelectTabMyGames{0}", MemberName(inTab)); }
    // Uses the same tabs as OnSelectTabMyGames, so only the name at the start of the entry tells
    // which screen the choice was made on.
    void OnSelectTabMainMenuTournaments(MyGamesTabType inTab) override {
        Log("OnSelectTabMainMenuTournaments{0}", MemberName(inTab));
    }
    void OnSinkCurrency(VirtualCurrency inCurrency, double amount) override {
        Log("OnSinkCurrency {0} {1}", MemberName(inCurrency), amount);
    }
    // Writes the partner and the tier but not the list of strings. Partner 3 and tier 7 give
    // "PartnerID: 3TierID: 7" after the event's name.
    void OnConfirmCoupons(std::uint32_t inPartnerID, std::uint32_t inTierID, const std::vector<std::string>&) override {
        Log("OnConfirmCoupons PartnerID: {0}TierID: {1}", inPartnerID, inTierID);
    }
    // Writes four of the eight arguments, each with a label: the result of the pairing, whether it
    // came from a notification, the challenge and the game.
    void OnChallengePairNotificationStatus(bool isPairSuccess, bool isFromNotification,
                                           const std::string& inChallengeID, const std::string&,
                                           const std::string& inGameID, bool, bool, ChallengeType) override {
        Log("OnChallengePairNotificationStatuspaired:{0},fromNotif:{1},chlngID:{2},game:{3}", isPairSuccess,
            isFromNotification, inChallengeID, inGameID);
    }
    // The comment is put last because it is free text and may contain spaces, while the game's id
    // and the flag before it are single values.
    void OnFeedBackGiven(const std::string& inGameId, bool inIsLiked, const std::string& inComment) override {
        Log("On FeedBack Given {0} {1} {2}", inGameId, inIsLiked, inComment);
    }
    void OnNotNowClicked(const std::string& inGameId) override { Log("OnClick Not Now {0}", inGameId); }
    // The status appears by name between two free texts, so an entry with count 2 may read
    // "OnVideoKYCSubmission 2", the message, "eVideoKYCAccepted" and the state.
    void OnVideoKYCSubmission(int count, const std::string& inMessage, KYCStatus inStatus,
                              const std::string& inState) override {
        Log("OnVideoKYCSubmission {0} {1} {2} {3}", count, inMessage, MemberName(inStatus), inState);
    }
    // The five flags have no labels and can be read only by position: sent, cancelled, accepted,
    // declined, message before challenge. A flag added among them would shift the meaning of those
    // after it. Of the details only the challenge's name is written.
    void OnBattleZoneAction(bool isChallengeSent, bool isChallengeCancelled, bool isChallengeAccepted,
                            bool isChallengeDeclined, bool isMessageBeforeChallenge,
                            const ChallengeDetails& inChallengeDetails, const std::string& inChallengeRoomID,
                            const std::string& fromUI) override {
        Log("OnBattleZoneAction {0} {1} {2} {3} {4} {5} {6} {7}", isChallengeSent, isChallengeCancelled,
            isChallengeAccepted, isChallengeDeclined, isMessageBeforeChallenge, inChallengeDetails.ChallengeName(),
            inChallengeRoomID, fromUI);
    }

private:
    // Takes as many values as the pattern has placeholders, counted from {0}. Each value's type
    // must be one that text::Format can write, which is why callers pass enums through MemberName
    // or Name.
    template <class... Values>
    static void Log(std::string_view inPattern, const Values&... inValues) {
        // LogToFile sees the formatted string through a view. The temporary string lives until the
        // call returns, so the view is valid throughout, but LogToFile must not keep it.
        LogToFile(text::Format(inPattern, inValues...));
    }
};

}  // namespace wb::platform

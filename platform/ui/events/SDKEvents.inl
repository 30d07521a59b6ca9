// Every event of the bus, once: its name, its parameters and their names. Three reach the observers under another name.
// Whoever includes this file defines WB_RENAMED_EVENT(name, observerName, parameters, arguments) first.

#define WB_EVENT(name, parameters, arguments) WB_RENAMED_EVENT(name, name, parameters, arguments)

WB_EVENT(OnCashInSuccess, (), ())
WB_EVENT(OnEachGameEnds, (), ())
WB_EVENT(OnTapWalletButton, (), ())
WB_EVENT(OnTapSocialButton, (), ())
WB_EVENT(OnTapProfileButton, (), ())
WB_EVENT(OnTapEarnMoreMainMenuWallet, (), ())
WB_EVENT(OnTapHomeButton, (), ())
WB_EVENT(OnTapMyGamesButton, (), ())
WB_EVENT(OnTapAddNameButton, (const std::string& inNewEnteredName), (inNewEnteredName))
WB_EVENT(OnTapAddDOBButton, (DateTime inDOB), (inDOB))
WB_EVENT(OnTapAddCountryButton, (const std::string& inCountryName), (inCountryName))
WB_EVENT(OnTapAddStateButton, (const std::string& inStateName), (inStateName))
WB_EVENT(OnTapAddCityButton, (const std::string& inCityName), (inCityName))
WB_EVENT(OnTapAddPictureButton, (), ())
WB_EVENT(OnTapAddGenderButton, (Gender inGender), (inGender))
WB_EVENT(OnTapAddZipCode, (const std::string& inCode), (inCode))
WB_EVENT(OnTapAddAddress, (const std::string& inAddr), (inAddr))
WB_RENAMED_EVENT(OnTapProfileAbout, OnTapAbout, (const std::string& inAbout), (inAbout))
WB_EVENT(OnRegistrationStarted, (), ())
WB_EVENT(OnRegistrationAgreementAccepted, (bool inAgreed), (inAgreed))
WB_EVENT(OnRegistationFailed, (), ())
WB_EVENT(OnRegistrationSuccessful, (const std::string& inAccountID), (inAccountID))
WB_EVENT(OnEnteredMobileNumber, (const std::string& inMobileNo), (inMobileNo))
WB_EVENT(OnEnterEmailId, (const std::string& inEmailId), (inEmailId))
WB_EVENT(OnSubmittedOTP, (int inOTP), (inOTP))
WB_EVENT(OnTapEditMobileNumber, (), ())
WB_EVENT(OnTapResendOTP, (), ())
WB_EVENT(OnInvalidOTP, (int inOTP), (inOTP))
WB_EVENT(OnTimedOutOTP, (int inOTP), (inOTP))
WB_EVENT(OnNotEnteredOTP, (), ())
WB_RENAMED_EVENT(OnEnteredDOBRegistration, OnEnteredDOB, (const std::string& dobTimeStamp), (dobTimeStamp))
WB_RENAMED_EVENT(OnEnteredStateRegistration, OnEnteredState, (const std::string& stateName), (stateName))
WB_EVENT(OnTapPrivacyPolicy, (), ())
WB_EVENT(OnTapTermsConditions, (), ())
WB_EVENT(OnTournamentRankSecured, (const TournamentBasicDetails& inDetail, std::int64_t inRank, std::int64_t inScore,
         std::int64_t inBestScore, TimeSpan inTotalGamePlayTime, bool inFirstTrn, const std::string& refCode,
         const std::string& inSpecialCode, double cashWinning), (inDetail, inRank, inScore, inBestScore,
         inTotalGamePlayTime, inFirstTrn, refCode, inSpecialCode, cashWinning))
WB_EVENT(OnTapSubmitDOBAndState, (const std::string& inDob, const std::string& inState), (inDob, inState))
WB_EVENT(OnTapEditProfile, (), ())
WB_EVENT(OnAPIRequestFailed, (const std::string& inAccountID, int inAPINo, std::int64_t inErrorCode,
         const std::string& inErrorMessage), (inAccountID, inAPINo, inErrorCode, inErrorMessage))
WB_EVENT(OnTapGlobalLeaderboard, (const std::string& inTournamentId), (inTournamentId))
WB_EVENT(OnTournamentPlay, (const std::string& inTournamentId, bool isFirstCashTournament, double totalCashWon),
         (inTournamentId, isFirstCashTournament, totalCashWon))
WB_EVENT(OnChallengePlay, (const std::string& inChallengeTemplateId, const ChallengeInfo& inChallengeInfo,
         const std::string& refCode, const std::string& inSpecialCode, bool isSynchronous, double totalCashWon,
         bool againstBot), (inChallengeTemplateId, inChallengeInfo, refCode, inSpecialCode, isSynchronous, totalCashWon,
         againstBot))
WB_EVENT(OnTournamentDetailViewed, (const std::string& inTournamentId), (inTournamentId))
WB_EVENT(OnOpenChatUI, (const std::string& inRoomId, ChatRoomType inRoomType), (inRoomId, inRoomType))
WB_EVENT(OnSendChatMessage, (const std::string& inRoomId, ChatRoomType inRoomType, ChatMessageType inMsgType,
         const std::string& inMessageSend, const std::string& inFriendID, bool isOnline), (inRoomId, inRoomType,
         inMsgType, inMessageSend, inFriendID, isOnline))
WB_EVENT(OnClaimQuestReward, (QuestsType inQuestType), (inQuestType))
WB_EVENT(OnRegisterForTournament, (const TournamentBasicDetails& inDetail, DateTime inCurrentDateTime,
         bool inIsFirstCashTournament), (inDetail, inCurrentDateTime, inIsFirstCashTournament))
WB_EVENT(OnRequestedPermissionAllowed, (bool isAllowed), (isAllowed))
WB_EVENT(OnPromoLinkClicked, (UserinterfaceType inFromUI, MainMenuPanel inFromMainMenuType, bool isPromoUI), (inFromUI,
         inFromMainMenuType, isPromoUI))
WB_EVENT(OnSaveChangesEditProfile, (Gender inGender, DateTime inDOB, const std::string& inState,
         const std::string& inCity, DateTime inCurrentTime, bool isProfilePicUpdated, const std::string& inName),
         (inGender, inDOB, inState, inCity, inCurrentTime, isProfilePicUpdated, inName))
WB_EVENT(OnUIDisplayed, (UserinterfaceType inUiType), (inUiType))
WB_EVENT(OnRallAppBannerImpression, (UserinterfaceType inFromUI, MainMenuPanel inFromMainMenuType, bool isPromoUI),
         (inFromUI, inFromMainMenuType, isPromoUI))
WB_EVENT(OnTapWalletWithdrawal, (), ())
WB_EVENT(PlayerAdIDandSecureId, (const std::string& inAccountId, const std::string& inAdId,
         const std::string& inSecureId), (inAccountId, inAdId, inSecureId))
WB_EVENT(OnTapWithdrawalFailureClose, (), ())
WB_EVENT(OnTapKycSubmit, (), ())
WB_EVENT(OnTapKycVerificationInitiatedOkButton, (), ())
WB_EVENT(OnTapKycVerificationFailedResubmitButton, (), ())
WB_EVENT(OnTapKycVerificationSuccessOkButton, (), ())
WB_EVENT(OnTapWalletScreenContactUs, (), ())
WB_EVENT(OnTapCompleteKycSimpleDialog, (), ())
WB_EVENT(OnUIImpressionKycVerificationFailure, (), ())
WB_EVENT(OnUIImpressionKycVerificationSuccess, (), ())
WB_EVENT(OnUIImpressionWithdrawalFailure, (), ())
WB_EVENT(OnClaimRewardForOneWhoUsesTheReferCode, (const std::string& inReferCode, bool isAutoFillRefCode,
         const std::string& inSpecialCode), (inReferCode, isAutoFillRefCode, inSpecialCode))
WB_EVENT(OnUIImpressionReferCodeInputPanel, (), ())
WB_EVENT(OnUIImpressionReferCodeInvalid, (), ())
WB_EVENT(OnUIImpressionReferCodeNotEligible, (), ())
WB_EVENT(OnGivePermissionSocial, (const std::string& inFromUI, const std::string& inPermissionStatus), (inFromUI,
         inPermissionStatus))
WB_EVENT(OnTapSubmitReferralCode, (), ())
WB_EVENT(OnTapReportFromGlobalChat, (), ())
WB_EVENT(OnTapReportFromPersonalChat, (), ())
WB_EVENT(OnTapViewProfileFromPersonalChat, (), ())
WB_EVENT(OnTapViewProfileFromGlobalChat, (), ())
WB_EVENT(OnTapReferInviteContact, (), ())
WB_EVENT(OnTapGlobalChatRoom, (), ())
WB_EVENT(OnTapGlobalChatRoomRules, (), ())
WB_EVENT(OnWithdrawalSuccess, (), ())
WB_EVENT(OnThreeTournamentsCompletion, (), ())
WB_EVENT(OnTenTournamentsCompletion, (), ())
WB_EVENT(OnInviteSent, (), ())
WB_EVENT(OnTapFriendRequestAccept, (const std::string& inAcceptedFriendID), (inAcceptedFriendID))
WB_EVENT(OnTapFriendRequestReject, (const std::string& inRejectedFriendID), (inRejectedFriendID))
WB_EVENT(OnPlayerProfileAddFriend, (const std::string& inFriendID), (inFriendID))
WB_EVENT(OnPlayerProfileUnFriend, (const std::string& inFriendID), (inFriendID))
WB_EVENT(OnTapContactTab, (), ())
WB_EVENT(OnTapFriendsTab, (), ())
WB_EVENT(OnTapRequestTab, (), ())
WB_EVENT(OnTapFriendProfileBattle, (), ())
WB_EVENT(OnTapContactProfile, (), ())
WB_EVENT(OnTapFriendProfile, (), ())
WB_EVENT(OnPushNotificationReceived, (int inID, const std::string& inExtraData), (inID, inExtraData))
WB_EVENT(OnLaunchLocalNotificationReceived, (int inID), (inID))
WB_EVENT(OnSendInviteThroughWhatsapp, (const std::string& inReferralCode), (inReferralCode))
WB_EVENT(OnCashIn, (AddCashSource inFromUI, int inAmount, CashInTransactionStatus inStatus,
         const std::string& inRefCode, const std::string& inSpecialCode), (inFromUI, inAmount, inStatus, inRefCode,
         inSpecialCode))
WB_EVENT(OnTapDostiZone, (), ())
WB_EVENT(OnClaimInstallBonus, (), ())
WB_EVENT(OnTapOKPlazoroIntro, (), ())
WB_EVENT(OnTapReferEarnMore, (), ())
WB_EVENT(OnInstallBonusImpression, (), ())
WB_EVENT(OnPlazoroIntroImpression, (), ())
WB_EVENT(OnCashOut, (WithdrawCashFromUI inFromUI, int inAmount, const std::string& inStatus, KYCStatus inKYCStatus,
         KYCSubmissionTypes inKYCSubmissionMode, const std::string& inRefCode, const std::string& inSpecialCode,
         int inMinWdra, int inTournamentCount, int inChallengeCount), (inFromUI, inAmount, inStatus, inKYCStatus,
         inKYCSubmissionMode, inRefCode, inSpecialCode, inMinWdra, inTournamentCount, inChallengeCount))
WB_EVENT(OnTapChatBan, (), ())
WB_EVENT(OnTapGameBan, (), ())
WB_EVENT(OnUIImpressionChatBan, (), ())
WB_EVENT(OnTapReferFromReferAndEarnUI, (const std::string& inReferralCode), (inReferralCode))
WB_EVENT(OnChallengeJoin, (const std::string& inRoomID, const ChallengeDetails& inChallengeDetails), (inRoomID,
         inChallengeDetails))
WB_EVENT(OnLikeProfile, (const std::string& inAccountID, const std::string& inFriendID), (inAccountID, inFriendID))
WB_EVENT(OnSelectTabMyGames, (MyGamesTabType inTab), (inTab))
WB_EVENT(OnSelectTabMainMenuTournaments, (MyGamesTabType inTab), (inTab))
WB_EVENT(OnTapFindNewMatch, (), ())
WB_EVENT(OnSinkCurrency, (VirtualCurrency inCurrency, double amount), (inCurrency, amount))
WB_EVENT(OnTapProfilePicInTournamentChat, (), ())
WB_EVENT(OnTapProfilePicInDiscoverFriends, (), ())
WB_EVENT(OnConfirmCoupons, (std::uint32_t inPartnerID, std::uint32_t inTierID,
         const std::vector<std::string>& inMerchantNames), (inPartnerID, inTierID, inMerchantNames))
WB_EVENT(OnChallengePairNotificationStatus, (bool isPairSuccess, bool isFromNotification,
         const std::string& inChallengeID, const std::string& inRoomID, const std::string& inGameID,
         bool isFromInGameNotif, bool isCancelClicked, ChallengeType inChallengeType), (isPairSuccess,
         isFromNotification, inChallengeID, inRoomID, inGameID, isFromInGameNotif, isCancelClicked, inChallengeType))
WB_EVENT(OnUINotiferDisplayed, (UserinterfaceNotifierType inType), (inType))
WB_EVENT(OnFeedBackGiven, (const std::string& inGameId, bool inIsLiked, const std::string& inComment), (inGameId,
         inIsLiked, inComment))
WB_EVENT(OnNotNowClicked, (const std::string& inGameId), (inGameId))
WB_EVENT(OnPreviewVideoClicked, (), ())
WB_EVENT(OnVideoKYCSubmission, (int count, const std::string& inMessage, KYCStatus inStatus,
         const std::string& inState), (count, inMessage, inStatus, inState))
WB_EVENT(OnBattleZoneAction, (bool isChallengeSent, bool isChallengeCancelled, bool isChallengeAccepted,
         bool isChallengeDeclined, bool isMessageBeforeChallenge, const ChallengeDetails& inChallengeDetails,
         const std::string& inChallengeRoomID, const std::string& fromUI), (isChallengeSent, isChallengeCancelled,
         isChallengeAccepted, isChallengeDeclined, isMessageBeforeChallenge, inChallengeDetails, inChallengeRoomID,
         fromUI))

#undef WB_EVENT
#undef WB_RENAMED_EVENT

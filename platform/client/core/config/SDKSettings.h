/*
 * Holds the whole configuration as one plain record that is filled through a JSON visitor and read
 * through const accessors. Most accessors hand back a member as it stands; the lookups at the end
 * search a table by key, combine several members or consult a stored preference. Lists come back
 * as references into the record and last only as long as it does, whereas the lookups build fresh
 * values, apart from the quest texts, which are handed out by pointer. One const lookup sorts a
 * mutable table, so calls on a shared object must not overlap with it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/client/core/config/SettingsTables.h"

namespace wb::platform {

/// The platform's server-driven settings. The server may replace them at any time, so ask the manager for them anew
/// rather than keeping a copy. Times are seconds; an absent table is an empty one.
struct SDKSettings {
    // The initialisers here and below are what an object answers with before anything has been
    // read into it, so changing one changes the behaviour at that stage.
    bool mCacheChat = true;
    bool mCacheChallenges = true;
    int mBotChallengeCount = 0;  // challenges that a new player plays against bots
    float mTokenToTicketsRate = 0;
    float mFTUEWinningCashLimit = 0;  // first-time mode lasts while the winnings stay below this
    std::int64_t mNoSkillChallengeCount = 0;
    // CurrentMinimumWithdrawalLimit keeps to the first limit until the withdrawn amount reaches
    // this value, and measures the later steps from it.
    int mChallengeWithdrawAmount = 0;
    bool mCacheTournaments = true;
    bool mDisableAudio = false;
    // Whole percents, which GetVolumeForAudioType turns into a fraction. The clip name must match
    // exactly, case included.
    std::map<std::string, int> mAudioVolumes;  // percent, by clip name
    int mPendingChallengesResumeFrequency = 5;
    // Not the full duration: BattleZoneChallengeExpiryDuration adds a minute to it, so read it
    // through that method.
    int mBattleZoneChallengeExpiry = 0;
    bool mHideYoutubeCardInWallet = false;
    std::vector<std::string> mGamesToExcludeForBattleZone;
    float mRoomLockTime = 60;
    float mMaxTimeToReconnect = 10;
    // This flag and its neighbours are worded as "disable", so their default of false leaves the
    // feature on.
    bool mDisableQuickChallenge = false;
    bool mDisableBattleZoneInProApp = false;
    bool mDisableBattleZoneInApp = false;
    bool mDisableBattleZone = false;
    bool mReferralBonusCreditOnRegistration = false;
    int mNameChangeLimit = 5;
    int mChallengeTabAutoSwitchInterval = 2;
    int mChallengeTabAutoSwitchOnMultitTaskInterval = 2;
    int mMaxScoreTimePoints = 20;
    bool mSyncGamePlay = true;  // real-time challenges are offered
    float mNotifierDuration = 10;
    bool mRazorpayEnabled = false;
    std::vector<std::string> mChatNameColors;  // "RRGGBB"
    int mCashPromptFrequency = 5;
    int mCashPromptDailyLimit = 10;
    int mChallengeDailyCount = 50;
    std::int64_t mChallengeWaitTimeInSeconds = 10;
    std::int64_t mBattleZoneWaitTimeInSeconds = 10;
    std::int64_t mChallengeSyncWaitTimeInSeconds = 20;
    std::int64_t mBanDurationInSeconds = 0;
    std::int64_t mBanChatDurationInSeconds = 0;
    // Only half of the condition. EnableFirstCashTournament also checks the stored preference, so
    // use the method rather than this field.
    bool mEnableFirstCashTournament = false;
    std::string mGlobalChatRoomId = "global";
    std::vector<WonReward> mRewardForReferred;
    std::vector<WonReward> mRewardForReferrer;
    std::vector<WonReward> mRewardForFirstLogin;
    // The type needs its namespace in front, because the accessor of the same name hides it inside
    // this struct. The same goes for BadgeInfo below.
    std::vector<platform::ReferralRewards> mReferralRewards;
    std::optional<std::vector<platform::ReferralRewards>> mYoutuberReferralRewards;  // absent and empty differ
    int mRendOTPWaitTime = 4;
    int mGlobalLeaderboardEntriesPerPage = 10;
    std::int64_t mTokenCollectionDuration = 300;
    int mMessagesPerPage = 10;
    int mPersonalMessagesPerPage = 10;
    int mMinimumWithdrawalLimitBeforeKYC = 50;
    int mMaximumWithdrawalLimitBeforeKYC = 10000;
    std::int64_t mRefreshDuration = 60;  // between two polls of a chat
    // Reached through GetPermissionSteps, which looks a row up by its permission type.
    std::vector<PermissionInfo> mPermissions;
    // Rows whose mode is eNone hold general rules that GetTransactionRules puts ahead of those of
    // the mode asked for.
    std::vector<TransactionModeInfo> mTransactionRules;
    std::vector<TournamentRulesInfo> mTournamentRules;
    std::string mFirstCashTournament;  // its category
    std::vector<std::string> mChatRoomRules;
    std::vector<std::string> mGlobalChatRoomRules;
    std::vector<platform::BadgeInfo> mBadgeInfo;
    // Serves two lookups: by category, which may give several rows, and by id, which gives the
    // category of one.
    std::vector<LocalNotificationDataInfo> mAllLocalNotificationData;
    std::int64_t mTotalBlockTimeFromSpaming = 0;
    std::int64_t mWinnersRange = 5;
    // When a country is listed twice, GetAllStates uses the later entry, while GetAllCountries
    // reports both.
    std::vector<CountryInfo> mLocations;
    std::vector<QuestsLocalizationInfo> mQuestTexts;
    // The steps of CurrentMinimumWithdrawalLimit, which takes the first entry that is large
    // enough. They must be in ascending order for that to be the smallest one.
    std::vector<std::int64_t> mWithdrawalLimits;
    std::int64_t mDailyWithdrawLimit = 0;
    std::int64_t mDailyNoOfWithdrawalCount = 5;
    // A screen without a row here is not restricted: both promo lookups answer kUnlimited for it.
    std::vector<PromoFrequency> mPromoFrequencies;
    bool mCashOutEnabled = true;
    bool mCashInEnabled = false;  // it is the session's flag of this name that governs cash-in
    std::vector<CashPack> mCashPacks;
    std::vector<BoosterPack> mBoosterPacks;
    int mMinCashDeposit = 0;
    int mMaxCashDeposit = 0;
    bool mDisableAddCashInput = false;
    std::vector<int> mYoutuberEarningStages;
    int mYoutubePrizePercentage = 10;
    std::vector<std::int64_t> mServerDownOnStatusCodes;  // HTTP codes that mean maintenance, besides 502
    std::vector<StageInfo> mPooledTournamentStageInfo;
    std::vector<ZodiacSignDetails> mZodiac;
    int mLikePerPageCount = 20;
    int mThreadCountPerPage = 50;
    int mMaxTimeToDisplayFeedBackUI = 0;
    int mReviewCountAfterUIDisplayForChlgs = 0;
    int mReviewCountAfterUIDisplayForTrnt = 0;
    int mMaxCharLimitForFeedBack = 20;
    // Mutable because the const lookup sorts it in place; the rows themselves are not altered,
    // only their order.
    mutable std::vector<TicketDistrubutionDetials> mTicketsDetails;  // GetTicketCount keeps it largest amount first
    std::vector<MegaTournamentLocalisationDetails> mMegaTrntInfoKeys;
    bool mVideoKYCRequired = false;
    int mMaxVideoKYCSubmitLimit = 0;
    int mOnlineStatusRefreshTime = 0;
    // Pieces of text, not whole ids: an id that contains one of them anywhere counts as a bot's.
    // With an empty list nobody does.
    std::vector<std::string> mBotIdFragments;
    // Keyed by the status code as text, so "01" and "1" are different codes.
    std::vector<WithdrawStatusCodeLocalization> mWithdrawStatusTexts;

    // Not const, since the same visitor call that names a key may also write the value read into
    // the member.
    void Fields(json::Visitor& field);

    bool IsCachingRequiredForChat() const { return mCacheChat; }
    bool IsCachingRequiredForChallenges() const { return mCacheChallenges; }
    int BotChallengeCount() const { return mBotChallengeCount; }
    float TokenToTicketsRate() const { return mTokenToTicketsRate; }
    float FTUEWinningCashLimit() const { return mFTUEWinningCashLimit; }
    std::int64_t NoSkillChallengeCount() const { return mNoSkillChallengeCount; }
    int ChallengeWithdrawAmount() const { return mChallengeWithdrawAmount; }
    bool IsCachingRequiredForTournaments() const { return mCacheTournaments; }
    bool DisableAudio() const { return mDisableAudio; }
    int PendingChallengesResumeFrequency() const { return mPendingChallengesResumeFrequency; }
    bool HideYoutubeCardInWallet() const { return mHideYoutubeCardInWallet; }
    // This and the other list accessors return a reference into the settings. Copy what has to
    // outlast a replacement of the settings by the server.
    const std::vector<std::string>& GamesToExcludeForBattleZone() const { return mGamesToExcludeForBattleZone; }
    float RoomLockTime() const { return mRoomLockTime; }
    float MaxTimeToReconnect() const { return mMaxTimeToReconnect; }
    bool ShouldDisableQuickChallenge() const { return mDisableQuickChallenge; }
    // Reports the general flag alone. Code that depends on mDisableBattleZoneInApp or
    // mDisableBattleZoneInProApp has to test those fields itself.
    bool ShouldDisableBattleZone() const { return mDisableBattleZone; }
    bool ReferralBonusCreditOnRegistration() const { return mReferralBonusCreditOnRegistration; }
    int NameChangeLimit() const { return mNameChangeLimit; }
    int ChallengeTabAutoSwitchInterval() const { return mChallengeTabAutoSwitchInterval; }
    int ChallengeTabAutoSwitchOnMultitTaskInterval() const { return mChallengeTabAutoSwitchOnMultitTaskInterval; }
    int MaxScoreTimePoints() const { return mMaxScoreTimePoints; }
    bool SyncGamePlay() const { return mSyncGamePlay; }
    float NotifierDuration() const { return mNotifierDuration; }
    bool RazorpayEnabled() const { return mRazorpayEnabled; }
    const std::vector<std::string>& ChatNameColors() const { return mChatNameColors; }
    int CashPromptFrequency() const { return mCashPromptFrequency; }
    int CashPromptDailyLimit() const { return mCashPromptDailyLimit; }
    int ChallengeDailyCount() const { return mChallengeDailyCount; }
    std::int64_t ChallengeWaitTimeInSeconds() const { return mChallengeWaitTimeInSeconds; }
    std::int64_t BattleZoneWaitTimeInSeconds() const { return mBattleZoneWaitTimeInSeconds; }
    std::int64_t ChallengeSyncWaitTimeInSeconds() const { return mChallengeSyncWaitTimeInSeconds; }
    std::int64_t BanDurationInSeconds() const { return mBanDurationInSeconds; }
    std::int64_t BanChatDurationInSeconds() const { return mBanChatDurationInSeconds; }
    const std::string& GlobalChatRoomId() const { return mGlobalChatRoomId; }
    const std::vector<WonReward>& RewardForReferred() const { return mRewardForReferred; }
    const std::vector<WonReward>& RewardForReferrer() const { return mRewardForReferrer; }
    const std::vector<WonReward>& RewardForFirstLogin() const { return mRewardForFirstLogin; }
    const std::vector<platform::ReferralRewards>& ReferralRewards() const { return mReferralRewards; }
    // The optional is handed out whole so that a caller can tell a missing list from an empty one;
    // test it before dereferencing.
    const std::optional<std::vector<platform::ReferralRewards>>& YoutuberReferralRewards() const {
        return mYoutuberReferralRewards;
    }
    int RendOTPWaitTime() const { return mRendOTPWaitTime; }
    int GlobalLeaderboardEntriesPerPage() const { return mGlobalLeaderboardEntriesPerPage; }
    std::int64_t TokenCollectionDuration() const { return mTokenCollectionDuration; }
    int MessagesPerPage() const { return mMessagesPerPage; }
    int PersonalMessagesPerPage() const { return mPersonalMessagesPerPage; }
    // A fixed bound that is independent of the stepped minimum from CurrentMinimumWithdrawalLimit;
    // neither looks at the other.
    int MinimumWithdrawalLimitBeforeKYC() const { return mMinimumWithdrawalLimitBeforeKYC; }
    int MaximumWithdrawalLimitBeforeKYC() const { return mMaximumWithdrawalLimitBeforeKYC; }
    std::int64_t RefreshDuration() const { return mRefreshDuration; }
    const std::string& FirstCashTournament() const { return mFirstCashTournament; }
    const std::vector<std::string>& ChatRoomRules() const { return mChatRoomRules; }
    const std::vector<std::string>& GlobalChatRoomRules() const { return mGlobalChatRoomRules; }
    const std::vector<platform::BadgeInfo>& BadgeInfo() const { return mBadgeInfo; }
    const std::vector<LocalNotificationDataInfo>& AllLocalNotificationData() const { return mAllLocalNotificationData; }
    std::int64_t TotalBlockTimeFromSpaming() const { return mTotalBlockTimeFromSpaming; }
    std::int64_t WinnersRange() const { return mWinnersRange; }
    // The raw steps. For the minimum that applies to a player, ask CurrentMinimumWithdrawalLimit.
    const std::vector<std::int64_t>& WithdrawalLimits() const { return mWithdrawalLimits; }
    std::int64_t DailyWithdrawLimit() const { return mDailyWithdrawLimit; }
    std::int64_t DailyNoOfWithdrawalCount() const { return mDailyNoOfWithdrawalCount; }
    bool CashOutEnabled() const { return mCashOutEnabled; }
    // Hands back the server's value only; the session's flag is not consulted here.
    bool CashInEnabled() const { return mCashInEnabled; }
    const std::vector<CashPack>& CashPacks() const { return mCashPacks; }
    const std::vector<BoosterPack>& BoosterPacks() const { return mBoosterPacks; }
    int MinCashDeposit() const { return mMinCashDeposit; }
    int MaxCashDeposit() const { return mMaxCashDeposit; }
    bool DisableAddCashInput() const { return mDisableAddCashInput; }
    const std::vector<int>& YoutuberEarningStages() const { return mYoutuberEarningStages; }
    int YoutubePrizePercentage() const { return mYoutubePrizePercentage; }
    const std::vector<std::int64_t>& ServerDownOnStatusCodes() const { return mServerDownOnStatusCodes; }
    const std::vector<StageInfo>& PooledTournamentStageInfo() const { return mPooledTournamentStageInfo; }
    const std::vector<ZodiacSignDetails>& MirvoZodiacSignDetials() const { return mZodiac; }
    int LikePerPageCount() const { return mLikePerPageCount; }
    int ThreadCountPerPage() const { return mThreadCountPerPage; }
    int MaxTimeToDisplayFeedBackUI() const { return mMaxTimeToDisplayFeedBackUI; }
    int ReviewCountAfterUIDisplayForChlgs() const { return mReviewCountAfterUIDisplayForChlgs; }
    int ReviewCountAfterUIDisplayForTrnt() const { return mReviewCountAfterUIDisplayForTrnt; }
    int MaxCharLimitForFeedBack() const { return mMaxCharLimitForFeedBack; }
    // The order of the rows depends on whether GetTicketCount has run: as received before, largest
    // amount first after. Don't hold an index or iterator into the list across such a call.
    const std::vector<TicketDistrubutionDetials>& TicketsDetails() const { return mTicketsDetails; }
    const std::vector<MegaTournamentLocalisationDetails>& MegaTrntInfoKeys() const { return mMegaTrntInfoKeys; }
    bool IsVideoKYCRequired() const { return mVideoKYCRequired; }
    int MaxVideoKYCSubmitLimit() const { return mMaxVideoKYCSubmitLimit; }
    int OnlineStatusRefreshTime() const { return mOnlineStatusRefreshTime; }

    // One minute more than the configured value, so the default of 0 still gives 60 seconds and a
    // setting of 300 gives 360.
    int BattleZoneChallengeExpiryDuration() const { return mBattleZoneChallengeExpiry + 60; }
    /// False for good once the preference "frst_trn_done" is set.
    bool EnableFirstCashTournament() const;
    // False for an empty id. The test is for a contained fragment, so a short fragment can match
    // many ids.
    bool IsBotID(std::string_view inId) const;
    /// 0 to 1; a half for a clip that is not listed.
    float GetVolumeForAudioType(const std::string& inClipName) const;
    /// The tickets of the largest row that `inAmount` reaches. Sorts the rows, largest amount first.
    float GetTicketCount(double inAmount, VirtualCurrency inTicketType) const;
    // Gives a key of the language table, not a text to show, and an empty string for a code that
    // has no row.
    std::string GetLocalizationForStatusCodeKey(std::string_view inStatusCode) const;
    // PromoFrequency::kUnlimited for a screen without a row, so the result can be compared with a
    // count directly, with no special case.
    int GetPromoFrequencyForUI(UserinterfaceType inScreen) const;
    // Comes from the same row as the frequency and falls back in the same way.
    int GetPromoThresholdForUI(UserinterfaceType inScreen) const;
    /// The smallest withdrawal rises in steps with the amount withdrawn so far.
    std::int64_t CurrentMinimumWithdrawalLimit(std::int64_t inWithdrawn) const;
    // A filtered copy in the order of the table, empty when no row has the category. Changing it
    // leaves the settings alone.
    std::vector<LocalNotificationDataInfo> GetLocalNotificationData(LocalNotificationCateogry inCategory) const;
    // The answer eNone is ambiguous: it stands for an unknown id as well as for a row whose own
    // category is eNone.
    LocalNotificationCateogry GetLocalNotificationCateogry(int inId) const;
    // Null for a quest without a row. The pointer leads into mQuestTexts, so use it at once and
    // don't keep it past a change of the settings.
    const QuestsLocalizationInfo* GetQuestsLocalization(QuestsType inQuest) const;
    // One name per entry, in table order and with the spelling received; duplicates are not
    // removed.
    std::vector<std::string> GetAllCountries() const;
    /// The country's name is matched without regard to case; none for a country that is not listed.
    std::optional<std::vector<std::string>> GetAllStates(std::string_view inCountry) const;
    /// None for a permission that has no row.
    std::optional<std::vector<std::string>> GetPermissionSteps(PermissionType inPermission) const;
    /// The general rules, then those of the mode or kind.
    std::optional<std::vector<std::string>> GetTransactionRules(TransactionMode inMode) const;
    // Works as the transaction rules do, with the tournament type as key. An engaged but empty
    // result means that a row was found whose list holds nothing.
    std::optional<std::vector<std::string>> GetTournamentRules(TournamentType inType) const;
};

}  // namespace wb::platform

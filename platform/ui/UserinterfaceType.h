/*
 * Numbers the platform's screens and, separately, its notifiers, and declares the lookup of their
 * names. Both enums are scoped and one byte wide, so a screen cannot be passed where a notifier is
 * expected although their numbers overlap.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace wb::platform {

/// The platform's screens. The numbers are stored in the display counters, so they never change, and 37 and 42 are
/// not given out. resources/VelquinRALLSDKUIs.json says which class answers to each.
enum class UserinterfaceType : std::int8_t {
    // Also the value that a zero-initialized variable holds, so it must not stand for a real
    // screen.
    eNone = 0,
    eMainMenu = 1,
    eTournamentDetailsUI = 2,
    eRegistrationUI = 3,
    eEntryConfirmationUI = 4,
    eTournamentResultUI = 5,
    eTournamentEndUI = 6,
    ePrizeBreakupUI = 7,
    eFullLeaderboardUI = 8,
    eNoNetworkDialog = 9,
    eSessionExpiredDialog = 10,
    eEditProfile = 11,
    eDropDownUI = 12,
    eTournamentChatUI = 13,
    eFeaturedTournamentUI = 14,
    eTasksUI = 15,
    eAddCashUI = 16,
    eWithdrawCashUI = 17,
    eChatRulesUI = 18,
    eTransactionUI = 19,
    eRewardUI = 20,
    eTransactionInfoUI = 21,
    eSimpleDialogUI = 22,
    eKYCSubmission = 23,
    eKYCStatusUI = 24,
    eWithdrawalStatusUI = 25,
    ePromoUI = 26,
    eTournamentResultUIFromHistory = 27,
    eFriendsProfile = 28,
    eReferAndEarnUI = 29,
    eInviteContactUI = 30,
    eGlobalChatUI = 31,
    eRemoveFriend = 32,
    eOptionPopUp = 33,
    ePermissionUI = 34,
    ePaymentStatusUI = 35,
    eFriendZoneUI = 36,
    // Every number is written out, so that the gap before this line and the one after 41 survive
    // when lines are added or moved.
    eServerMaintenance = 38,
    eAnnouncementUI = 39,
    eOfficialsUI = 40,
    eBanUI = 41,
    eChallengeMatchUI = 43,
    eChallengeResultUI = 44,
    eEntryConfirmationChallengeUI = 45,
    eAboutGameUI = 46,
    eCashPrompt = 47,
    eYoutuberSpecailCodeUI = 48,
    eProfilePhotoViewer = 49,
    eMyCouponsUI = 50,
    eCouponDetailsUI = 51,
    eSelectCouponsUI = 52,
    eFavouriteGamePanel = 53,
    eFirstCashTrnt = 54,
    eFirstCouponCollection = 55,
    eRecentLikers = 56,
    eFeedBack = 57,
    eChatThreadUI = 58,
    ePersonalChatUI = 59,
    eStrangerThreadUI = 60,
    eMegaContestInfoUI = 61,
    eAboutTickets = 62,
    eKYCSelectionUI = 63,
    eBattleZoneAllGamesUI = 64,
    eBattleZoneNewFeesUI = 65,
    eSpecialOfferUI = 66,
    ePlazoroIntro = 67,
    eFriendsAndContactsUI = 68,
    // The highest number in use; a new screen takes 70. The signed byte ends at 127, which leaves
    // 58 more.
    eTokenConversion = 69,
};

// Counts on its own: 1 is the challenge notifier here but eMainMenu among the screens, so a bare
// number says nothing without its enum.
enum class UserinterfaceNotifierType : std::int8_t { eNone = 0, eChallengeNotifierUI = 1 };

/// The member's name, such as "eMainMenu".
std::string_view Name(UserinterfaceType inType);
std::string_view Name(UserinterfaceNotifierType inType);

}  // namespace wb::platform

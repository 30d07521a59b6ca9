/*
 * Gives the enumerators of the two screen enums their names as text. Both overloads return views
 * of string literals, so a result stays valid for the whole run and costs no allocation. They
 * differ for a number that has no enumerator: the screen overload returns an empty view, the
 * notifier overload "eNone".
 */
#include "platform/ui/UserinterfaceType.h"

namespace wb::platform {

// Maps by enumerator and not by position, so the gaps in the numbering need no filler entries as
// they would in an array indexed by the value.
std::string_view Name(UserinterfaceType inType) {
    using enum UserinterfaceType;
    // There is no default label, which lets a compiler with switch warnings on point out an
    // enumerator that was added without a name here.
    switch (inType) {
        case eNone: return "eNone";
        case eMainMenu: return "eMainMenu";
        case eTournamentDetailsUI: return "eTournamentDetailsUI";
        case eRegistrationUI: return "eRegistrationUI";
        case eEntryConfirmationUI: return "eEntryConfirmationUI";
        case eTournamentResultUI: return "eTournamentResultUI";
        case eTournamentEndUI: return "eTournamentEndUI";
        case ePrizeBreakupUI: return "ePrizeBreakupUI";
        case eFullLeaderboardUI: return "eFullLeaderboardUI";
        case eNoNetworkDialog: return "eNoNetworkDialog";
        case eSessionExpiredDialog: return "eSessionExpiredDialog";
        case eEditProfile: return "eEditProfile";
        case eDropDownUI: return "eDropDownUI";
        case eTournamentChatUI: return "eTournamentChatUI";
        case eFeaturedTournamentUI: return "eFeaturedTournamentUI";
        case eTasksUI: return "eTasksUI";
        case eAddCashUI: return "eAddCashUI";
        case eWithdrawCashUI: return "eWithdrawCashUI";
        case eChatRulesUI: return "eChatRulesUI";
        case eTransactionUI: return "eTransactionUI";
        case eRewardUI: return "eRewardUI";
        case eTransactionInfoUI: return "eTransactionInfoUI";
        case eSimpleDialogUI: return "eSimpleDialogUI";
        case eKYCSubmission: return "eKYCSubmission";
        case eKYCStatusUI: return "eKYCStatusUI";
        case eWithdrawalStatusUI: return "eWithdrawalStatusUI";
        case ePromoUI: return "ePromoUI";
        // A screen of its own with its own number, 27, apart from eTournamentResultUI, which is 5;
        // the two names must not be merged.
        case eTournamentResultUIFromHistory: return "eTournamentResultUIFromHistory";
        case eFriendsProfile: return "eFriendsProfile";
        case eReferAndEarnUI: return "eReferAndEarnUI";
        case eInviteContactUI: return "eInviteContactUI";
        case eGlobalChatUI: return "eGlobalChatUI";
        case eRemoveFriend: return "eRemoveFriend";
        case eOptionPopUp: return "eOptionPopUp";
        case ePermissionUI: return "ePermissionUI";
        case ePaymentStatusUI: return "ePaymentStatusUI";
        case eFriendZoneUI: return "eFriendZoneUI";
        // Follows 36 directly in this list although its value is 38. The number 37 has no case and
        // ends at the return below the switch, as does 42.
        case eServerMaintenance: return "eServerMaintenance";
        case eAnnouncementUI: return "eAnnouncementUI";
        case eOfficialsUI: return "eOfficialsUI";
        case eBanUI: return "eBanUI";
        case eChallengeMatchUI: return "eChallengeMatchUI";
        case eChallengeResultUI: return "eChallengeResultUI";
        case eEntryConfirmationChallengeUI: return "eEntryConfirmationChallengeUI";
        case eAboutGameUI: return "eAboutGameUI";
        case eCashPrompt: return "eCashPrompt";
        // The text repeats the enumerator letter for letter, its spelling included. Whoever
        // renames one has to change the other, because nothing ties them together at compile time.
        case eYoutuberSpecailCodeUI: return "eYoutuberSpecailCodeUI";
        case eProfilePhotoViewer: return "eProfilePhotoViewer";
        case eMyCouponsUI: return "eMyCouponsUI";
        case eCouponDetailsUI: return "eCouponDetailsUI";
        case eSelectCouponsUI: return "eSelectCouponsUI";
        case eFavouriteGamePanel: return "eFavouriteGamePanel";
        case eFirstCashTrnt: return "eFirstCashTrnt";
        case eFirstCouponCollection: return "eFirstCouponCollection";
        case eRecentLikers: return "eRecentLikers";
        case eFeedBack: return "eFeedBack";
        case eChatThreadUI: return "eChatThreadUI";
        case ePersonalChatUI: return "ePersonalChatUI";
        case eStrangerThreadUI: return "eStrangerThreadUI";
        case eMegaContestInfoUI: return "eMegaContestInfoUI";
        case eAboutTickets: return "eAboutTickets";
        case eKYCSelectionUI: return "eKYCSelectionUI";
        case eBattleZoneAllGamesUI: return "eBattleZoneAllGamesUI";
        case eBattleZoneNewFeesUI: return "eBattleZoneNewFeesUI";
        case eSpecialOfferUI: return "eSpecialOfferUI";
        case ePlazoroIntro: return "ePlazoroIntro";
        case eFriendsAndContactsUI: return "eFriendsAndContactsUI";
        case eTokenConversion: return "eTokenConversion";
    }
    // Reached only by a value without an enumerator, such as 37 cast from a stored number. The
    // view is empty and its data() is null, so test it with empty() and do not pass it on as a C
    // string.
    return {};
}

// With two enumerators a comparison is enough, but a third one would be reported as "eNone" until
// it is added here.
std::string_view Name(UserinterfaceNotifierType inType) {
    return inType == UserinterfaceNotifierType::eChallengeNotifierUI ? "eChallengeNotifierUI" : "eNone";
}

}  // namespace wb::platform

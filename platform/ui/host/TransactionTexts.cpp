/*
 * Names a wallet transaction's source and its event in two steps: the value is mapped to a
 * localization key, then the key to its text in the current language. An empty key marks a value
 * without a name and never reaches the lookup.
 */
#include "platform/client/features/wallet/TransactionRecords.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {
namespace {

// An event without a case here shows no text and causes no error. The default also keeps compilers
// from warning about a forgotten enumerator, so a new event has to be added by hand.
std::string_view KeyOf(TransactionEvent inValue) {
    using enum TransactionEvent;
    switch (inValue) {
        case eTournamentEntry: return "trnmnt_entry_event";
        case eTournamentWin: return "trnmnt_win_event";
        case eDailyBonus: return "daily_bonus_event";
        case eQuestCompletion: return "quest_com_event";
        case eFriendReferral: return "frnd_ref_event";
        case eTournamentRefund: return "trnmnt_refnd_event";
        case eWithdrawal: return "withdrawal_event";
        case eRegistrationBonus: return "register_event";
        case eVersionUpgrade: return "ver_upgrade_event";
        case eAppInstallBonus: return "app_install_event";
        case eReferralBonus: return "referral_event";
        case eCashRefund: return "cash_refund_event";
        case eCashDeposite: return "cash_deposite_event";
        case eCashInBonus: return "cash_in_bonus_event";
        case eChallengeEntry: return "chlng_entry_event";
        case eChallengeWin: return "chlng_entry_win";
        case eChallengeRefund: return "chlng_entry_refund";
        case eYoutuberProgram: return "utube_program";
        case eYoutuberProgramTournaments: return "utube_program_trn";
        case eMegaTournaments: return "mega_trn_tran";
        case eTournamentPlayed: return "trn_played_event";
        case eChallengePlayed: return "chlng_played_event";
        case eDeeplinkOffer: return "deeplink_event";
        case eBonusCashExpire: return "bonus_cash_expire";
        default: return {};
    }
}

// Stops an empty key before GetLocalizedString, which would treat it as a missing text.
std::string TextOrNothing(std::string_view inKey) {
    return inKey.empty() ? std::string() : GetLocalizedString(inKey);
}

}  // namespace

// eCashDeposite takes its key from here; every other source is left to TextKeyOf, whose empty
// result ends as an empty text.
std::string GetTransactionDestinationText(TransactionSource inSource) {
    return TextOrNothing(inSource == TransactionSource::eCashDeposite ? "tnxn_dest_cash_deposite"
                                                                      : TextKeyOf(inSource));
}

std::string GetEventName(TransactionEvent inEvent) {
    return TextOrNothing(KeyOf(inEvent));
}

}  // namespace wb::platform

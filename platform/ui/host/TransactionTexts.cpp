#include "platform/client/features/wallet/TransactionRecords.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {
namespace {

std::string_view KeyOf(TransactionSource inValue) {
    using enum TransactionSource;
    switch (inValue) {
        case eTournamentWin: return "tnxn_src_trn_win";
        case ePaytm: return "tnxn_src_paytm";
        case eQuestComplete: return "tnxn_src_quest";
        case eCashWinning: return "tnxn_src_cash_win";
        case eCashBonus: return "tnxn_src_cash_bonus";
        case eCashDeposite: return "tnxn_dest_cash_deposite";
        case eTournamentRefund: return "tnxn_src_trn_refund";
        case eUPI: return "tnxn_src_upi";
        case eBankTransfer: return "tnxn_src_bank_transfer";
        case eTournamentEntry: return "tnxn_src_trn_entry";
        case eTokenEntry: return "tnxn_src_token_entry";
        case eTicketEntry: return "tnxn_src_ticket_entry";
        case eReferral: return "tnxn_src_referral_entry";
        case eCreditCard: return "tnxn_src_credit_card";
        case eDebitCard: return "tnxn_src_debit_card";
        case eNetBanking: return "tnxn_src_net_bank";
        case eInstall: return "tnxn_src_install";
        case eRegistration: return "tnxn_src_registration";
        case eDepositeBonus: return "tnxn_src_deposite_bonus";
        case eChallengeEntry: return "tnxn_src_chlng_entry";
        case eChallengeWin: return "tnxn_src_chlng_win";
        case eChallengeRefund: return "tnxn_src_chlng_refund";
        case eYoutuberProgram: return "tnxn_src_utube_program";
        case eYoutuberProgramTournaments: return "tnxn_src_utube_trn";
        case eRazorPay: return "tnxn_src_razorpay";
        case eTournamentCoupons: return "tnxn_src_trn_coupons";
        case eMegaTournament: return "tnxn_src_mega_trn";
        case eTicketDeposite: return "tnxn_src_trn_ticket_depo";
        case eTournamentPlayed: return "tnxn_src_trn_played";
        case eChallengePlayed: return "tnxn_src_chlng_played";
        case eDeeplinkOffer: return "tnxn_src_deeplink";
        case eBonusCashExpire: return "tnxn_src_bns_cash_exp";
        default: return {};
    }
}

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

std::string TextOrNothing(std::string_view inKey) {
    return inKey.empty() ? std::string() : GetLocalizedString(inKey);
}

}  // namespace

std::string GetTransactionDestinationText(TransactionSource inSource) {
    return TextOrNothing(KeyOf(inSource));
}

std::string GetEventName(TransactionEvent inEvent) {
    return TextOrNothing(KeyOf(inEvent));
}

}  // namespace wb::platform

#include "platform/client/features/wallet/TransactionRecords.h"

namespace wb::platform {

std::string_view TextKeyOf(TransactionSource inSource) {
    using enum TransactionSource;
    switch (inSource) {
        case eTournamentWin: return "tnxn_src_trn_win";
        case ePaytm: return "tnxn_src_paytm";
        case eQuestComplete: return "tnxn_src_quest";
        case eCashWinning: return "tnxn_src_cash_win";
        case eCashBonus: return "tnxn_src_cash_bonus";
        case eCashDeposite: return "tnxn_src_cash_deposite";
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

std::string_view TransactionBasicInfo::GetTransactionStatusTextKey() const {
    using enum platform::TransactionStatus;
    switch (mStatus) {
        case eFailed: return "tnxn_fail";
        case eAccepted: return "tnxn_success";
        case eWating: return "tnxn_progress";
        default: return {};
    }
}

}  // namespace wb::platform

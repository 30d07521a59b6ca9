/*
 * Turns enum values into the spelling of their enumerators, mainly for text that people read, such
 * as the entries of SampleAnalyticEventLogger. Each overload is a switch without a default,
 * followed by a fallback that writes the value as a number. Leaving out the default lets a
 * compiler that checks switches point out an enumerator that was added without a name.
 */
#include "platform/engagement/analytics/MemberNames.h"

#include "engine/text/Format.h"
#include "platform/client/core/ValueTypes.h"
#include "platform/client/features/wallet/CashInResult.h"
#include "platform/ui/payloads/MenuPayloads.h"
#include "platform/ui/payloads/WalletPayloads.h"

namespace wb::platform {

// Together with the overload for CashInTransactionStatus this serves the logger's OnCashIn entry.
std::string MemberName(AddCashSource inValue) {
    switch (inValue) {
        case AddCashSource::eHUD: return "eHUD";
        case AddCashSource::eWallet: return "eWallet";
        case AddCashSource::eTournamentEntry: return "eTournamentEntry";
    }
    // Reached when the value matches no case, as can happen with a number cast to the enum. A
    // value of 9 would come out as "9".
    return text::ToString(inValue);
}

std::string MemberName(CashInTransactionStatus inValue) {
    switch (inValue) {
        case CashInTransactionStatus::eTransactionFailed: return "eTransactionFailed";
        case CashInTransactionStatus::eTransactionPending: return "eTransactionPending";
        case CashInTransactionStatus::eTransactionSuccess: return "eTransactionSuccess";
    }
    return text::ToString(inValue);
}

// Keeps eNone and eOthers apart, whereas AnalyticsManager sends both as "other". The two texts are
// therefore not interchangeable.
std::string MemberName(Gender inValue) {
    switch (inValue) {
        case Gender::eNone: return "eNone";
        case Gender::eMale: return "eMale";
        case Gender::eFemale: return "eFemale";
        case Gender::eOthers: return "eOthers";
    }
    return text::ToString(inValue);
}

// The logger uses this for video KYC entries. Its OnCashOut also receives a KYCStatus but does not
// write it.
std::string MemberName(KYCStatus inValue) {
    switch (inValue) {
        case KYCStatus::eNotSubmitted: return "eNotSubmitted";
        case KYCStatus::eInProcessing: return "eInProcessing";
        case KYCStatus::eAccepted: return "eAccepted";
        case KYCStatus::eRejected: return "eRejected";
        case KYCStatus::eBlocked: return "eBlocked";
        case KYCStatus::eReSubmitted: return "eReSubmitted";
        case KYCStatus::eIntermediateAccepted: return "eIntermediateAccepted";
        case KYCStatus::eIntermediateReject: return "eIntermediateReject";
        case KYCStatus::eIntermediateBan: return "eIntermediateBan";
        case KYCStatus::eVideoKYCInitiated: return "eVideoKYCInitiated";
        case KYCStatus::eVideoKYCAccepted: return "eVideoKYCAccepted";
        case KYCStatus::eVideoKYCRejected: return "eVideoKYCRejected";
        case KYCStatus::eVideoKYCForcedRejected: return "eVideoKYCForcedRejected";
    }
    return text::ToString(inValue);
}

// eNone is a named member and gives "eNone", not empty text or a number.
std::string MemberName(MainMenuPanel inValue) {
    switch (inValue) {
        case MainMenuPanel::eNone: return "eNone";
        case MainMenuPanel::eSocial: return "eSocial";
        case MainMenuPanel::eMyGames: return "eMyGames";
        case MainMenuPanel::eHome: return "eHome";
        case MainMenuPanel::eWallet: return "eWallet";
        case MainMenuPanel::eProfile: return "eProfile";
    }
    return text::ToString(inValue);
}

std::string MemberName(MyGamesTabType inValue) {
    switch (inValue) {
        case MyGamesTabType::eTournaments: return "eTournaments";
        case MyGamesTabType::eChallenges: return "eChallenges";
        case MyGamesTabType::eLeagues: return "eLeagues";
    }
    return text::ToString(inValue);
}

// The text is the enumerator's name and not a label for players, so a renamed enumerator needs its
// string changed by hand.
std::string MemberName(VirtualCurrency inValue) {
    switch (inValue) {
        case VirtualCurrency::eNone: return "eNone";
        case VirtualCurrency::eGoldTicket: return "eGoldTicket";
        case VirtualCurrency::eRallToken: return "eRallToken";
        case VirtualCurrency::eCash: return "eCash";
        case VirtualCurrency::eRealWorldGoodie: return "eRealWorldGoodie";
        case VirtualCurrency::eAmazonVoucher: return "eAmazonVoucher";
        case VirtualCurrency::ePaytmVoucher: return "ePaytmVoucher";
        case VirtualCurrency::eCoupons: return "eCoupons";
    }
    return text::ToString(inValue);
}

}  // namespace wb::platform

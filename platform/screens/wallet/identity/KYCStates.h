#pragma once

#include "platform/client/core/ValueTypes.h"

/// The states of the identity check, in the groups that the screens tell apart.
namespace wb::platform {

inline bool IsKYCAccepted(KYCStatus inStatus) {
    return inStatus == KYCStatus::eAccepted || inStatus == KYCStatus::eVideoKYCAccepted;
}

/// A document is being looked at.
inline bool IsKYCInReview(KYCStatus inStatus) {
    return inStatus == KYCStatus::eInProcessing ||
           (inStatus >= KYCStatus::eReSubmitted && inStatus <= KYCStatus::eIntermediateBan);
}

/// Failed, with another try allowed.
inline bool IsKYCRejected(KYCStatus inStatus) {
    return inStatus == KYCStatus::eRejected || inStatus == KYCStatus::eVideoKYCRejected ||
           inStatus == KYCStatus::eVideoKYCForcedRejected;
}

inline bool IsVideoKYC(KYCStatus inStatus) {
    return inStatus >= KYCStatus::eVideoKYCInitiated && inStatus <= KYCStatus::eVideoKYCForcedRejected;
}

/// Nothing is paid out before a video check has been made.
inline bool IsVideoKYCDue(KYCStatus inStatus) {
    return inStatus == KYCStatus::eVideoKYCInitiated || inStatus == KYCStatus::eVideoKYCForcedRejected;
}

}  // namespace wb::platform

#include "platform/screens/challenges/rows/ChallengeTexts.h"

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

std::string TicketsLine(std::string_view inKey, const ChallengeDetails& inChallenge) {
    const float tickets = SDK().MirvoSDKSettings().GetTicketCount(inChallenge.EntryCount(), inChallenge.TicketCredit());
    if (tickets < 1 || inChallenge.TicketCredit() == VirtualCurrency::eNone) return {};
    return GetLocalizedString(inKey) + " <sprite=2> " + PlainAmount(tickets);
}

}  // namespace wb::platform

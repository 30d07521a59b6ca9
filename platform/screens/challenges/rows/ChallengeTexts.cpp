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

std::string PrizePoolLine(const ChallengeDetails& inChallenge) {
    using enum VirtualCurrency;
    const VirtualCurrency prize = inChallenge.RewardType();
    const int sprite = prize == eCoupons ? 1 : prize == eGoldTicket ? 2 : prize == eRallToken ? 3 : 0;
    return text::Format("{0} : <sprite={1}> {2}", GetLocalizedString("prize_pool"), sprite,
                        PlainAmount(inChallenge.RewardCount()));
}

}  // namespace wb::platform

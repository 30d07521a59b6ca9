#include "engine/codec/Codec.h"
#include "platform/client/features/engagement/CampaignStore.h"
#include "platform/device/CheckoutRecords.h"
#include "platform/device/NotificationSchedulers.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {
namespace {

using namespace platform;

template <class... Records>
void ReadAs(std::size_t index, const json::Value& answer) {
    std::size_t at = 0;
    ((at++ == index ? (void)json::TryFromValue<Records>(answer) : void()), ...);
}

constexpr std::size_t kRecords = 9;

// Small enough that a bomb ends quickly.
constexpr std::size_t kMostInflated = 1 << 20;

}  // namespace

// What the phone's plug-ins answer (checkouts, the video check, a push's extra data) and the engagement server's
// campaigns, into their records. The first byte picks the record; the second says whether the rest is gzip data.
void Answers(std::string_view bytes) {
    if (bytes.size() < 2) return;
    const std::size_t record = static_cast<unsigned char>(bytes[0]) % kRecords;
    std::optional<std::string> text(bytes.substr(2));
    if (bytes[1] & 1) text = codec::Gunzip(*text, kMostInflated);
    const std::optional<json::Value> answer = text ? json::TryParse(*text) : std::nullopt;
    if (!answer) return;
    ReadAs<PayTmTransactionResponse, PayTmCashInResponse, RazorPayTransactionResponse, RazorPayCashInResponse,
           SelfKycInitResponse, NotificationExtraData, VelquinOrvistanChallengesPayload,
           VelquinOrvistanTournamentPayload, VelquinOrvistanTournamentCampaign>(record, *answer);
}

}  // namespace wb::fuzz

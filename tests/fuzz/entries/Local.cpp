#include "platform/client/core/config/AppConfig.h"
#include "platform/client/core/config/ConfigRecords.h"
#include "platform/client/core/config/LocalizationData.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/core/storage/RijndaelEncryption.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/client/features/engagement/PlayerLocalSave.h"
#include "platform/client/features/tournaments/TournamentRecords.h"
#include "platform/client/images/ImageRecords.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {
namespace {

using namespace platform;

/// The store writes what it read, and must read that back as it was.
template <class Record>
void ReadAndStore(std::string_view text) {
    const std::optional<Record> record = json::TryDeserialize<Record>(text);
    if (!record) return;
    const std::string stored = json::Serialize(*record);
    const std::optional<Record> again = json::TryDeserialize<Record>(stored);
    if (!again) Broken("A stored record does not read back: " + stored);
    if (json::Serialize(*again) != stored) Broken("A stored record reads back otherwise: " + stored);
}

template <class... Records>
void ReadAs(std::size_t index, std::string_view text) {
    std::size_t at = 0;
    ((at++ == index ? ReadAndStore<Records>(text) : void()), ...);
}

constexpr std::size_t kRecords = 11;

void ReadRecord(std::size_t index, std::string_view text) {
    ReadAs<PlayerLocalSave, UserPreference, ChallengeDetails, TournamentStaticDetails, CachedImagesCollection,
           ConfigCheckSum, SDKSettings, CouponDetailsConfig, AppDisplayConfig, LocalizationData, AppConfigInfo>(
        index % kRecords, text);
}

}  // namespace

// A file of the data folder into the records that are kept there. The first byte picks the record; the second says
// whether the rest is enciphered, as the store writes it, or the JSON text inside.
void Local(std::string_view bytes) {
    if (bytes.size() < 2) return;
    const std::size_t record = static_cast<unsigned char>(bytes[0]);
    const bool enciphered = bytes[1] & 1;
    bytes.remove_prefix(2);
    if (!enciphered) return ReadRecord(record, bytes);
    static const RijndaelEncryption cipher(/*lockedToDevice*/ false);
    if (const auto text = cipher.Decrypt(bytes)) ReadRecord(record, *text);
}

}  // namespace wb::fuzz

#include "platform/client/features/games/GameRecords.h"

#include "engine/text/Text.h"

namespace wb::platform {

bool PlayerSavedData::IsNewerThan(const std::string& inLocalTimeStamp) const {
    return text::ParseInt64(mTimeStamp).value_or(0) > text::ParseInt64(inLocalTimeStamp).value_or(0);
}

}  // namespace wb::platform

#include "platform/client/features/social/OnlineStatusClient.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/FindRow.h"
#include "platform/client/core/config/SDKSettings.h"

namespace wb::platform {
namespace {

constexpr const char* kBotActivity = "pz_bot";
constexpr const char* kNobody = "0";
constexpr double kMinutesKeptWhenStale = 10;

}  // namespace

// One setting serves twice: as the minutes for which an entry is fresh, and as the seconds for which a player who was
// active counts as online.

OnlineStatusClient::OnlineStatusClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    mQueue.BeforeCallback(ReplyStage::eOnlineStatus).Add(this, &OnlineStatusClient::UpdatePlayersOnlineStatus);
}

void OnlineStatusClient::CheckOnlineStatus(const std::vector<std::string>& inIds) {
    // A list that starts empty is filled without looking anything up: a bot named twice is listed twice.
    const bool isFirst = mPlayersOnlineStatusInfo.empty();
    if (!isFirst) UpdatePlayerOnlineStatusList();
    OnlineStatusRequest body{.mAccountID = AccountId()};
    for (const std::string& id : inIds) {
        if (NoteInterest(id, isFirst) && id != kNobody && id != AccountId() && std::ranges::count(body.mIDs, id) == 0)
            body.mIDs.push_back(id);
    }
    Announce();

    if (body.mIDs.empty() || mQueue.IsIDsRequestAlreadyExistInQueue(body, ServerMessageType::eOnlineStatus)) return;
    mQueue.Send<OnlineStatusResponse>(ServerMessageType::eOnlineStatus, body);
}

bool OnlineStatusClient::NoteInterest(const std::string& inId, bool inIsFirst) {
    const DateTime now = mManager.CurrentTime();
    PlayerOnlineStatusDetail* entry =
        inIsFirst ? nullptr : FindRow(mPlayersOnlineStatusInfo, &PlayerOnlineStatusDetail::mID, inId);
    if (entry) entry->SetRequestTime(now);
    if (!Settings().IsBotID(inId))
        return !entry || (now - entry->UpdatedTime()).TotalMinutes() > Settings().OnlineStatusRefreshTime();

    if (entry) {
        entry->SetUpdatedTime(now);
    } else {
        log::Warning("Checking Bot Online");
        mPlayersOnlineStatusInfo.push_back({inId, kBotActivity, now});
    }
    return false;
}

void OnlineStatusClient::UpdatePlayerOnlineStatusList() {
    const DateTime now = mManager.CurrentTime();
    const double limit = Settings().OnlineStatusRefreshTime() + kMinutesKeptWhenStale;
    std::erase_if(mPlayersOnlineStatusInfo, [&](const PlayerOnlineStatusDetail& entry) {
        return entry.GetRequestTime() != DateTime() && (now - entry.GetRequestTime()).TotalMinutes() > limit;
    });
}

bool OnlineStatusClient::IsOnline(std::string_view inLastSeenTime) const {
    return IsOnline(inLastSeenTime, mManager.CurrentTime());
}

bool OnlineStatusClient::IsOnline(std::string_view inLastSeenTime, DateTime inWhen) const {
    if (inLastSeenTime == kBotActivity) return true;
    const auto seconds = text::ParseInt64(inLastSeenTime);
    if (!seconds) return false;
    // The gap is judged in single precision.
    const auto gap = static_cast<float>(std::abs((inWhen - LocalTime(*seconds)).TotalSeconds()));
    return gap < static_cast<float>(Settings().OnlineStatusRefreshTime());
}

void OnlineStatusClient::UpdatePlayersOnlineStatus(const ClientRequest& inRequest) {
    const auto* reply = inRequest.ReplyAs<IOnlineStatus>();
    if (reply && inRequest.StatusCode() == ServerStatusCode::eOk)
        mPlayersOnlineStatusInfo = reply->GetPlayerOnlineStatusDetails(mManager.CurrentTime());
    Announce();
}

// A copy, because a listener may show rows that ask in turn while it walks the list.
void OnlineStatusClient::Announce() const {
    OnPlayersOnlineStatusUpdate.Raise(std::vector(mPlayersOnlineStatusInfo));
}

}  // namespace wb::platform

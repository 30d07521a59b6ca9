#include "platform/ui/widgets/OnlineDot.h"

#include <algorithm>

#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::platform {

void OnlineDot::Follow(const std::string& inAccountId) {
    Follow(inAccountId, {});
}

void OnlineDot::Follow(const std::string& inAccountId, std::vector<std::string> inOthers) {
    mAccountId = inAccountId;
    mMarker->Hide();
    if (!mAccountId.empty()) {
        Host().OnPlayerOnlineStatusUpdate.Add(this, &OnlineDot::PlayersOnlineStatusUpdate);
        if (std::ranges::count(inOthers, mAccountId) == 0) inOthers.push_back(mAccountId);
    }
    if (!inOthers.empty()) SDK().OnlineStatus().CheckOnlineStatus(inOthers);
}

void OnlineDot::PlayersOnlineStatusUpdate(const std::vector<PlayerOnlineStatusDetail>& inPlayers) {
    const auto player = std::ranges::find(inPlayers, mAccountId, &PlayerOnlineStatusDetail::mID);
    if (player != inPlayers.end()) mMarker->SetVisible(SDK().OnlineStatus().IsOnline(&*player));
}

}  // namespace wb::platform

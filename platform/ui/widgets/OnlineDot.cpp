#include "platform/ui/widgets/OnlineDot.h"

#include <algorithm>

#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::platform {

void OnlineDot::Follow(const std::string& inAccountId) {
    mAccountId = inAccountId;
    mMarker->Hide();
    if (mAccountId.empty()) return;
    Host().OnPlayerOnlineStatusUpdate.Add(this, &OnlineDot::PlayersOnlineStatusUpdate);
    SDK().OnlineStatus().CheckOnlineStatus({mAccountId});
}

void OnlineDot::PlayersOnlineStatusUpdate(const std::vector<PlayerOnlineStatusDetail>& inPlayers) {
    const auto player = std::ranges::find(inPlayers, mAccountId, &PlayerOnlineStatusDetail::mID);
    if (player != inPlayers.end()) mMarker->SetVisible(SDK().OnlineStatus().IsOnline(&*player));
}

}  // namespace wb::platform

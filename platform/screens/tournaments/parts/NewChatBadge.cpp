/*
 * Asks the server for the unread count and shows the badge once a count other than zero arrives.
 */
#include "platform/screens/tournaments/parts/NewChatBadge.h"

#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void NewChatBadge::Refresh(const std::string& inTournamentId) {
    Hide();
    if (IsChatBan(Host().UserWalletInfo().BanType())) return;
    // Hide() has just raised mRequest, so this copy names the current request. If Refresh or Hide
    // runs again before the reply, the numbers differ and the late count is dropped.
    const auto onCount = [this, request = mRequest](RequestStatus status, const ChatMessagesServerInfo* reply) {
        if (request != mRequest || status != RequestStatus::eSuccess || !reply || reply->mCount == 0) return;
        // 999 is shown in full, 1000 as "1k+".
        GetView().Label(".").SetText(reply->mCount >= 1000 ? "1k+" : std::to_string(reply->mCount));
        RootWidget().Show();
    };
    const std::string lastSeen = SDK().CurrentUserPreference().GetLastSeenChatForRoomID(inTournamentId);
    SDK().Chat().GetNewMessagesCountForTournament(inTournamentId, ChatRoomType::eTournamentChatRoom, 1, 1, lastSeen,
                                                  {this, onCount});
}

void NewChatBadge::Hide() {
    ++mRequest;
    RootWidget().Hide();
}

}  // namespace wb::platform

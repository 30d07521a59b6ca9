#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

struct AdvanceGameDetails;
struct BasicGameDetails;
struct ChallengeDetails;
struct FriendsDetail;
struct FriendsRequestsDetail;
struct PlayerOnlineStatusDetail;
struct PlayerProfileInfo;
struct QuestsDetailServerInfo;
struct TournamentDynamicDetail;
struct TournamentStaticDetails;
struct WalletBalanceInfo;

/// The platform client's events as the host raises them again for the screens.
struct HostEvents {
    using PlayerBannedDel = Event<BanType, TimeSpan>;
    using FriendRequests = const std::vector<FriendsRequestsDetail>&;

    Event<const BasicGameDetails&> OnGameBasicDetailUpdate;
    Event<const QuestsDetailServerInfo&> OnQuestDetailUpdate;

    /// With the game's id.
    Event<const std::string&, const std::vector<std::string>&> OnTournamentIdsUpdate;
    Event<const TournamentStaticDetails&> OnTournamentStaticDetailUpdate;
    Event<const TournamentDynamicDetail&> OnTournamentDynamicDetailUpdate;

    /// Null after a logout.
    Event<const PlayerProfileInfo*> OnPlayerProfileDetailUpdate;
    Event<const std::vector<AdvanceGameDetails>&> OnAllGamesDetailUpdate;

    /// Those sent, and those received.
    Event<FriendRequests, FriendRequests> OnAllFriendsRequestsUpdate;
    Event<const WalletBalanceInfo&> OnBalanceUpdate;
    Event<const ChallengeDetails&> OnChallengesStaticDetailUpdate;
    Event<const std::vector<PlayerOnlineStatusDetail>&> OnPlayerOnlineStatusUpdate;
    Event<const std::vector<FriendsDetail>&> OnAllFriendUpdate;
    Event<RequestStatus> OnNetworkStatusUpdate;

    /// With the time that is left of the ban, which may be negative.
    PlayerBannedDel OnPlayerBanned;
};

}  // namespace wb::platform

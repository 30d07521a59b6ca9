#pragma once

#include <string>
#include <string_view>

#include "platform/client/VelquinRallSDKManager.h"
#include "platform/client/core/request/RequestQueue.h"

namespace wb::platform {

/// Base of a family of requests with the state and the events that belong to it. The manager builds each family once
/// and keeps it for the run. See docs/requests.md.
class ClientFamily : public Tracked {
public:
    explicit ClientFamily(VelquinRallSDKManager& inManager) : mManager(inManager), mQueue(inManager.Queue()) {}
    ClientFamily(const ClientFamily&) = delete;
    ClientFamily& operator=(const ClientFamily&) = delete;

protected:
    Event<>& On(ClientStep inStep) { return mManager.On(inStep); }

    bool IsLoggedIn() const { return mManager.IsLoggedIn(); }
    const std::string& AccountId() const { return mManager.AccountId(); }
    const std::string& GameId() const { return mManager.GameID(); }
    const SDKSettings& Settings() const { return mManager.MirvoSDKSettings(); }
    std::string Localized(std::string_view inKey) const { return mManager.GetLocalizedString(inKey); }

    /// The body that most requests send.
    PlayerGamesRequestInfo PlayerAndGame(std::string inChecksum = {}) const {
        return {.mAccountId = AccountId(), .mGameId = GameId(), .mChecksum = std::move(inChecksum)};
    }

    VelquinRallSDKManager& mManager;
    RequestQueue& mQueue;
};

}  // namespace wb::platform

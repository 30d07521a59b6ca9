#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/client/core/ValueTypes.h"
#include "platform/client/core/request/ClientRequest.h"

namespace wb::platform {

class VelquinRallSDKManager;

/// Sends the platform's requests one at a time, oldest first, and deals with the trouble they share: a token refresh
/// overtakes everything, an expired session holds requests back, and those that failed or met maintenance stay until
/// the player retries. See docs/requests.md.
/// What an answered request's reply goes through before its callback, in this order.
enum class ReplyStage {
    eSessionToken,
    eServerClock,
    eGames,
    eFriends,
    eTournaments,
    eChallenges,
    eOnlineStatus,
    eAccountId,
    eBalance,
    eCount,
};

class RequestQueue : public Tracked {
public:
    explicit RequestQueue(VelquinRallSDKManager& inManager) : mManager(inManager) {}

    /// Queues a request and returns. One that the player's ban forbids is dropped without a callback.
    /// Name the reply record when the callback is a lambda or absent: `Send<ServerBasicData>(kind, body)`.
    template <class T, std::derived_from<ClientRequestData> Body>
    void Send(ServerMessageType inKind, const Body& inBody, Reply<T> inCallback = {}) {
        AddRequestToQueue(std::make_shared<ClientRequest>(inKind, json::ToValue(inBody), std::move(inCallback)));
    }

    /// Hands `inOwner` every reply of status 200 that has the shape, before the reply's own callback runs. Hooks run
    /// by their stage, and within one in the order in which they were added.
    template <class Owner, class Shape>
    void OnReply(ReplyStage inStage, Owner* inOwner, void (Owner::*inHook)(const Shape&)) {
        BeforeCallback(inStage).Add(inOwner, [inOwner, inHook](const ClientRequest& request) {
            const Shape* reply = request.ReplyAs<Shape>();
            if (reply && request.StatusCode() == ServerStatusCode::eOk) (inOwner->*inHook)(*reply);
        });
    }

    /// The bodies of the queued requests of a kind.
    template <class Body>
    std::vector<Body> QueuedBodies(ServerMessageType inKind) const {
        std::vector<Body> bodies;
        for (const auto& request : mClientRequests) {
            if (request->Endpoint() == inKind) bodies.push_back(json::FromValue<Body>(request->RequestData()));
        }
        return bodies;
    }

    /// A body's `AreIdentical` may rewrite both bodies that it compares; the queued one is kept as it leaves it.
    template <class Body>
    bool IsIdenticalRequestAlreadyExistInQueue(Body& ioBody, ServerMessageType inKind) {
        for (const auto& request : mClientRequests) {
            if (request->Endpoint() != inKind) continue;
            auto queued = json::FromValue<Body>(request->RequestData());
            const bool isTwin = queued.AreIdentical(ioBody);
            request->SetRequestData(json::ToValue(queued));
            if (isTwin) return true;
        }
        return false;
    }

    /// True when queued requests of the kind already ask for every one of the body's `IDs()`.
    template <class Body>
    bool IsIDsRequestAlreadyExistInQueue(const Body& inBody, ServerMessageType inKind) const {
        auto left = inBody.IDs();
        for (const Body& queued : QueuedBodies<Body>(inKind)) {
            for (const auto& id : queued.IDs()) std::erase(left, id);
        }
        return left.empty();
    }

    bool IsEmpty() const { return mClientRequests.empty(); }
    bool APIQueueInProcessing() const { return Count(RequestStatus::eProcessing) > 0; }
    int Count(RequestStatus inStatus) const;

    /// Whether a request of the kind will be answered without the player's doing: none was dropped or awaits a retry.
    bool IsUnderWay(ServerMessageType inKind) const;

    /// The player's answers to the no-network and maintenance screens. A retry calls back once, with the next status.
    void RetryAllQueuedRequestsOnNoNetwork(std::function<void(RequestStatus)> inCallback);
    void RetryAllQueuedRequestsOnServerMaintance(std::function<void(bool, DateTime)> inCallback);
    void RemoveAPIsThatDoesntSupportAutoReConnection();
    /// Drops, without callbacks, the requests of a kind that the player no longer wants and that are not on their
    /// way: those still waiting their turn, held back by the session or the server, or failed and awaiting a retry.
    void Withdraw(ServerMessageType inKind);

    /// `eSuccess` after every answered request; `eFailed` every frame while a failed one is queued.
    Event<RequestStatus> OnNetworkStatusUpdate;
    /// True when the session expires, false when a new token has arrived.
    Event<bool> OnSesionStatusUpdate;
    /// Whether the server is under maintenance, and when it should be back. Every frame while a request waits for it.
    Event<bool, DateTime> OnServerMaintenanceStatusUpdate;
    /// The ban in force and its time stamp, or `eNone` and "0": after every request, and when one is refused.
    Event<BanType, const std::string&> OnPlayerBanned;

    // The rest is for the manager and its core families.

    void ServingQueuedAPIs();
    bool CanAllowThisServerRequest(ServerMessageType inKind) const;
    void SetBan(BanType inBan, const std::string& inTimeStamp);
    void RaiseBan() const { OnPlayerBanned.Raise(mBan, std::string(mBanTimeStamp)); }
    void SuspendAll();
    void ReleasePaused() { Move(RequestStatus::ePaused, RequestStatus::eWaiting); }
    void SessionStatusChanged(bool inExpired);

    /// For every answered request, whatever the reply's status: before its callback, stage by stage, and once it has
    /// left the queue.
    Event<const ClientRequest&>& BeforeCallback(ReplyStage inStage) {
        return mBeforeCallback[static_cast<std::size_t>(inStage)];
    }
    Event<const ClientRequest&> AfterRemoval;

private:
    using Request = std::shared_ptr<ClientRequest>;

    std::array<Event<const ClientRequest&>, static_cast<std::size_t>(ReplyStage::eCount)> mBeforeCallback;

    void AddRequestToQueue(Request inRequest);
    ClientRequest* QueuedRefresh() const;
    bool CanProcessRequest(const ClientRequest& inRequest) const { return inRequest.IsRefresh() || !QueuedRefresh(); }
    bool IsQueued(const Request& inRequest) const;
    void Move(RequestStatus inFrom, RequestStatus inTo);

    void PollTransfer();
    void Complete(const Request& inRequest);
    void Expire(const Request& inRequest);
    void ExecuteResponse(const Request& inRequest);
    void ExecuteResponseForSecondaryQueue(const Request& inRequest);
    void FinishLastFramesResponses();
    void ReportNetworkStatus(RequestStatus inStatus);
    void ServerMaintenanceStatusChanged(bool inUnderMaintenance, DateTime inBackOn);

    void PrepareRetry();
    void RemoveAPIsThatDoesntRequireMultipleRequest();

    VelquinRallSDKManager& mManager;
    std::vector<Request> mClientRequests;  // in serving order
    std::vector<Request> mWalk;            // this frame's copy of it, since callbacks change the queue
    std::vector<Request> mResponded;       // called back during the last frame
    Request mInTransfer;
    int mAllocatedIds = 0;
    BanType mBan = BanType::eNone;
    std::string mBanTimeStamp = "0";
    std::vector<std::function<void(RequestStatus)>> mNetworkRetries;
    std::vector<std::function<void(bool, DateTime)>> mMaintenanceRetries;
};

}  // namespace wb::platform

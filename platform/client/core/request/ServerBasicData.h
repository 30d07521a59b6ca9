#pragma once

#include <cstdint>
#include <string>

#include "engine/codec/Record.h"

namespace wb::platform {

/// Where a request stands. Every completion callback receives one.
enum class RequestStatus {
    eWaiting = 1,
    eProcessing = 2,
    eFailed = 4,              ///< The transfer failed; the request waits for the player's retry.
    eExpired = 8,             ///< The session expired. Most kinds are sent again later and call back a second time.
    eSuccess = 16,            ///< The server answered. Its own status still has to be checked.
    eSuspended = 32,          ///< Cancelled by a logout.
    ePaused = 64,             ///< Held back until the session token is refreshed.
    eServerMaintenance = 128  ///< Waits for the player's retry.
};

/// The server's verdict inside a reply.
enum class ServerStatusCode {
    eOk = 200,
    eAlreadyRegistered = 201,
    eInsufficientAmount = 202,
    eNoActiveTournamentToRegister = 203,
    eEntryFull = 204,
    eInvalidOTP = 212,
    eTimedOutOTP = 213,
    eSessionExpired = 401,
    eInvalidToken = 402,
    eInvalidAccountId = 403,
    eNotFound = 404,
    ePending = 405,
    eChatBlocked = 406,
    eServerMaintenance = 407,
    eUnAuthorized = 500,
};

/// Base of every reply record.
struct ServerBasicData : json::Record {
    ServerStatusCode mStatusCode = ServerStatusCode::eUnAuthorized;

    void Fields(json::Visitor& field) override { field("status", mStatusCode); }

    ServerStatusCode Status() const { return mStatusCode; }
};

/// The server answered, and answered 200. `inReply` may be read when this holds.
inline bool IsOk(RequestStatus inStatus, const ServerBasicData* inReply) {
    return inStatus == RequestStatus::eSuccess && inReply && inReply->Status() == ServerStatusCode::eOk;
}

/// Base of every request body. Bodies are aggregates with a `Fields` list, so a call names what it sends:
/// `PushTokenRequest{.mAccountId = id, .mPushToken = token}`. A body that must not be queued twice adds
/// `bool AreIdentical(const Body&) const`; see RequestQueue::IsIdenticalRequestAlreadyExistInQueue.
struct ClientRequestData {};

// A reply record also derives from the shapes of the data that the client keeps centrally. Whoever keeps that data
// picks it out of every reply with RequestQueue::OnReply<Shape>.

struct IServerTime {
    virtual ~IServerTime() = default;
    virtual std::int64_t ServerTimeStamp() const = 0;  // Unix seconds
};

struct ISessionToken {
    virtual ~ISessionToken() = default;
    virtual const std::string& Token() const = 0;
    virtual int ExpiryDurationInMinutes() const = 0;
    virtual bool CashInEnabled() const = 0;
};

struct IAccountId {
    virtual ~IAccountId() = default;
    virtual const std::string& AccountId() const = 0;
};

}  // namespace wb::platform

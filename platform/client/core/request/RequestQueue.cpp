/*
 * Sends queued requests one at a time and delivers their answers, driven by a call to
 * ServingQueuedAPIs every frame. Each pass first finishes the responses of the last frame, then
 * polls the running transfer, then walks the queue, starting at most one request and acting on
 * each status. The status is what the methods steer by: paused requests wait for a renewed
 * session, failed ones for a retry, suspended ones for removal. Callbacks may change the queue at
 * any point, so loops that call them run over copies.
 */
#include "platform/client/core/request/RequestQueue.h"

#include <utility>

#include "engine/core/Loop.h"
#include "platform/client/VelquinRallSDKManager.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/VQDebug.h"
#include "platform/client/core/request/IntervalLimits.h"
#include "platform/client/core/request/RequestPolicy.h"
#include "platform/client/core/request/Transport.h"

namespace wb::platform {

using enum RequestStatus;

// Too early for its interval: answered here, and it never reaches the server.
void RequestQueue::ExecuteResponseForSecondaryQueue(const Request& inRequest) {
    // Bypasses ExecuteResponse, so this answer is not logged as a call. Otherwise every early
    // attempt would push the end of the interval further away.
    inRequest->AnswerLocally();
    inRequest->ResponseCallback();
}

void RequestQueue::AddRequestToQueue(Request inRequest) {
    if (!mManager.Intervals().CanAllowThisIntervalAPICall(inRequest->Endpoint())) {
        return ExecuteResponseForSecondaryQueue(inRequest);
    }
    // A refused request is not queued and its callback is not called; the ban is raised instead.
    if (!CanAllowThisServerRequest(inRequest->Endpoint())) return RaiseBan();

    if (ClientRequest* refresh = QueuedRefresh()) {
        if (inRequest->IsRefresh()) {
            // A refresh that itself met an expired session is paused, and nothing else would ever send it again.
            if (refresh->Status() == ePaused) refresh->SetStatus(eWaiting);
            // The queued refresh serves for both, so the second is dropped without a callback.
            return;
        }
        inRequest->SetStatus(ePaused);
    } else if (inRequest->IsRefresh()) {
        for (const Request& each : mClientRequests) {
            // Ended requests keep their status so that the walk can still deliver them. One in
            // transfer is paused, which makes PollTransfer abandon it; it is sent again once
            // released.
            const bool hasEnded =
                each->Status() == eSuspended || each->Status() == eSuccess || each->Status() == eExpired;
            if (!hasEnded) each->SetStatus(ePaused);
        }
    }
    // While the network is down, a newcomer joins the failed ones and waits for the same retry.
    if (Count(eFailed) > 0) inRequest->SetStatus(eFailed);

    inRequest->EnterQueue(mAllocatedIds++);
    // A refresh goes to the front, since the walk starts the first waiting request it meets.
    const auto place = inRequest->IsRefresh() ? mClientRequests.begin() : mClientRequests.end();
    mClientRequests.insert(place, std::move(inRequest));
}

bool RequestQueue::CanAllowThisServerRequest(ServerMessageType inKind) const {
    // A game ban works by a list of what is allowed, a chat ban by a list of what is refused. A
    // withdrawal ban holds back nothing here.
    if (IsGameBan(mBan)) return policy::Lists(policy::KAPIToAllowOnGameBan, inKind);
    return !IsChatBan(mBan) || !policy::Lists(policy::KAPIToDiscardOnChatBan, inKind);
}

void RequestQueue::SetBan(BanType inBan, const std::string& inTimeStamp) {
    const bool inForce = IsGameBan(inBan) || IsChatBan(inBan) || inBan == BanType::eWithdrawBan;
    mBan = inForce ? inBan : BanType::eNone;
    mBanTimeStamp = inForce ? inTimeStamp : "0";
}

// One that a logout has cancelled no longer counts: it would hold the logout itself back for ever.
ClientRequest* RequestQueue::QueuedRefresh() const {
    const auto found = std::ranges::find_if(
        mClientRequests, [](const Request& each) { return each->IsRefresh() && each->Status() != eSuspended; });
    return found == mClientRequests.end() ? nullptr : found->get();
}

bool RequestQueue::IsQueued(const Request& inRequest) const {
    return std::ranges::find(mClientRequests, inRequest) != mClientRequests.end();
}

int RequestQueue::Count(RequestStatus inStatus) const {
    return static_cast<int>(std::ranges::count(mClientRequests, inStatus, &ClientRequest::Status));
}

void RequestQueue::Move(RequestStatus inFrom, RequestStatus inTo) {
    for (const Request& each : mClientRequests) {
        if (each->Status() == inFrom) each->SetStatus(inTo);
    }
}

void RequestQueue::SuspendAll() {
    // Only marks them; the next walk calls each one back and removes it, and PollTransfer drops a
    // running transfer.
    for (const Request& each : mClientRequests) each->SetStatus(eSuspended);
}

void RequestQueue::ServingQueuedAPIs() {
    FinishLastFramesResponses();
    PollTransfer();

    bool mayStart = !mInTransfer;
    mWalk = mClientRequests;
    for (const Request& request : mWalk) {
        // An earlier callback in this walk may have removed it. Requests added meanwhile wait for
        // the next frame.
        if (!IsQueued(request)) continue;
        // The first waiting request takes this frame's one start, even when a queued refresh holds it back.
        if (mayStart && request->Status() == eWaiting) {
            mayStart = false;
            if (CanProcessRequest(*request)) mManager.Network().APICall(*request);
            // If the call did not get under way, the slot stays free and the switch below handles
            // the new status at once.
            if (request->Status() == eProcessing) mInTransfer = request;
        }
        switch (request->Status()) {
            case eSuccess: Complete(request); break;
            // Failed and maintenance requests stay queued for a retry, so they are reported again
            // every frame until then.
            case eFailed: ReportNetworkStatus(eFailed); break;
            case eServerMaintenance: ServerMaintenanceStatusChanged(true, request->ServerMaintenanceBackOn()); break;
            case eSuspended:
                ExecuteResponse(request);
                std::erase(mClientRequests, request);
                break;
            // Expire settles the whole queue, so the rest of this walk would act on outdated
            // entries.
            case eExpired: return Expire(request);
            default: break;
        }
    }
    mWalk.clear();
}

void RequestQueue::PollTransfer() {
    if (!mInTransfer) return;
    Transport& transport = mManager.Network();
    if (mInTransfer->Status() != eProcessing) {  // paused or suspended meanwhile: nobody wants this reply
        transport.Abandon();
        mInTransfer.reset();
        return;
    }
    if (!transport.IsDone()) return;

    // Emptying the slot first lets the walk of this same frame start the next request.
    const Request request = std::exchange(mInTransfer, nullptr);
    transport.PostProcessingOfRequest(*request);
    if (request->Status() == eExpired) {
        // Raised before the walk reaches Expire, so a listener can queue a refresh that Expire
        // then spares.
        SessionStatusChanged(true);
    } else if (request->StatusCode() == ServerStatusCode::eServerMaintenance) {
        mManager.Clock().SetDuringMaintenance(request->ServerCurrentTimeInMaintenance());
    }
}

void RequestQueue::Complete(const Request& inRequest) {
    for (auto& stage : mBeforeCallback) RunProtected([&] { stage.Raise(*inRequest); });
    ExecuteResponse(inRequest);
    std::erase(mClientRequests, inRequest);
    AfterRemoval.Raise(*inRequest);
    // One success shows that the network is up and the maintenance over, so both are reported,
    // which also releases paused requests.
    ReportNetworkStatus(eSuccess);
    ServerMaintenanceStatusChanged(false, DeviceTime());
}

bool RequestQueue::IsUnderWay(ServerMessageType inKind) const {
    return std::ranges::any_of(mClientRequests, [inKind](const Request& each) {
        return each->Endpoint() == inKind && (each->Status() == eWaiting || each->Status() == eProcessing);
    });
}

void RequestQueue::Expire(const Request& inRequest) {
    // A logout has nothing left to end; sent again later, it would end the next player's session.
    const auto isDiscarded = [](const Request& request) {
        return policy::Lists(policy::kAPIsToDiscardOnExpiration, request->Endpoint()) ||
               request->Endpoint() == ServerMessageType::eLogout;
    };
    ExecuteResponse(inRequest);
    if (isDiscarded(inRequest)) std::erase(mClientRequests, inRequest);

    for (const Request& each : std::vector(mClientRequests)) {
        // A refresh queued since the expiry must stay able to run; paused, it would leave the
        // others waiting for it.
        const bool isNewRefresh = each->IsRefresh() && each != inRequest;
        if (isNewRefresh || each->Status() == eSuspended || !IsQueued(each)) continue;
        if (isDiscarded(each)) {
            each->SetStatus(eExpired);
            ExecuteResponse(each);
            std::erase(mClientRequests, each);
        } else {
            // This includes the expired request itself when it is not discarded, so it is sent
            // again after the refresh.
            each->SetStatus(ePaused);
        }
    }
}

void RequestQueue::ExecuteResponse(const Request& inRequest) {
    inRequest->ResponseCallback();
    mResponded.push_back(inRequest);
}

void RequestQueue::FinishLastFramesResponses() {
    // The list is emptied first, so responses added during the loop are kept for the next frame.
    for (const Request& request : std::exchange(mResponded, {})) {
        if (mManager.IsDebugEnabled()) {
            // Binds by position, so it must follow the member order of Performance.
            const auto& [bytes, seconds, executionTime] = request->GetAPIPerformanceDetails();
            VQDebug::LogToAPIQueueWaitTimeFile(request->Endpoint(), bytes, seconds, executionTime,
                                               request->TotalTimeSpendInQueue().TotalSeconds(),
                                               request->AllocatedIDforAPI());
        }
        mManager.Intervals().UpdateCallTimeForAPI(request->Endpoint(), ToTicks(mManager.CurrentTime()));
        RaiseBan();
    }
}

void RequestQueue::SessionStatusChanged(bool inExpired) {
    if (!inExpired) ReleasePaused();
    OnSesionStatusUpdate.Raise(inExpired);
}

void RequestQueue::ReportNetworkStatus(RequestStatus inStatus) {
    // Each callback runs once. Taking the list out first means that a retry asked for during the
    // report waits for the next one.
    const auto retries = std::exchange(mNetworkRetries, {});
    OnNetworkStatusUpdate.Raise(inStatus);
    for (const auto& callback : retries) callback(inStatus);
}

void RequestQueue::ServerMaintenanceStatusChanged(bool inUnderMaintenance, DateTime inBackOn) {
    if (!inUnderMaintenance) ReleasePaused();
    const auto retries = std::exchange(mMaintenanceRetries, {});
    OnServerMaintenanceStatusUpdate.Raise(inUnderMaintenance, inBackOn);
    for (const auto& callback : retries) callback(inUnderMaintenance, inBackOn);
}

void RequestQueue::RetryAllQueuedRequestsOnNoNetwork(std::function<void(RequestStatus)> inCallback) {
    PrepareRetry();
    Move(eFailed, eWaiting);
    if (inCallback) mNetworkRetries.push_back(std::move(inCallback));
}

void RequestQueue::RetryAllQueuedRequestsOnServerMaintance(std::function<void(bool, DateTime)> inCallback) {
    PrepareRetry();
    Move(eServerMaintenance, eWaiting);
    mManager.Run({ClientStep::eRefreshToken});
    if (inCallback) mMaintenanceRetries.push_back(std::move(inCallback));
}

void RequestQueue::PrepareRetry() {
    RemoveAPIsThatDoesntRequireMultipleRequest();
    mManager.Run({ClientStep::eGetSettings});
    // The later kind ends up in front: A, settings, refresh, B becomes settings, A, refresh, B and
    // then refresh, settings, A, B.
    for (const auto kind : {ServerMessageType::eSDKSetting, ServerMessageType::eRefreshToken}) {
        std::ranges::stable_partition(mClientRequests,
                                      [kind](const Request& each) { return each->Endpoint() == kind; });
    }
}

void RequestQueue::RemoveAPIsThatDoesntRequireMultipleRequest() {
    for (const ServerMessageType kind : policy::kAPIsAvoidMultipleRequestInQueue) {
        int seen = 0;
        std::erase_if(mClientRequests, [&](const Request& each) {
            const RequestStatus status = each->Status();
            const bool isIdle = status == eFailed || status == eWaiting || status == eExpired || status == ePaused;
            // The count rises only for idle requests of this kind. With one processing, one failed
            // and one waiting, the failed one is kept and the waiting one goes, without a
            // callback.
            return each->Endpoint() == kind && isIdle && ++seen > 1;
        });
    }
}

void RequestQueue::Withdraw(ServerMessageType inKind) {
    std::erase_if(mClientRequests, [this, inKind](const Request& each) {
        const RequestStatus status = each->Status();
        const bool isUnsent = status == eWaiting || status == eFailed || status == ePaused ||
                              status == eServerMaintenance || status == eExpired;
        // A paused request may still occupy the transport until PollTransfer abandons it, so the
        // one in transfer is left alone.
        return each->Endpoint() == inKind && isUnsent && each != mInTransfer;
    });
}

void RequestQueue::RemoveAPIsThatDoesntSupportAutoReConnection() {
    // Must run before a retry, which turns failed requests into waiting ones that this no longer
    // matches.
    std::erase_if(mClientRequests, [](const Request& each) {
        return each->Status() == eFailed && policy::Lists(policy::kAPIsAvoidAutoRequestReConnection, each->Endpoint());
    });
}

}  // namespace wb::platform

/*
 * Carries one request's state through its life: the queue stamps it on entry, a reply or a local
 * answer fills in its record, and the callback passes status and record to the caller. Each new
 * reply replaces the former one entirely.
 */
#include "platform/client/core/request/ClientRequest.h"

#include "engine/core/Loop.h"
#include "platform/client/core/ServerClock.h"

namespace wb::platform {
namespace {

DateTime LocalTimeIfGiven(std::int64_t inUnixSeconds) {
    return inUnixSeconds > 0 ? LocalTime(inUnixSeconds) : DateTime();
}

}  // namespace

void ClientRequest::Deserialize(std::string_view inText) {
    ForgetReply();
    const json::Value reply = json::Parse(inText);
    if (!reply.IsObject()) throw json::Error("the reply is not an object");
    // Envelope and record are built in locals and stored only when both have been read, so a throw
    // midway leaves the request without a reply.
    auto envelope = json::FromValue<ServerResponse>(reply);
    if (const json::Value& data = reply["message_data"]; !data.IsNull()) {
        auto record = mMakeRecord();
        json::Read(data, *record);
        mRecord = std::move(record);
    }
    mServerResponse = std::move(envelope);
}

void ClientRequest::AnswerLocally() {
    // Sets the status too, since no transfer will do so; the caller sees an ordinary success.
    mStatus = RequestStatus::eSuccess;
    mRecord = mMakeRecord();
    mRecord->mStatusCode = ServerStatusCode::eOk;
}

void ClientRequest::ForgetReply() {
    mServerResponse.reset();
    mRecord.reset();
}

DateTime ClientRequest::ServerMaintenanceBackOn() const {
    return LocalTimeIfGiven(mServerResponse ? mServerResponse->mServerBackOn : 0);
}

DateTime ClientRequest::ServerCurrentTimeInMaintenance() const {
    return LocalTimeIfGiven(mServerResponse ? mServerResponse->mCurrentServerTime : 0);
}

void ClientRequest::ResponseCallback() const {
    // A callback that throws must not keep its request in the queue, to be called again every frame.
    RunProtected([this] { mResponseCallback(mStatus, mRecord.get()); });
}

void ClientRequest::EnterQueue(int inRunningNumber) {
    mAllocatedID = inRunningNumber;
    mQueueEntryTime = DeviceTime();
}

TimeSpan ClientRequest::TotalTimeSpendInQueue() const {
    return DeviceTime() - mQueueEntryTime;
}

}  // namespace wb::platform

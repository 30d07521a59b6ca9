#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/text/DateTime.h"
#include "platform/client/core/request/Reply.h"
#include "platform/client/core/request/ServerMessageType.h"

namespace wb::platform {

/// What surrounds the record, "message_data", in every reply.
struct ServerResponse {
    int mMessageType = 0;
    std::string mExecutionTime;
    std::int64_t mServerBackOn = 0;       // Unix seconds at which the maintenance should be over
    std::int64_t mCurrentServerTime = 0;  // Unix seconds

    void Fields(json::Visitor& field) {
        field("message_type", mMessageType);
        field("exec_time", mExecutionTime);
        field("server_back_on", mServerBackOn);
        field("server_time", mCurrentServerTime);
    }
};

/// One request from the moment it is queued until it has been answered. Features never see it: they call
/// RequestQueue::Send.
class ClientRequest {
public:
    /// The figures of the last transfer that brought a reply.
    struct Performance {
        std::size_t mBytesRecieved = 0;
        double mTimeTaken = 0;  // seconds
        std::string mAPIServerExecutionTime;
    };

    template <std::derived_from<ServerBasicData> T>
    ClientRequest(ServerMessageType inEndpoint, json::Value inBody, Reply<T> inCallback)
        : mEndpoint(inEndpoint),
          mClientRequestData(std::move(inBody)),
          mMakeRecord([]() -> std::shared_ptr<ServerBasicData> { return std::make_shared<T>(); }),
          mResponseCallback([callback = std::move(inCallback)](RequestStatus status, const ServerBasicData* reply) {
              callback(status, static_cast<const T*>(reply));
          }) {}

    ServerMessageType Endpoint() const { return mEndpoint; }
    bool IsRefresh() const { return mEndpoint == ServerMessageType::eRefreshToken; }
    const json::Value& RequestData() const { return mClientRequestData; }
    void SetRequestData(json::Value inBody) { mClientRequestData = std::move(inBody); }

    RequestStatus Status() const { return mStatus; }
    void SetStatus(RequestStatus inStatus) { mStatus = inStatus; }

    /// Reads a reply. Throws json::Error, and then holds none.
    void Deserialize(std::string_view inText);
    /// Answers 200, with every other member at its default, without the server.
    void AnswerLocally();
    void ForgetReply();

    /// Null without a reply.
    const ServerBasicData* GetServerData() const { return mRecord.get(); }
    /// The reply record if it has this shape.
    template <class Shape>
    const Shape* ReplyAs() const {
        return dynamic_cast<const Shape*>(mRecord.get());
    }
    ServerStatusCode StatusCode() const { return mRecord ? mRecord->Status() : ServerStatusCode::eUnAuthorized; }
    std::string ExecutionTime() const { return mServerResponse ? mServerResponse->mExecutionTime : "NA"; }
    /// Local times; the zero date when the server gave none.
    DateTime ServerMaintenanceBackOn() const;
    DateTime ServerCurrentTimeInMaintenance() const;

    /// Hands the present status and reply to the caller.
    void ResponseCallback() const;

    const Performance& GetAPIPerformanceDetails() const { return mPerformance; }
    void SetAPIPerformanceDetails(Performance inPerformance) { mPerformance = std::move(inPerformance); }
    double TimeTaken() const { return mPerformance.mTimeTaken; }

    void EnterQueue(int inRunningNumber);
    int AllocatedIDforAPI() const { return mAllocatedID; }
    TimeSpan TotalTimeSpendInQueue() const;

private:
    ServerMessageType mEndpoint;
    json::Value mClientRequestData;
    std::shared_ptr<ServerBasicData> (*mMakeRecord)();
    Reply<ServerBasicData> mResponseCallback;

    RequestStatus mStatus = RequestStatus::eWaiting;
    std::optional<ServerResponse> mServerResponse;
    std::shared_ptr<ServerBasicData> mRecord;
    Performance mPerformance;
    int mAllocatedID = 0;
    DateTime mQueueEntryTime;
};

}  // namespace wb::platform

#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/codec/OrderedMap.h"
#include "engine/text/DateTime.h"
#include "platform/client/core/request/ServerBasicData.h"

namespace wb::platform {

/// What is known of one player's last activity. The two dates are the server clock's.
struct PlayerOnlineStatusDetail {
    std::string mID;
    std::string mTime;        // Unix seconds, or "pz_bot"
    DateTime mUpdatedTime;    // when that was learnt
    DateTime mRequestedTime;  // when a screen last asked; the zero date when none has

    const std::string& ID() const { return mID; }
    const std::string& LastSeenTime() const { return mTime; }
    DateTime UpdatedTime() const { return mUpdatedTime; }
    void SetUpdatedTime(DateTime inTime) { mUpdatedTime = inTime; }
    DateTime GetRequestTime() const { return mRequestedTime; }
    void SetRequestTime(DateTime inTime) { mRequestedTime = inTime; }
};

struct OnlineStatusRequest : ClientRequestData {
    std::vector<std::string> mIDs;
    std::string mAccountID;

    void Fields(json::Visitor& field) {
        field("user_ids", mIDs);
        field("account_id", mAccountID);
    }

    const std::vector<std::string>& IDs() const { return mIDs; }

    bool AreIdentical(const OnlineStatusRequest& inOther) const {
        return std::ranges::is_permutation(mIDs, inOther.mIDs);
    }
};

struct IOnlineStatus {
    virtual ~IOnlineStatus() = default;
    virtual std::vector<PlayerOnlineStatusDetail> GetPlayerOnlineStatusDetails(DateTime inNow) const = 0;
};

struct OnlineStatusResponse : ServerBasicData, IOnlineStatus {
    OrderedMap<std::string, std::string> mPlayerDetails;  // last activity by account id

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mPlayerDetails);
    }

    std::vector<PlayerOnlineStatusDetail> GetPlayerOnlineStatusDetails(DateTime inNow) const override {
        std::vector<PlayerOnlineStatusDetail> players;
        for (const auto& [id, time] : mPlayerDetails) players.push_back({id, time, inNow});
        return players;
    }
};

}  // namespace wb::platform

#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/native/Analytics.h"

namespace wb::sandbox {

/// Stands in for the analytics and attribution services while it lives. It remembers their latest events and writes
/// them to the debug log; nothing leaves the machine.
class AnalyticsRecorder : public native::AnalyticsClient, public native::AttributionClient {
public:
    /// Oldest first, as "New Tournament {"steps":"4_play_first_game"}" or "Made Deposit".
    const std::deque<std::string>& Tags() const { return mTags; }
    const std::deque<std::string>& Attributions() const { return mAttributions; }
    const std::string& CustomerId() const { return mCustomerId; }
    const std::map<int, std::string>& Dimensions() const { return mDimensions; }
    void Clear();

private:
    void StartSession() override { mHasSession = true; }
    void SetCustomerId(const std::string& id) override { mCustomerId = id; }
    void SetCustomDimension(int index, const std::string& value) override { mDimensions[index] = value; }
    void TagEvent(const std::string& tag, const Attributes& attributes) override;
    void Initialize(const std::string& apiKey, const std::string& apiSecret) override;
    void Event(const std::string& name, const json::Value& attributes) override;

    std::deque<std::string> mTags;
    std::deque<std::string> mAttributions;
    std::string mCustomerId;
    std::map<int, std::string> mDimensions;
    // As the services would, it drops what comes before their start.
    bool mHasSession = false;
    bool mHasKeys = false;
};

}  // namespace wb::sandbox

#include "sandbox/engagement/AnalyticsRecorder.h"

#include "engine/codec/Record.h"
#include "engine/log/Log.h"

namespace wb::sandbox {
namespace {

constexpr std::size_t kMaxEvents = 1000;

void Record(std::deque<std::string>& events, const std::string& name, const json::Value& attributes) {
    if (events.size() == kMaxEvents) events.pop_front();
    events.push_back(attributes.Size() == 0 ? name : name + " " + json::Write(attributes));
    log::Debug("Analytics: {}", events.back());
}

}  // namespace

void AnalyticsRecorder::Clear() {
    mTags.clear();
    mAttributions.clear();
}

void AnalyticsRecorder::TagEvent(const std::string& tag, const Attributes& attributes) {
    if (mHasSession) Record(mTags, tag, json::ToValue(attributes));
}

void AnalyticsRecorder::Initialize(const std::string& apiKey, const std::string& apiSecret) {
    mHasKeys = !apiKey.empty() && !apiSecret.empty();
}

void AnalyticsRecorder::Event(const std::string& name, const json::Value& attributes) {
    if (mHasKeys) Record(mAttributions, name, attributes);
}

}  // namespace wb::sandbox

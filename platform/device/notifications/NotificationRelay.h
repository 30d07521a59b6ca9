#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace wb::platform {

/// With a notification's id and its extra data.
using NotificationEvent = Event<int, const std::string&>;

/// A notification as the phone hands it over.
struct PushInfo {
    /// From the intent that opened the app, which holds the id under `inIdKey`.
    static PushInfo FromIntent(std::string_view inIdKey);

    std::string push_notification_ID;
    std::string notify_type;
    std::string extra_data;
    std::optional<std::string> unique_id;  // an absent one is not the empty text
};

/// Reports the notifications of one type, each once although the phone repeats them.
class NotificationRelay {
public:
    explicit NotificationRelay(std::string inType) : mType(std::move(inType)) {}

    /// One that nobody listens for does not count as reported.
    void Report(const PushInfo& inInfo, const NotificationEvent& inEvent);

private:
    std::string mType;
    std::optional<std::string> mLastUniqueId;  // two absent ids are alike
};

}  // namespace wb::platform

/*
 * Builds a record from the intent, and raises an event for a record of the right type, with a new
 * unique id and a usable number.
 */
#include "platform/device/notifications/NotificationRelay.h"

#include <cstdint>
#include <utility>

#include "engine/text/Text.h"
#include "platform/device/bridges/Intent.h"

namespace wb::platform {

PushInfo PushInfo::FromIntent(std::string_view inIdKey) {
    return {intent::Extra(inIdKey), intent::Extra("notify_type"), intent::Extra("extra_data"),
            intent::FindExtra("unique_id")};
}

void NotificationRelay::Report(const PushInfo& inInfo, const NotificationEvent& inEvent) {
    // The last id starts as none, so a record without a unique id is dropped when nothing has been
    // reported. Only one id is remembered: A, B, A is reported three times.
    if (inInfo.notify_type != mType || inInfo.unique_id == mLastUniqueId || !inEvent.HasSubscribers()) return;
    const auto id = text::ParseInt(inInfo.push_notification_ID);
    // 32767 passes; 32768 is dropped, as is text that is no number.
    if (!id || !std::in_range<std::int16_t>(*id)) return;
    // Set before the event, so that a subscriber causing another check does not get the same
    // record again.
    mLastUniqueId = inInfo.unique_id;
    inEvent.Raise(*id, inInfo.extra_data);
}

}  // namespace wb::platform

#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/codec/OrderedMap.h"
#include "engine/core/Component.h"
#include "game/shell/analytics/FlurryKeys.h"

namespace wb::game {

/// The game's analytics. No service is connected: every report is accepted and dropped.
class FlurryInterface {
public:
    using Attributes = OrderedMap<std::string, std::string>;

    static FlurryInterface& SharedInstance();

    /// A map that callers may clear and fill for a report.
    static Attributes& FlurryDict();
    static void SetFlurryDict(Attributes attributes) { FlurryDict() = std::move(attributes); }

    void LogEvent(eFlurryEvents, const std::any& /*value*/ = {}) {}
    void LogEventWithEventName(std::string_view /*eventName*/) {}
    void LogEventWithParameters(std::string_view /*eventName*/, const Attributes&) {}
    void LogCheckPointEvent(eFlurryEvents, const Attributes&) {}

    /// The bucket of a count, such as "21 to 50".
    static std::string GetRange(int value);

private:
    void LogEventoFlurry(std::string_view /*eventName*/, const Attributes& = {}) {}
    void LogDeviceInfo(eFlurryEvents event, int screenWidth, int screenHeight);
    void LogDeviceFPS(eFlurryEvents event, int framesPerSecond);
    /// Empty for an event that has no name.
    static std::string_view GetEventNameFromEvent(eFlurryEvents event);
};

class FlurryInit : public Component {};

}  // namespace wb::game

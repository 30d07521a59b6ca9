#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/native/Analytics.h"

namespace wb::platform {

/// The adapter of the analytics service. An empty value reaches it as "NA".
class LocalyticsManager : public Component {
public:
    using Attributes = native::AnalyticsClient::Attributes;

    enum class LocalyticsCustomDimension {
        eRegistrationSource = 0,
        eGameMode = 2,
        eTournamentID = 3,
        eInputControllerType = 6,
    };

    static LocalyticsManager& SharedInstance();

    /// Sends the tag "New <name>", under the present account and custom dimensions.
    void SendEvent(const std::string& inEventName, Attributes inAttributeDict);

    /// A debugging aid: appends the event to "AnalyticEvents.txt".
    static void LogEventToFile(const std::string& inEventName, const Attributes& inAttributes);

private:
    void OnCreated() override;
    static void UpdateCustomDimension(native::AnalyticsClient& client);
    static void VerifyUnspecifiedEntries(Attributes& attributes);
};

}  // namespace wb::platform

#pragma once

#include <cstdint>
#include <string>

#include "platform/engagement/client/OVAutoSingletonManager.h"
#include "platform/engagement/client/OVMessageType.h"
#include "platform/engagement/client/statistics/ActivityStore.h"
#include "platform/engagement/client/statistics/SessionHistory.h"

namespace wb::platform {

enum class eGameActivityType { eCoreLoop, eTrading, eSocial, ePayer, eAdView };

/// Keeps usage statistics on the device, in UTC, and reports digests of them to the engagement server.
class GameLearningDataManager : public OVAutoSingletonManager<GameLearningDataManager> {
public:
    static constexpr std::string_view kName = "GameLearningDataManager";

    void TrackGameActivity(eGameActivityType inType, double inWeight);
    void TrackCustomGameActivity(const std::string& inName, double inWeight);
    void TrackCurrencyActivity(std::uint32_t inCurrencyType, eGameCurrencyActivityType inType, double inWeight);
    void TrackIAPActivity();
    void SetGameActivityReportingAlgorithm(eGameActivityType inType, eAlgorithm inAlgorithm);
    void SetCustomActivityReportingAlgorithm(const std::string& inName, eAlgorithm inAlgorithm);

    void SessionStarted();
    void SessionEnded();

    /// The digest of the sessions, once a day. Null otherwise, and until there are two days of them.
    json::Value GetMLdetails();
    json::Value GetGameActivityDetails();
    void PostGameActivityDetails();

    static std::string GetMLKeyForGameActivity(eGameActivityType inType);

private:
    void InitManager() override;
    void OnBackground() override;
    void OnForeground() override { SessionStarted(); }
    void OnQuit() override;
    void Save() const;
    void DiscardAdditionalDays();
    void PostMLDetails();
    static void Post(eOVMessageType inType, const json::Value& inDigest, std::string_view inLabel);

    SessionHistory mSessionDays;
    ActivityStore mGameLearningAcivityDict;
    ActivityAlgorithms mGameActivityAlgoMapDict;
};

}  // namespace wb::platform

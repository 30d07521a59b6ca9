#pragma once

#include <string_view>

#include "engine/codec/Json.h"
#include "game/legacy/SharedService.h"

namespace wb::game {

enum class eAdsType { Invalid, Vserv, PlayHaven, Chartboost, InMobi, AdMob };
enum class eGameState { GameLaunched, Homescreen, GameStarted, ResultScreen };

/// The way to the ad networks. None is connected: every call is accepted and no ad is ever shown.
class AdsInterface final : public SharedService<AdsInterface> {
public:
    static constexpr char kObjectName[] = "AdsInterface";

    /// The race shows its sponsor marker while this is 1.
    int sponsorType() const { return m_sponsorType; }
    void SetSponsorType(int type) { m_sponsorType = type; }
    int sponsorGulfPlaces() const { return m_sponsorGulfPlaces; }
    void SetSponsorGulfPlaces(int places) { m_sponsorGulfPlaces = places; }
    bool rotationBasedAdSelection() const { return m_rotationBasedAdSelection; }
    void SetRotationBasedAdSelection(bool isOn) { m_rotationBasedAdSelection = isOn; }

    bool isChartBoostEnabled() const { return false; }
    eAdsType GetNextAdType() const { return eAdsType::Invalid; }

    void GameStateChanged(eGameState) {}
    void ApplicationEntersForeGround() {}
    void GetSposnorConfigurationFromServer() {}
    void ConfigAdDistribution(const json::Value& /*response*/) {}
    void SetInputState(bool /*enabled*/) {}

    void LoadInterstitial() {}
    void CacheInterstitial() {}
    void ShowAd() {}
    void ShowAdsInHomeScreen() {}
    void ShowInterstitialAds() {}
    void ShowInMobiInterstitial() {}
    Routine ShowInterstitial(float delay);

    void Save() {}
    void Store(std::string_view /*fileName*/, const json::Value& /*source*/) {}
    bool Load(std::string_view /*fileName*/, json::Value& /*target*/) { return false; }
    void StoreLevelTimings() {}
    void LoadLevelTimings() {}

private:
    void OnCreated() override;

    int m_sponsorType = 1;
    int m_sponsorGulfPlaces = 15;
    bool m_rotationBasedAdSelection = true;
};

/// Turns its object while an ad loads.
class AdLoadIndicator final : public Component {
    void OnFrame() override;
};

/// The sponsor's reward pop-up, which grants nothing and stays hidden.
class SonyReward final : public Component {
public:
    void OnRewardOK() { Owner().SetActive(false); }

private:
    void OnStart() override { Owner().SetActive(false); }
};

}  // namespace wb::game

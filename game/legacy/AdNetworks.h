/*
 * Keeps the ad components callable with almost no effect: the ShowInterstitial methods have empty
 * bodies, and the event handlers write a log line or store their own name. The only state shared
 * between instances is the checking flag of AdMobiManager, which its static methods and its
 * routine read and write.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"

// One component for each ad network. No network is connected, so nothing loads and nothing raises their events.
namespace wb::game {

class AdMobiManager final : public Component {
public:
    static bool isCheckingForAdMobShow() { return *sIsChecking; }
    // Lowers the flag at once, even while admobShow is still waiting for its frame; the routine
    // then merely writes false again.
    static void LoadInterstitial() { *sIsChecking = false; }
    static Routine admobShow();
    void ShowInterstitial() {}
    void ClearCoroutine() {}

    void receivedAdEvent() { log::Info("receivedAdEvent"); }
    void failedToReceiveAdEvent(std::string_view error) { log::Info("failedToReceiveAdEvent: {}", error); }
    void interstitialReceivedAdEvent() { log::Info("interstitialReceivedAdEvent"); }
    void interstitialFailedToReceiveAdEvent(std::string_view error) {
        log::Info("interstitialFailedToReceiveAdEvent: {}", error);
    }

private:
    static inline RunLocal<bool> sIsChecking;
};

class AdOnLaunch final : public Component {
public:
    void receivedAdEvent() { Note("receivedAdEvent"); }
    // Takes a std::string because the literal is joined to it with +. The joined temporary lives
    // until Note returns, so the view passed on stays valid.
    void failedToReceiveAdEvent(const std::string& error) { Note("failedToReceiveAdEvent: " + error); }
    void presentingScreenEvent() { Note("presentingScreenEvent"); }
    void dismissingScreenEvent() { Note("dismissingScreenEvent"); }
    void leavingApplicationEvent() { Note("leavingApplicationEvent"); }
    void interstitialReceivedAdEvent() { Note("interstitialReceivedAdEvent"); }
    void interstitialFailedToReceiveAdEvent(const std::string& error) {
        Note("interstitialFailedToReceiveAdEvent: " + error);
    }
    void interstitialPresentingScreenEvent() { Note("interstitialPresentingScreenEvent"); }
    void interstitialDismissingScreenEvent() { Note("interstitialDismissingScreenEvent"); }
    void interstitialLeavingApplicationEvent() { Note("interstitialLeavingApplicationEvent"); }

private:
    // The prefix tells these lines from those of AdMobiManager, which logs events of the same
    // names bare: "AdOnLaunch : receivedAdEvent" against "receivedAdEvent".
    static void Note(std::string_view event) { log::Info("AdOnLaunch : {}", event); }
};

class InMobManager final : public Component {
public:
    static void LoadInterstitial() {}
    static void ShowInterstitial() {}
    void PresentInMobIIOS() { log::Info("***************************"); }
};

class VservManager final : public Component {
public:
    static void LoadInterstitial() {}
    static void ShowInterstitial() {}

    void HandleNoFill() { eventString = "HandleNoFill"; }
    void HandleAdError() { eventString = "HandleAdError"; }
    void HandleAdClosed() { eventString = "HandleAdClosed"; }

    // Holds only the latest event, since each handler overwrites it.
    std::string eventString = "No Events";
};

class ChartBoostManager final : public Component {
public:
    static void LoadInterstitial() {}
    static void ShowInterstitial() {}
};

class DisplayVServeAd final : public Component {
public:
    void DisplayAd() {}
};

// Has no behaviour of its own, yet is registered like the others.
class EnableAdDialogue final : public Component {};

}  // namespace wb::game

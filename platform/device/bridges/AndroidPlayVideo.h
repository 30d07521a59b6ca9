/*
 * Declares the video bridge, whose pending end callback waits on the shared object until the
 * plug-in sends OnVideoEnd.
 */
#pragma once

#include "platform/device/bridges/Bridge.h"

namespace wb::platform {

/// Plays an online video in the phone's own player.
class AndroidPlayVideo : public Bridge<AndroidPlayVideo> {
public:
    static constexpr char kObjectName[] = "AndroidPlayVideo";

    static void PlayYouTubeVideo(const std::string& inAPIKey, const std::string& inVideoID,
                                 std::function<void()> inStartCallback = {},
                                 std::function<void()> inCompleteCallback = {});

private:
    void OnCreated() override { Accept("OnVideoEnd", &AndroidPlayVideo::OnVideoEnd); }
    // Complete empties the field before calling, so a repeated end message does nothing.
    void OnVideoEnd() { Complete(OnVideoPlayEnded); }

    // One slot: the next video replaces an unfinished one's callback without calling it.
    std::function<void()> OnVideoPlayEnded;
};

}  // namespace wb::platform

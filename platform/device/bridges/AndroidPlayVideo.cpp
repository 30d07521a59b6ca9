/*
 * Plays a video through the plug-in: the end callback is stored on the shared object and the start
 * callback runs before the plug-in is told to play, so an early end message finds its callback.
 */
#include "platform/device/bridges/AndroidPlayVideo.h"

#include "engine/native/Bridge.h"

namespace wb::platform {

void AndroidPlayVideo::PlayYouTubeVideo(const std::string& inAPIKey, const std::string& inVideoID,
                                        std::function<void()> inStartCallback,
                                        std::function<void()> inCompleteCallback) {
    const native::Plugin player("com.androidutility.image_picker.VideoPlayerClass");
    // If this call fails, neither callback runs and an earlier end callback stays stored.
    if (!player.Call("setCurrentActivity")) return;
    SharedInstance().OnVideoPlayEnded = std::move(inCompleteCallback);
    Complete(inStartCallback);
    player.Call("playTheVideo", inVideoID, inAPIKey);
}

}  // namespace wb::platform

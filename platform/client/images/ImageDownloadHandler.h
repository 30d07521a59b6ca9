#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Picture.h"

namespace wb::platform {

/// Fetches one picture at a time for the `ImageDownloader`.
class ImageDownloadHandler : public Component {
public:
    static constexpr int kMaxAttempts = 3;
    static constexpr std::size_t kMaxBytes = 8 << 20;

    /// The slot; what went wrong; the picture, empty on failure; and whether it may be stored.
    using ImageDownloadResult = Event<int, const std::string&, const ui::Picture&, bool>;
    using ImageDownloadProgressInfo = Event<int, float>;

    /// What a host sends in place of a picture that it does not have.
    static ui::Picture Placeholder();

    bool Available() const { return mIsAvailable; }
    void StartDownloadingImage(std::string inPath, int inSlotIndex, bool inLocalCacheAllowed, bool inRetryAllowed);

    ImageDownloadResult OnImageDownloadComplete;
    ImageDownloadProgressInfo OnImageDownloadProgress;

private:
    Routine Download();
    Routine Attempt();

    bool mIsAvailable = true;
    std::string mPath;
    int mSlotIndex = 0;
    bool mLocalCacheAllowed = false;
    bool mRetryAllowed = false;
    ui::Picture mPicture;
    std::string mError;
};

}  // namespace wb::platform

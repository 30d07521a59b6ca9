#include "platform/client/images/ImageDownloadHandler.h"

#include "engine/net/Http.h"
#include "engine/text/Text.h"

namespace wb::platform {
namespace {

constexpr int kMaxStalledFrames = 200;
constexpr int kPlaceholderSide = 8;

/// Addresses come from servers and other players.
bool IsWebAddress(const std::string& inPath) {
    const std::string path = text::ToLower(inPath);
    return path.starts_with("http://") || path.starts_with("https://");
}

bool IsPlaceholder(const ui::Picture& inPicture) {
    static const std::string mInvalidImageByteArray = ImageDownloadHandler::Placeholder().EncodeJpeg();
    return inPicture.Width() == kPlaceholderSide && inPicture.EncodeJpeg() == mInvalidImageByteArray;
}

}  // namespace

ui::Picture ImageDownloadHandler::Placeholder() {
    return ui::Picture::Filled(kPlaceholderSide, kPlaceholderSide, Color::FromBytes(255, 0, 255));
}

void ImageDownloadHandler::StartDownloadingImage(std::string inPath, int inSlotIndex, bool inLocalCacheAllowed,
                                                 bool inRetryAllowed) {
    mPath = std::move(inPath);
    mSlotIndex = inSlotIndex;
    mLocalCacheAllowed = inLocalCacheAllowed;
    mRetryAllowed = inRetryAllowed;
    mIsAvailable = false;
    StartRoutine(Download());
}

Routine ImageDownloadHandler::Download() {
    mError = "Invalid Url";
    const int attempts = !IsWebAddress(mPath) ? 0 : mRetryAllowed ? kMaxAttempts : 1;
    for (int attempt = 0; attempt < attempts && !mPicture; ++attempt) co_await Attempt();

    if (mPicture) OnImageDownloadProgress.Raise(mSlotIndex, 1);
    // Still busy while the requesters are told: a picture they ask for meanwhile goes to another worker.
    OnImageDownloadComplete.Raise(mSlotIndex, std::exchange(mError, {}), std::exchange(mPicture, {}),
                                  mLocalCacheAllowed);
    mIsAvailable = true;
}

Routine ImageDownloadHandler::Attempt() {
    net::Request request = net::Request::Get(mPath);
    request.maxBodyBytes = kMaxBytes;
    net::Transfer transfer(std::move(request));

    float previous = -1;
    int stalledFrames = 0;
    do {
        co_await NextFrame();
        const float progress = transfer.Progress();
        OnImageDownloadProgress.Raise(mSlotIndex, progress);
        stalledFrames = std::exchange(previous, progress) == progress ? stalledFrames + 1 : 0;
        if (stalledFrames > kMaxStalledFrames) transfer.Abort();
    } while (!transfer.IsDone());

    mError = transfer.Result().error;
    if (transfer.Result().Ok()) mPicture = ui::Picture::Decode(transfer.Result().body);
    if (mPicture && IsPlaceholder(mPicture)) mPicture = {};
}

}  // namespace wb::platform

#include "platform/client/images/ImageDownloader.h"

#include <algorithm>

#include "engine/codec/Codec.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "platform/client/core/storage/LocalFileStore.h"
#include "platform/client/images/ImageDownloadHandler.h"

namespace wb::platform {
namespace {

constexpr std::string_view kCacheFile = "cache_imgs";

std::optional<std::int64_t> VersionNumber(const std::string& inHash) {
    return inHash.empty() ? 0 : text::ParseInt64(inHash);
}

bool IsNewer(const std::string& inHash, const std::string& inThan) {
    const auto version = VersionNumber(inHash), other = VersionNumber(inThan);
    return version && other && *version > *other;
}

bool Satisfies(const SaveImageDetail& inHeld, const std::string& inPath, const std::string& inHash) {
    return inHeld.mPath == inPath && (inHeld.mHash == inHash || IsNewer(inHeld.mHash, inHash));
}

}  // namespace

ImageDownloader::ImageDownloader(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    On(ClientStep::eLoadFiles).Add(this, &ImageDownloader::LoadCache);
    On(ClientStep::eSaveFiles).Add(this, &ImageDownloader::SaveCache);
}

void ImageDownloader::LoadCache() {
    if (auto stored = mManager.Files().LoadStoredVersionSpecific<CachedImagesCollection>(kCacheFile)) {
        mCachedLocalImages = std::move(stored->mCachedImg);
    }
}

void ImageDownloader::SaveCache() {
    mManager.Files().SaveFileVersionSpecific(kCacheFile, CachedImagesCollection{mCachedLocalImages});
}

void ImageDownloader::StartImageDownload(const std::string& inPath, ImageProgress inDownloadProgressCallback,
                                         ImageComplete inDownloadCompleteCallback, const std::string& inHash,
                                         bool inLocalCacheAllowed) {
    const auto answer = [&](const ui::Picture& picture) {
        if (inDownloadCompleteCallback) inDownloadCompleteCallback({inPath, inHash, picture});
    };
    if (const ui::Picture cached = inLocalCacheAllowed ? GetCachedImageDetail(inPath, inHash) : ui::Picture()) {
        return answer(cached);
    }

    const int slot = GetImageEntryForExistingList(inPath, inHash);
    ImageDownloadDetail& entry = mAvailableImageDetails[slot];
    if (entry.mTexture) {
        if (inDownloadProgressCallback) inDownloadProgressCallback(1);
        return answer(entry.mTexture);
    }
    if (inDownloadProgressCallback) entry.mDownloadProgressCallback.push_back(std::move(inDownloadProgressCallback));
    // Kept when empty: each request is followed by its own cache step.
    entry.mDownloadCompleteCallback.push_back(std::move(inDownloadCompleteCallback));
    if (!std::exchange(entry.mIsDownloading, true)) {
        GetAvailableDownloadHandler().StartDownloadingImage(inPath, slot, inLocalCacheAllowed, /*inRetryAllowed*/ true);
    }
}

ui::Picture ImageDownloader::GetCachedImageDetail(const std::string& inPath, const std::string& inHash) {
    const auto record =
        std::ranges::find_if(mCachedLocalImages, [&](const auto& each) { return Satisfies(each, inPath, inHash); });
    if (record == mCachedLocalImages.end()) return {};

    ui::Picture& picture = mDecodedCache[{record->mPath, record->mHash}];
    if (!picture) picture = ui::Picture::Decode(codec::Base64Decode(record->mTexture).value_or(""));
    if (!picture) {
        // Damaged: fetch it again.
        mCachedLocalImages.erase(record);
    }
    return picture;
}

int ImageDownloader::GetImageEntryForExistingList(const std::string& inPath, const std::string& inHash) {
    auto& entries = mAvailableImageDetails;
    const auto satisfies = [&](const ImageDownloadDetail& each) { return Satisfies(each.mImageCache, inPath, inHash); };
    const auto first = std::ranges::find_if(entries, satisfies);
    if (first == entries.end()) {
        entries.push_back({.mImageCache = {inPath, inHash}});
        return static_cast<int>(entries.size() - 1);
    }

    // Among every entry of the path: the first whose version is no number, else the largest number (the earlier
    // on a tie). Versions at or below the floor are never chosen; then the first that satisfies serves.
    constexpr std::int64_t kLowestVersion = -10000;
    std::optional<std::size_t> best;
    std::int64_t bestVersion = kLowestVersion;
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        const SaveImageDetail& held = entries[slot].mImageCache;
        if (held.mPath != inPath) continue;
        const auto version = VersionNumber(held.mHash);
        if (!version) return static_cast<int>(slot);
        if (*version > bestVersion) best = slot, bestVersion = *version;
    }
    return static_cast<int>(best.value_or(static_cast<std::size_t>(first - entries.begin())));
}

ImageDownloadHandler& ImageDownloader::GetAvailableDownloadHandler() {
    const auto idle = std::ranges::find_if(mImageDownloadHandlers, [](const auto& each) { return each->Available(); });
    return idle != mImageDownloadHandlers.end() ? **idle : CreateImageDownloadHandler(mImageDownloadHandlers.size());
}

ImageDownloadHandler& ImageDownloader::CreateImageDownloadHandler(std::size_t inId) {
    auto& handler =
        Object::Create(fmt::format("ImageDownloadHandler{}", inId), &mManager.Owner()).Add<ImageDownloadHandler>();
    handler.OnImageDownloadComplete.Add(this, &ImageDownloader::OnImageDownloadComplete);
    handler.OnImageDownloadProgress.Add(this, &ImageDownloader::OnImageDownloadProgress);
    mImageDownloadHandlers.emplace_back(handler);
    return handler;
}

void ImageDownloader::OnImageDownloadProgress(int inSlot, float inProgress) {
    // A copy, because a callback may ask for the same picture.
    for (const auto& callback : std::vector(mAvailableImageDetails[inSlot].mDownloadProgressCallback))
        callback(inProgress);
}

void ImageDownloader::OnImageDownloadComplete(int inSlot, const std::string& inMessage, const ui::Picture& inPicture,
                                              bool inLocalSaveAllowed) {
    ImageDownloadDetail& entry = mAvailableImageDetails[inSlot];
    SaveImageDetail& record = entry.mImageCache;
    if (!inPicture) log::Debug("No picture from \"{}\": {}", record.mPath, inMessage);
    entry.mTexture = inPicture;
    record.mTexture = inPicture && inLocalSaveAllowed ? codec::Base64Encode(inPicture.EncodeJpeg()) : std::string();
    if (!record.mTexture.empty()) mDecodedCache[{record.mPath, record.mHash}] = inPicture;
    entry.mIsDownloading = false;

    // Taken before they are called, so that a request made by one of them keeps its own callbacks.
    entry.mDownloadProgressCallback.clear();
    const ImageDownloadResponse response{record.mPath, record.mHash, inPicture, &record};
    for (const auto& callback : std::exchange(entry.mDownloadCompleteCallback, {})) {
        if (callback) callback(response);
        if (inPicture && !record.mTexture.empty()) ImageDownloadCompleteResponse(record);
    }
}

void ImageDownloader::ImageDownloadCompleteResponse(const SaveImageDetail& inRecord) {
    const auto held = std::ranges::find(mCachedLocalImages, inRecord.mPath, &SaveImageDetail::mPath);
    if (held != mCachedLocalImages.end()) {
        // A numbered version gives way only to a larger number.
        const auto kept = VersionNumber(held->mHash), fresh = VersionNumber(inRecord.mHash);
        if (held->mHash != inRecord.mHash && kept && fresh && *kept >= *fresh) return;
        mCachedLocalImages.erase(held);
    }
    mCachedLocalImages.push_back(inRecord);
}

}  // namespace wb::platform

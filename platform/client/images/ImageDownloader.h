#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/images/ImageRecords.h"

namespace wb::platform {

class ImageDownloadHandler;

/// Fetches pictures by address and version ("hash"). Each is fetched and decoded once per run and then shared, and
/// those that may be cached are kept from run to run.
class ImageDownloader : public ClientFamily {
public:
    explicit ImageDownloader(VelquinRallSDKManager& inManager);

    /// Answers within the call when the picture is held or the address is no web address. The callbacks may be empty.
    void StartImageDownload(const std::string& inPath, ImageProgress inDownloadProgressCallback,
                            ImageComplete inDownloadCompleteCallback, const std::string& inHash,
                            bool inLocalCacheAllowed);

    const std::vector<SaveImageDetail>& CachedLocalImages() const { return mCachedLocalImages; }

private:
    /// One version of one picture that was asked for in this run.
    struct ImageDownloadDetail {
        SaveImageDetail mImageCache;
        bool mIsDownloading = false;
        ui::Picture mTexture;
        std::vector<ImageProgress> mDownloadProgressCallback;
        std::vector<ImageComplete> mDownloadCompleteCallback;
    };

    ui::Picture GetCachedImageDetail(const std::string& inPath, const std::string& inHash);

    /// The slot of the entry that serves the request when some entry satisfies it, else of a new one.
    int GetImageEntryForExistingList(const std::string& inPath, const std::string& inHash);
    ImageDownloadHandler& GetAvailableDownloadHandler();
    ImageDownloadHandler& CreateImageDownloadHandler(std::size_t inId);
    void OnImageDownloadProgress(int inSlot, float inProgress);
    void OnImageDownloadComplete(int inSlot, const std::string& inMessage, const ui::Picture& inPicture,
                                 bool inLocalSaveAllowed);
    void ImageDownloadCompleteResponse(const SaveImageDetail& inRecord);
    void LoadCache();
    void SaveCache();

    std::vector<SaveImageDetail> mCachedLocalImages;
    std::map<std::pair<std::string, std::string>, ui::Picture> mDecodedCache;  // by path and stored version
    std::deque<ImageDownloadDetail> mAvailableImageDetails;  // only ever appended to: an index is a slot
    std::vector<Handle<ImageDownloadHandler>> mImageDownloadHandlers;
};

}  // namespace wb::platform

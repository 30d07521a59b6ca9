#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Record.h"
#include "engine/ui/Picture.h"

namespace wb::platform {

/// One picture of the cache that outlasts the run.
struct SaveImageDetail {
    std::string mPath;
    std::string mHash;
    std::string mTexture;  // a JPEG file in Base64

    void Fields(json::Visitor& field) {
        field("path", mPath);
        field("hash", mHash);
        field("tex", mTexture);
    }
};

struct CachedImagesCollection {
    std::vector<SaveImageDetail> mCachedImg;

    void Fields(json::Visitor& field) { field("sav_img", mCachedImg); }
};

struct ImageDownloadResponse {
    bool Status() const { return static_cast<bool>(mTexture); }
    const std::string& ImagePath() const { return mPath; }

    /// The version that was asked for, or a newer one whose transfer the request joined.
    const std::string& ImageHash() const { return mHash; }
    const ui::Picture& Texture() const { return mTexture; }

    /// Only in an answer that comes from a transfer.
    const SaveImageDetail* ImageCache() const { return mImageCache; }

    std::string mPath;
    std::string mHash;
    ui::Picture mTexture;
    const SaveImageDetail* mImageCache = nullptr;
};

using ImageProgress = std::function<void(float)>;
using ImageComplete = std::function<void(const ImageDownloadResponse&)>;

}  // namespace wb::platform

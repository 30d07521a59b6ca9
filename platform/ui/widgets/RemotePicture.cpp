#include "platform/ui/widgets/RemotePicture.h"

#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::platform {

void RemotePicture::Bind(ui::Image& inImage, ui::Widget* inSpinner, Waiting inWaiting) {
    mImage = inImage;
    mSpinner = inSpinner;
    mWaiting = inWaiting;
    SetLoading(false);
}

void RemotePicture::Load(const std::string& inPath, const std::string& inHash, Cache inCache) {
    if (mWaiting == Waiting::eViewsOwn) {
        Show();
    } else {
        ++mRequest;
    }
    SetLoading(true);
    const auto take = [this, request = mRequest](const ImageDownloadResponse& response) {
        if (request != mRequest || !mImage) return;
        if (response.Texture() || FallsBackToOwn()) {
            Show(response.Texture());
        } else {
            ++mRequest;
            SetLoading(false);
        }
        Loaded.Raise(response.Status());
    };
    Host().StartImageDownload(inPath, {}, Guard(this, take), inCache == Cache::eKept, inHash);
}

void RemotePicture::Show(const ui::Picture& inPicture) {
    ++mRequest;
    mPicture = inPicture;
    mImage->SetPicture(inPicture);
    SetLoading(false);
}

void RemotePicture::SetLoading(bool inLoading) {
    mIsLoading = inLoading;
    if (mSpinner) mSpinner->SetVisible(inLoading);
    if (IsHiddenWhileLoading()) mImage->SetVisible(!inLoading);
}

}  // namespace wb::platform

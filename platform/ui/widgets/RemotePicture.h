#pragma once

#include <string>

#include "engine/ui/View.h"

namespace wb::platform {

/// Shows a picture from the web in an image, and the view's own picture until it is there or when it cannot be had.
/// An answer to an earlier `Load` is dropped, so a recycled row never shows another player's face.
///     mPhoto.Bind(view.Image("photo"));       mPhoto.Load(player.PicURL(), player.PicHash());
class RemotePicture : public Tracked {
public:
    enum class Cache { eThisRun, eKept };

    /// How the image waits for a picture, and what it shows when none can be had:
    /// - `eViewsOwn`: the view's own meanwhile, and then;
    /// - `eHiddenKeepsLast`: hidden behind the spinner meanwhile, then the picture that it had;
    /// - `eHidden`: hidden behind the spinner meanwhile, then the view's own;
    /// - `eKeepsLast`: the picture that it had, meanwhile and then.
    enum class Waiting { eViewsOwn, eHiddenKeepsLast, eHidden, eKeepsLast };

    /// `inSpinner` is shown while a picture is on its way; when the image hides meanwhile it must lie outside it.
    void Bind(ui::Image& inImage, ui::Widget* inSpinner = nullptr, Waiting inWaiting = Waiting::eViewsOwn);

    void Load(const std::string& inPath, const std::string& inHash, Cache inCache = Cache::eThisRun);

    /// Shows this one instead, or with none the view's own.
    void Show(const ui::Picture& inPicture = {});

    /// Empty unless a loaded or given picture is shown.
    const ui::Picture& Current() const { return mPicture; }
    bool IsLoading() const { return mIsLoading; }

    /// The last `Load` has ended, with a picture or without.
    Event<bool> Loaded;

private:
    void SetLoading(bool inLoading);
    bool IsHiddenWhileLoading() const { return mWaiting == Waiting::eHiddenKeepsLast || mWaiting == Waiting::eHidden; }
    bool FallsBackToOwn() const { return mWaiting == Waiting::eViewsOwn || mWaiting == Waiting::eHidden; }

    Handle<ui::Image> mImage;
    Handle<ui::Widget> mSpinner;
    ui::Picture mPicture;
    int mRequest = 0;
    bool mIsLoading = false;
    Waiting mWaiting = Waiting::eViewsOwn;
};

}  // namespace wb::platform

/*
 * Shows one picture in a popup, hidden until its download reports back or zoomed in at once when
 * there is nothing to wait for, and shrinks it away before closing.
 */
#include "platform/screens/social/profiles/ProfileViewer.h"

#include "engine/ui/Tweens.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/ProfilePayloads.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(ProfileViewer);

void ProfileViewer::Bind(ui::View& view) {
    mImage = view.Image("photo");
    mProfilePic.Bind(*mImage, &view.Item("loading"));
    // The callback ignores its argument, so the picture area appears whatever the outcome it
    // reports.
    mProfilePic.Loaded.Add(this, [this](bool) { mImage->Show(); });
    view.Button("close").OnClick(this, &ProfileViewer::OnClickBackButton);
}

void ProfileViewer::Reset() {
    // A zoom cut short by closing would otherwise go on changing the scale in the next opening.
    ui::KillTweens(*mImage);
    mImage->SetScale(1);
    mProfilePic.Show();
}

void ProfileViewer::OnInitialize(UserinterfaceType, const Payload& inData) {
    const auto photo = inData.Or<ProfilePhotoData>();
    if (photo.Hash().empty()) {
        mIsLoadingImageCompleted = true;
        mImage->Show();
    } else {
        mImage->Hide();
        mProfilePic.Load(photo.URL(), photo.Hash(), RemotePicture::Cache::eKept);
    }
}

/// Once an opening had no picture to wait for, every later one zooms in at once and shows the picture area, the
/// default picture until the download ends.
void ProfileViewer::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    if (!mIsLoadingImageCompleted) return inDisplayCompleteCallback();
    mImage->Show();
    GetView().Item("loading").Hide();
    mImage->SetScale(0.2f);
    ui::Scale(*mImage, 1, 0.5f).With(tween::Ease::OutBack).OnComplete(std::move(inDisplayCompleteCallback));
}

void ProfileViewer::OnClickBackButton() {
    PlayTap();
    ui::KillTweens(*mImage);
    // The screen closes only when the shrinking ends, and the scale is put back to 1 first, or the
    // image would stay at size 0.
    ui::Scale(*mImage, 0, 0.1f).With(tween::Ease::Linear).OnComplete([this] {
        mImage->SetScale(1);
        CloseWith();
    });
}

}  // namespace wb::platform

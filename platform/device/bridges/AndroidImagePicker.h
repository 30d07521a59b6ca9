#pragma once

#include "platform/device/IPlatformUtilities.h"
#include "platform/device/bridges/Bridge.h"

namespace wb::platform {

/// Picks a picture from the phone's gallery and hands it over as PNG. A new request replaces the pending one.
class AndroidImagePicker : public Bridge<AndroidImagePicker> {
public:
    static constexpr char kObjectName[] = "AndroidImagePicker";
    using Completion = IPlatformUtilities::ImagePicked;

    static void LaunchProfileImagePicker(Completion inCompletion);
    static void LaunchKycImagePicker(Completion inCompletion);

private:
    void OnCreated() override;
    void Launch(std::string_view inMethod, Completion inCompletion);
    void OnImagePickSuccess(const std::string& inAddress);
    void OnImagePickFailure() { Complete(mOnImagePickedCallback, false, "", ""); }
    static Routine Fetch(std::string inAddress, Completion inCompletion);

    Completion mOnImagePickedCallback;
};

}  // namespace wb::platform

/*
 * Opens a native picker, loads the chosen picture from the address it reports and passes it on as
 * PNG bytes. Both launch calls share one callback slot, which is emptied when a picture is
 * reported.
 */
#include "platform/device/bridges/AndroidImagePicker.h"

#include "engine/log/Log.h"
#include "engine/native/Bridge.h"
#include "engine/net/Http.h"
#include "engine/ui/Picture.h"

namespace wb::platform {

void AndroidImagePicker::OnCreated() {
    Accept("OnImagePickSuccess", &AndroidImagePicker::OnImagePickSuccess);
    Accept("OnImagePickFailure", &AndroidImagePicker::OnImagePickFailure);
}

void AndroidImagePicker::LaunchProfileImagePicker(Completion inCompletion) {
    SharedInstance().Launch("UpdateProfileImage", std::move(inCompletion));
}

void AndroidImagePicker::LaunchKycImagePicker(Completion inCompletion) {
    SharedInstance().Launch("UpdateKYCImage", std::move(inCompletion));
}

void AndroidImagePicker::Launch(std::string_view inMethod, Completion inCompletion) {
    // An empty completion does not clear the slot, so an earlier pending callback stays and gets
    // this answer.
    if (inCompletion) mOnImagePickedCallback = std::move(inCompletion);
    // If the call cannot be made, no answer will follow, so failure is reported here.
    if (!native::Plugin(kPickerActivity).Call(inMethod)) OnImagePickFailure();
}

void AndroidImagePicker::OnImagePickSuccess(const std::string& inAddress) {
    // The callback moves into the routine, so a pick launched during loading cannot overwrite it.
    if (mOnImagePickedCallback) StartRoutine(Fetch(inAddress, std::exchange(mOnImagePickedCallback, nullptr)));
}

// Takes its arguments by value because the routine outlives the caller's strings.
Routine AndroidImagePicker::Fetch(std::string inAddress, Completion inCompletion) {
    net::Request request = net::Request::Get(inAddress);
    request.allowLocalFile = true;
    net::Transfer transfer(std::move(request));
    while (!transfer.IsDone()) co_await NextFrame();

    const net::Response& response = transfer.Result();
    if (!response.Ok()) log::Warning("{}", response.error);
    const std::string png = response.Ok() ? ui::Picture::Decode(response.body).EncodePng() : "";
    // Success means that PNG bytes came out, not merely that the transfer worked.
    inCompletion(!png.empty(), png.empty() ? "" : inAddress, png);
}

}  // namespace wb::platform

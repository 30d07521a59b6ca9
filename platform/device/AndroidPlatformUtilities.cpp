#include "platform/device/AndroidPlatformUtilities.h"

#include "engine/core/Time.h"
#include "engine/native/Bridge.h"
#include "engine/ui/Window.h"
#include "platform/device/IOSPlatformUtilities.h"
#include "platform/device/bridges/AndroidGoogleSMSRetriever.h"
#include "platform/device/bridges/AndroidImagePicker.h"
#include "platform/device/bridges/AndroidPermissions.h"
#include "platform/device/bridges/AndroidReadContactDetails.h"
#include "platform/device/bridges/AndroidSelfKyc.h"
#include "platform/device/bridges/AndroidUtility.h"
#include "platform/device/bridges/Intent.h"
#include "platform/device/payments/AndroidPaytmCashIn.h"
#include "platform/device/payments/AndroidRazorPayCashIn.h"

namespace wb::platform {
namespace {

/// Opens the phone's date picker and hears its answer, [year, month, day]. The phone counts months from 0.
class DateCallback : public Bridge<DateCallback> {
public:
    static constexpr char kObjectName[] = "DateCallback";

    void Open(std::function<void(DateTime)> inCallback) {
        mOnDateSetAction = std::move(inCallback);
        const auto localTime = Time::WallClock().time_since_epoch() + Time::UtcOffset();
        const DateTime today = DateTime::FromUnixSeconds(std::chrono::duration<double>(localTime).count());
        native::Plugin("android.app.DatePickerDialog").Call("show", today.Year(), today.Month() - 1, today.Day());
    }

private:
    void OnCreated() override { Accept("onDateSet", &DateCallback::onDateSet); }

    void onDateSet(const std::string& inText) {
        const json::Value parts = json::TryParse(inText).value_or(nullptr);
        const auto part = [&](std::size_t index) { return static_cast<int>(parts.At(index).AsInt()); };
        if (const auto date = DateTime::FromCivil(part(0), part(1) + 1, part(2))) Complete(mOnDateSetAction, *date);
    }

    std::function<void(DateTime)> mOnDateSetAction;
};

}  // namespace

IPlatformUtilities& AddPlatformUtilities(Object& ioHost) {
    if (AndroidUtility::IsAvailable()) return ioHost.Add<AndroidPlatformUtilities>();
    return ioHost.Add<IOSPlatformUtilities>();
}

std::string AndroidPlatformUtilities::GetAndroidSecureUniqueId() {
    return AndroidUtility::GetAndroidSecureUniqueId();
}

void AndroidPlatformUtilities::LaunchProfileImagePicker(ImagePicked inCompletion) {
    AndroidImagePicker::LaunchProfileImagePicker(std::move(inCompletion));
}

void AndroidPlatformUtilities::LaunchKycImagePicker(ImagePicked inCompletion) {
    AndroidImagePicker::LaunchKycImagePicker(std::move(inCompletion));
}

void AndroidPlatformUtilities::makePaytmCashInTransaction(
    const PayTmCashInParams& inParams, std::function<void(const PayTmCashInResponse*)> inCompletion) {
    AndroidPaytmCashIn::makePaytmCashInTransaction(inParams, std::move(inCompletion));
}

void AndroidPlatformUtilities::makeRazorPayInTransaction(
    const RazorPayCashInParams& inParams, std::function<void(const RazorPayCashInResponse*)> inCompletion) {
    AndroidRazorPayCashIn::makeRazorPayInTransaction(inParams, std::move(inCompletion));
}

void AndroidPlatformUtilities::InitiateSelfKyc(std::function<void(const SelfKycInitResponse&)> inCallback) {
    AndroidSelfKyc::InitiateSelfKycSDK(std::move(inCallback));
}

void AndroidPlatformUtilities::AddSMSListener(std::function<void(const std::string&, bool)> inCallback) {
    AndroidGoogleSMSRetriever::AddSMSListener(std::move(inCallback));
}

void AndroidPlatformUtilities::RequestPermission(const std::vector<std::string>& inPermissions,
                                                 PermissionAnswered inCallback) {
    AndroidPermissions::RequestPermission(inPermissions, std::move(inCallback));
}

PermissionStatus AndroidPlatformUtilities::GetPermissionStatus(const std::vector<std::string>& inPermissions) {
    return AndroidPermissions::GetPermissionStatus(inPermissions);
}

void AndroidPlatformUtilities::GetUserContactDetails(ContactsRead inCompletion) {
    AndroidReadContactDetails::GetUserContactDetails(std::move(inCompletion));
}

void AndroidPlatformUtilities::RequestPermissionToAccessContactDetails(PermissionAnswered inCallback) {
    AndroidReadContactDetails::RequestPermissionToAccessContactDetails(std::move(inCallback));
}

bool AndroidPlatformUtilities::IsAppInstalled(const std::string& inPackageName) {
    return AndroidUtility::IsAppInstalled(inPackageName);
}

void AndroidPlatformUtilities::ShowToastMessage(const std::string& inMessage, ToastType inType) {
    AndroidUtility::ShowToastMessage(inMessage, inType);
}

void AndroidPlatformUtilities::InviteOnWhatsApp(const std::string& inMessage, const std::string& inPhoneNumber, bool) {
    AndroidUtility::InviteOnWhatsApp(inMessage, inPhoneNumber);
}

void AndroidPlatformUtilities::OpenAppSetting() {
    AndroidUtility::OpenAppSetting();
}

void AndroidPlatformUtilities::OpenNativeDateSelect(std::function<void(DateTime)> inCallback) {
    DateCallback::SharedInstance().Open(std::move(inCallback));
}

std::optional<std::string> AndroidPlatformUtilities::GetDeepLinkData() {
    return intent::TakeData();
}

int AndroidPlatformUtilities::GetNativeKeyboardSize() {
    const auto visible = native::Plugin("android.view.View").Call("getWindowVisibleDisplayFrame");
    if (!visible) return 0;
    return static_cast<int>(ui::Window::Current().ScreenSize().y) - static_cast<int>((*visible)["height"].AsInt());
}

}  // namespace wb::platform

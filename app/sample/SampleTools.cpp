/*
 * Tries out single platform features from buttons, debug keys and a scroll view. The buttons call
 * free functions, which need nothing from the view; the download and the scroll handler work on
 * the picture and the panel that Bind looks up. Outcomes appear in the log, on the platform's
 * screens or in the sample's picture.
 */
#include "app/sample/SampleTools.h"

#include "engine/codec/Codec.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/client/features/wallet/CouponRecords.h"
#include "platform/device/CheckoutRecords.h"
#include "platform/device/bridges/AndroidPlayVideo.h"
#include "platform/device/bridges/AndroidSelfKyc.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::app {
namespace {

using platform::Host;
using enum platform::UserinterfaceType;

constexpr char kCouponsLogLine[] = "SELECT COUPONS UI SELECT COUPONS UI..............";

// A grey JPEG of 8 by 8 pixels.
constexpr char kTinyPicture[] =
    "/9j/2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQH/wAAL"
    "CAAIAAgBAREA/8QAFAABAAAAAAAAAAAAAAAAAAAAAP/EABQQAQAAAAAAAAAAAAAAAAAAAAD/2gAIAQEAAD8AP//Z";

/// Opens one screen by itself, signed in or not.
void OpenScreen(platform::UserinterfaceType inType, const platform::Payload& inData = 0) {
    // The screen is displayed directly and not through the host's Open, so the visible status and
    // the portrait orientation are set here first.
    Host().SetSDKVisibleStatus(true);
    ui::Window::Current().SetScreenOrientation(ui::Orientation::Portrait);
    Host().DisplayUI(inType, inData);
}

void OnClickMyCoupons() {
    log::Info("{}", kCouponsLogLine);
    OpenScreen(eMyCouponsUI);
}

void OnSelectMyCoupons() {
    log::Info("{}", kCouponsLogLine);
    OpenScreen(eSelectCouponsUI,
               platform::CouponRewardDetails{
                   .mPartnerID = 1, .mTierID = 1, .mGameMode = 1, .mID = "challenge_id", .mCouponsCount = 2});
}

void OnClickRefer() {
    OpenScreen(eReferAndEarnUI);
}

void TestAPIs() {
    constexpr int kBurst = 25;
    // Sends all 25 requests in one go, without looking at an answer in between.
    for (int i = 0; i < kBurst; ++i) platform::SDK().Chat().GetAllAnnouncements({});
}

void OnClickPlayVideo() {
    platform::AndroidPlayVideo::PlayYouTubeVideo(storage::settings::Text("video.apiKey"),
                                                 storage::settings::Text("sample.videoId"));
}

void InitiateSelfKYC() {
    // The answer comes through the callback. Its user id is optional, and an answer without one is
    // logged as "no one".
    platform::AndroidSelfKyc::InitiateSelfKycSDK([](const platform::SelfKycInitResponse& inResponse) {
        log::Info("The video identity check answered for {}", inResponse.mUserId.value_or("no one"));
    });
}

void DumpBytes() {
    const std::string text = codec::Base64Decode(kTinyPicture).value();
    // As unsigned numbers, so that a byte of 0xFF is printed as 255.
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    log::Warning("count{}", bytes.size());
    // Doubled braces print as single ones: the bytes 1 and 2 would give "stt {1,2}".
    log::Warning("stt {{{}}}", fmt::join(bytes, ","));
}

}  // namespace

void SampleTools::Bind(ui::View& view) {
    ImageLink = storage::settings::Text("sample.pictureAddress");
    mImageSprite = view.Image("picture");
    TestPanel = view.Item("testPanel");
    view.Button("myCoupons").OnClick(this, OnClickMyCoupons);
    view.Button("selectCoupons").OnClick(this, OnSelectMyCoupons);
    view.Button("refer").OnClick(this, OnClickRefer);
    view.Button("requests").OnClick(this, TestAPIs);
    view.Button("video").OnClick(this, OnClickPlayVideo);
    view.Button("identity").OnClick(this, InitiateSelfKYC);
    ui::ScrollView& list = view.ScrollView("scrollTest");
    // The list raises this event itself, so the captured reference is valid whenever the handler
    // runs.
    list.Moved.Add(this, [this, &list] { OnScrollValChange(list.VerticalPosition()); });
}

void SampleTools::OnFrame() {
    using input::Key, input::WasPressed;
    // The debug keys do nothing while the platform's screens are up, so that keys pressed there do
    // not set them off.
    if (Host().IsSDKUIVisible()) return;
    if (WasPressed(Key::I)) log::Info("stat {}", text::ToString(Host().CanShowNewTag("com.Velquin.mirvo_pinvale")));
    if (WasPressed(Key::Left)) TestImageDownload("a", ImageLink);  // the key A
    if (WasPressed(Key::M)) DumpBytes();
    if (WasPressed(Key::S)) OnSelectMyCoupons();
}

void SampleTools::OnScrollValChange(float inVertical) {
    // Turned round, so that 0 is the top; the clamp absorbs positions beyond either end.
    const float scrolled = Clamp01(1 - inVertical);
    log::Info("{}", text::ToString(scrolled));
    // The panel moves with the list up to a limit: a position of 0.75 gives 800 * 0.25 = 200, and
    // from 0.625 downwards the offset stays at 300.
    TestPanel->SetOffset({0, std::min(800 * scrolled, 300.f)});
}

void SampleTools::TestImageDownload(const std::string& inHash, const std::string& inAddress) {
    const auto show = [this](const platform::ImageDownloadResponse& inResponse) {
        log::Warning("status {}", text::ToString(inResponse.Status()));
        log::Warning("status {}", text::ToString(static_cast<bool>(inResponse.Texture())));
        // An answer without a texture leaves the current picture in place.
        if (inResponse.Texture()) mImageSprite->SetPicture(inResponse.Texture());
    };
    // The answer may come late, and the callback uses this controller's picture, so Guard ties it
    // to the controller.
    Host().StartImageDownload(inAddress, {}, Guard(this, show), true, inHash);
}

}  // namespace wb::app

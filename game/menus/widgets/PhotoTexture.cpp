/*
 * Checks each frame whether the image is on screen and fetches the player's photo when it comes
 * into sight. Both ways of fetching pass through one gate, whose started flag lets a single fetch
 * through until it is cleared from outside, and both hand the result to LoadImage.
 */
#include "game/menus/widgets/PhotoTexture.h"

#include "engine/codec/Codec.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "game/menus/widgets/WWWTextureCache.h"

namespace wb::game {

void PhotoTexture::SetTexureDimension(int inWidth, int inHeight, int /*inDepth*/) {
    m_uiTexture->SetWidth(static_cast<float>(inWidth));
    m_uiTexture->SetHeight(static_cast<float>(inHeight));
}

// Coming into sight fetches once. Going out of it stops a fetch under way for good, since the started flag stays.
void PhotoTexture::OnFrame() {
    const ui::Rect place = m_uiTexture->ScreenRect();
    const Vec2 screen = input::ScreenSize();
    const bool isOnScreen = place.max.x > 0 && place.max.y > 0 && place.min.x < screen.x && place.min.y < screen.y;
    // Only a change of visibility goes further, so neither the fetch nor the stop is repeated
    // every frame.
    if (std::exchange(mIsOnScreen, isOnScreen) == isOnScreen) return;
    if (isOnScreen) {
        FetchImage();
    } else if (!m_photoID.empty()) {
        StopAllRoutines();
    }
}

void PhotoTexture::OnDisabled() {
    // When the object is shown again in sight, that counts as coming into sight anew; the started
    // flag still decides whether a fetch follows.
    mIsOnScreen = false;
}

bool PhotoTexture::BeginFetch() {
    // The flag is set last, so an attempt with no id or on an inactive object leaves it clear and
    // a later one can succeed.
    return !m_photoID.empty() && Owner().IsActive() && !std::exchange(m_hasStartedFetchingTexture, true);
}

std::string PhotoTexture::Address() const {
    // The id is encoded so that a character such as a slash cannot change the path.
    return storage::settings::Text("legacy.pictureAddress") + "/" + codec::UrlEncode(m_photoID) + "/picture?type=small";
}

void PhotoTexture::FetchImage() {
    if (!BeginFetch()) return;
    // The routine runs on this component and not on the cache, so StopAllRoutines ends it here,
    // while the cache still holds the transfer.
    StartRoutine(WWWTextureCache::InstantiateGlobal("WebTextureCache")
                     .GetTexture(Address(), Guard(this, &PhotoTexture::LoadImage)));
}

void PhotoTexture::FetchImageForiOS() {
    if (!BeginFetch()) return;
    StartRoutine([this]() -> Routine {
        net::Transfer download(net::Request::Get(Address()));
        while (!download.IsDone()) co_await NextFrame();
        LoadImage(ui::Picture::Decode(download.Result().body));
    });
}

void PhotoTexture::LoadImage(const ui::Picture& picture) {
    if (picture) m_uiTexture->SetPicture(picture);
}

void LoadTexture::OnStart() {
    constexpr float kSide = 80;
    const Handle<ui::Image> m_friendImage = Owner().Get<ui::Image>();
    m_friendImage->SetPicture(ui::Picture::Named("Textures/photo_frame"));
    m_friendImage->SetWidth(kSide);
    m_friendImage->SetHeight(kSide);
}

}  // namespace wb::game

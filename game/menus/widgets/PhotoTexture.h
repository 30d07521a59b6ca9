#pragma once

#include <string>

#include "engine/ui/Controls.h"

namespace wb::game {

/// On an `Avatar` or `Picture`: shows a social-network player's photo, fetched when it comes into view.
///     view.Attach<PhotoTexture>("photo").SetPhotoID(friendId);
class PhotoTexture final : public Component {
public:
    const std::string& photoID() const { return m_photoID; }
    /// Another id drops the old photo and allows a new fetch.
    void SetPhotoID(std::string id);
    bool hasStartedFetchingTexture() const { return m_hasStartedFetchingTexture; }
    void SetHasStartedFetchingTexture(bool hasStarted) { m_hasStartedFetchingTexture = hasStarted; }
    void SetTexureDimension(int inWidth, int inHeight);

    void FetchImage();
    /// The same without the cache.
    void FetchImageForiOS();
    /// An empty picture is ignored.
    void LoadImage(const ui::Picture& picture);
    void Refresh() {}

private:
    void OnBuild() override { m_uiTexture = Owner().Get<ui::Image>(); }
    void OnFrame() override;
    void OnDisabled() override;

    /// False when there is nothing to fetch, or no need to.
    bool BeginFetch();
    std::string Address() const;

    Handle<ui::Image> m_uiTexture;
    std::string m_photoID;
    bool m_hasStartedFetchingTexture = false;
};

/// On a `Picture`: shows the built-in photo frame.
class LoadTexture final : public Component {
    void OnStart() override;
};

}  // namespace wb::game

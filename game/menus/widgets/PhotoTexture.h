#pragma once

#include <string>

#include "engine/ui/Controls.h"

namespace wb::game {

/// On an `Avatar` or `Picture`: shows a social-network player's photo, fetched when it comes into view.
///     view.Attach<PhotoTexture>("photo").SetPhotoID(friendId);
class PhotoTexture final : public Component {
public:
    const std::string& photoID() const { return m_photoID; }
    /// A cell that shows another player clears the started flag too, or nothing is fetched for them.
    void SetPhotoID(std::string id) { m_photoID = std::move(id); }
    bool hasStartedFetchingTexture() const { return m_hasStartedFetchingTexture; }
    void SetHasStartedFetchingTexture(bool hasStarted) { m_hasStartedFetchingTexture = hasStarted; }
    /// The depth has no say here: the view stacks its pictures.
    void SetTexureDimension(int inWidth, int inHeight, int inDepth);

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
    bool mIsOnScreen = false;
};

/// On a `Picture`: shows the built-in photo frame.
class LoadTexture final : public Component {
    void OnStart() override;
};

}  // namespace wb::game

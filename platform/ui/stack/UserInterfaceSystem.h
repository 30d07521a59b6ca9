#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/ui/stack/ISDKUserInterface.h"
#include "platform/ui/stack/PreDefinedUserInterfaces.h"

namespace wb::platform {

/// The one stack of platform screens, and the small one of notifier overlays above it. Screens are expensive to build,
/// so a closed one waits in a cache and none is ever destroyed.
class UserInterfaceSystem : public Component {
public:
    using AllUIClosed = Event<>;

    /// It comes with the host's object.
    static UserInterfaceSystem& Instance();

    /// False, with nothing changed, when the type has no screen. Most callers use `VelquinMirvoSDK::DisplayUI`.
    bool DisplayUI(UserinterfaceType inType, const Payload& inData = 0);
    bool DisplayNotifierUI(UserinterfaceNotifierType inType, const Payload& inData = 0);

    /// Closes the top screen, whichever it is, and hands the result to the one below.
    /// On an empty stack it only announces that all is closed.
    void OnClose(Payload inData = {});
    void CloseWhenOnTop(const ISDKUserInterface& inUI, Payload inData);
    void OnCloseNotifier();

    /// Closes every screen without telling anyone; the current type stays until the next opening or `OnClose`.
    void RemoveAllUI();

    /// `RemoveAllUI` and then `OnClose`: back to the game, with no screen left drawn on its way out.
    void LeavePlatform();

    void UpdateDisplayOfCurrentUI(const Payload& inData);

    UserinterfaceType CurrentUserInterfaceType() const { return mCurrentUserInterfaceType; }
    UserinterfaceNotifierType CurrentNotifierType() const { return mCurrentNotifierType; }
    ISDKUserInterface* CurrentUI() const { return mCurrentUIs.empty() ? nullptr : mCurrentUIs.back(); }
    bool IsTheTopMostUI(const ISDKUserInterface& inUI) const { return CurrentUI() == &inUI; }

    /// The uppermost open screen of that type.
    ISDKUserInterface* Find(UserinterfaceType inType) const;

    /// One above the top screen's.
    int TopUISortingOrder() const { return mDefaultSortingOrder + static_cast<int>(mCurrentUIs.size()) + 1; }

    PreDefinedUserInterfaces& Registry() { return m_PredefinedUIs; }

    /// Raised whenever a close finds or leaves the stack empty.
    AllUIClosed AllUIClosedEvent;

private:
    static constexpr int mDefaultSortingOrder = 300;

    void OnCreated() override;
    void OnFrame() override;
    void OnForeground() override;

    template <class Layer, class Type>
    Layer* TakeInstance(std::vector<Layer*>& inCache, Type inType);
    void HideScreensBelow(const ISDKUserInterface& inUI, int inID);
    void ShowUncoveredScreens();
    void CloseTopIfAsked();
    ISDKUserInterface& PopTop();

    // Bottom first. The instances are components of this object's children.
    std::vector<ISDKUserInterface*> mCurrentUIs;
    std::vector<ISDKNotifierUserInterface*> mCurrentNotifierUIs;
    std::vector<ISDKUserInterface*> mCachedUIs;
    std::vector<ISDKNotifierUserInterface*> mCachedNotifierUIs;
    std::map<int, Payload> mPendingResults;  // by display number, of screens that asked to close while not on top
    UserinterfaceType mCurrentUserInterfaceType = UserinterfaceType::eNone;
    UserinterfaceNotifierType mCurrentNotifierType = UserinterfaceNotifierType::eNone;
    int mCurrentUIID = 0;
    PreDefinedUserInterfaces m_PredefinedUIs;
};

}  // namespace wb::platform

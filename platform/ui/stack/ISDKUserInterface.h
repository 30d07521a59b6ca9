#pragma once

#include <functional>

#include "platform/ui/UserinterfaceType.h"
#include "platform/ui/stack/Payload.h"

namespace wb::ui {
class Canvas;
}

namespace wb::platform {

using DisplayComplete = std::function<void()>;

/// What the stack asks of screens and notifier overlays alike.
class ISDKLayer {
public:
    virtual ~ISDKLayer() = default;

    /// Between `Initialize` and `Close`.
    virtual bool IsInUse() const = 0;
    virtual void Close() = 0;
    virtual int CanvasSortingOrder() const = 0;
    virtual void SetCanvasSortingOrder(int inOrder) = 0;
    virtual ui::Canvas& MainCanvas() const = 0;

    /// Back to a clean state, before every display.
    virtual void Reset() = 0;

    /// Start showing, and call back when fully shown.
    virtual void OnDisplay(DisplayComplete inDisplayCompleteCallback) = 0;
};

class ISDKUserInterface : public virtual ISDKLayer {
public:
    /// `fromUI` was on top before; `inID` is the running display number.
    virtual void Initialize(UserinterfaceType fromUI, const Payload& inData, int inID) = 0;
    virtual UserinterfaceType UIType() const = 0;

    /// A pop-up leaves the screens below it drawn.
    virtual bool IsPopUp() const = 0;
    virtual int ID() const = 0;

    /// The screen above this one has closed with that result.
    virtual void OverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) = 0;

    // These three reach only the top screen.
    virtual void OnResume() = 0;
    virtual void OnBackButtonPressed() = 0;
    virtual void UpdateDisplay(const Payload& inData) = 0;
};

class ISDKNotifierUserInterface : public virtual ISDKLayer {
public:
    virtual void Initialize(UserinterfaceType fromUI, const Payload& inData) = 0;
    virtual UserinterfaceNotifierType UIType() const = 0;
};

}  // namespace wb::platform

#pragma once

#include <functional>
#include <vector>

#include "engine/ui/View.h"
#include "platform/ui/stack/ISDKUserInterface.h"

namespace wb::platform {

/// What screens and notifier overlays share. One is made once and shown many times; a "display" lasts from
/// `Initialize` to `Close`.
class SDKLayer : public ui::Controller, public virtual ISDKLayer {
public:
    bool IsInUse() const final { return mIsInUse; }
    void Close() final;
    int CanvasSortingOrder() const final { return MainCanvas().SortOrder(); }
    void SetCanvasSortingOrder(int inOrder) final { MainCanvas().SetSortOrder(inOrder); }
    ui::Canvas& MainCanvas() const final { return GetCanvas(); }
    void Reset() override {}
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override { inDisplayCompleteCallback(); }

    /// Binds a callback to the present display, so that a late reply reaches neither a closed screen nor its next
    /// opening. `inHandler` is a method of this screen or a callable.
    ///     SDK().KYC().GetKYCStatus(WhileShown(&KYCStatusUI::OnStatus));
    template <class Handler>
    auto WhileShown(Handler inHandler) {
        return Guard(mDisplay.get(), std::move(inHandler));
    }

    template <class Self, class... Args>
    auto WhileShown(void (Self::*inMethod)(Args...)) {
        return WhileShown([self = static_cast<Self*>(this), inMethod](Args... args) { (self->*inMethod)(args...); });
    }

    /// Subscribes a method of this screen until it closes.
    template <class Self, class... EventArgs, class... Args>
    void Follow(Event<EventArgs...>& inEvent, void (Self::*inMethod)(Args...)) {
        inEvent.Add(static_cast<Self*>(this), inMethod);
        mUnsubscribe.push_back([this, &inEvent, inMethod] { inEvent.Remove(this, inMethod); });
    }

protected:
    /// Set up for this display. The object is still inactive, so a routine can start no earlier than `OnDisplay`.
    virtual void OnInitialize(UserinterfaceType fromUI, const Payload& inData) = 0;

    /// Deactivates the object. An override may play an exit animation first.
    virtual void OnHide() { Owner().SetActive(false); }

    void BeginDisplay(UserinterfaceType fromUI, const Payload& inData);

private:
    struct Display : Tracked {};

    std::unique_ptr<Display> mDisplay = std::make_unique<Display>();
    std::vector<std::function<void()>> mUnsubscribe;
    bool mIsInUse = false;
};

/// Whether the screen that holds the object is the top one; true for an object outside every screen. A row asks it
/// before it opens a screen, since the second of two taps in one frame arrives when the first has covered the row.
bool IsOnTopScreen(const Object& inObject);

enum class Presentation { eFullScreen, ePopUp };

/// The base of every platform screen. See docs/screens.md.
class SDKUserInterface : public SDKLayer, public ISDKUserInterface {
public:
    void Initialize(UserinterfaceType fromUI, const Payload& inData, int inID) final;
    UserinterfaceType UIType() const override { return mType; }
    bool IsPopUp() const final { return mPresentation == Presentation::ePopUp; }
    int ID() const final { return mID; }
    void OverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) final { OnOverlayUIClosed(fromUI, inData); }
    void UpdateDisplay(const Payload& inData) final { OnUpdateDisplay(inData); }
    void OnResume() override {}

    /// Plays the back sound and closes without a result, unless overridden.
    void OnBackButtonPressed() override;

    bool IsOnTop() const;

    /// Closes this screen and no other: at once when it is on top, else as soon as it is again, and never twice.
    void CloseWith(Payload inResult = {});

protected:
    explicit SDKUserInterface(UserinterfaceType inType, Presentation inPresentation = Presentation::eFullScreen)
        : mType(inType), mPresentation(inPresentation) {}

    virtual void OnUpdateDisplay(const Payload&) {}
    virtual void OnOverlayUIClosed(UserinterfaceType /*fromUI*/, const Payload& /*inData*/) {}

private:
    UserinterfaceType mType;
    Presentation mPresentation;
    int mID = 0;
};

/// The base of the overlays that are drawn above the screens and take no part in their order.
class SDKNotifierUserInterface : public SDKLayer, public ISDKNotifierUserInterface {
public:
    void Initialize(UserinterfaceType fromUI, const Payload& inData) final { BeginDisplay(fromUI, inData); }
};

}  // namespace wb::platform

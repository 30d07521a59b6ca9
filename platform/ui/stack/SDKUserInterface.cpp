/*
 * Runs one display of a layer from opening to close, and passes questions of stack order on to
 * `UserInterfaceSystem`, so a screen asks to be closed rather than closing itself.
 */
#include "platform/ui/stack/SDKUserInterface.h"

#include "platform/ui/host/Sounds.h"
#include "platform/ui/stack/UserInterfaceSystem.h"

namespace wb::platform {

void SDKLayer::BeginDisplay(UserinterfaceType fromUI, const Payload& inData) {
    // Set before `OnInitialize`, since a screen may call `CloseWith` in there and `CloseWhenOnTop`
    // ignores one that is not in use.
    mIsInUse = true;
    mDisplay = std::make_unique<Display>();
    OnInitialize(fromUI, inData);
    Owner().SetActive(true);
}

void SDKLayer::Close() {
    mIsInUse = false;
    mDisplay = std::make_unique<Display>();
    // The list is emptied here, so the next display starts without old subscriptions.
    for (const auto& unsubscribe : std::exchange(mUnsubscribe, {})) unsubscribe();
    OnHide();
}

void SDKUserInterface::Initialize(UserinterfaceType fromUI, const Payload& inData, int inID) {
    mID = inID;
    BeginDisplay(fromUI, inData);
}

void SDKUserInterface::OnBackButtonPressed() {
    PlayBack();
    CloseWith();
}

bool IsOnTopScreen(const Object& inObject) {
    const auto* screen = inObject.GetInParents<SDKUserInterface>();
    return !screen || screen->IsOnTop();
}

bool SDKUserInterface::IsOnTop() const {
    return UserInterfaceSystem::Instance().IsTheTopMostUI(*this);
}

void SDKUserInterface::CloseWith(Payload inResult) {
    UserInterfaceSystem::Instance().CloseWhenOnTop(*this, std::move(inResult));
}

}  // namespace wb::platform

/*
 * Keeps the open screens in a vector whose last element is on top, and moves instances between
 * that stack and a cache. `DisplayUI` takes an instance, initialises it and pushes it; `OnClose`
 * pops the top, hands the result to the screen below and makes that one visible again. A screen
 * that asks to close leaves its result under its display number, and the request is carried out
 * once that screen is on top. Notifiers have a stack and a cache of their own.
 */
#include "platform/ui/stack/UserInterfaceSystem.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"

namespace wb::platform {
namespace {

// Set in `OnCreated`, so `Instance` may be called only after that.
Handle<UserInterfaceSystem> mInstance;

}  // namespace

WB_REGISTER_COMPONENT(UserInterfaceSystem);

UserInterfaceSystem& UserInterfaceSystem::Instance() {
    return *mInstance;
}

void UserInterfaceSystem::OnCreated() {
    mInstance = this;
    Owner().KeepAcrossScenes();
    json::Read(storage::ReadJsonResource("VelquinRALLSDKUIs.json"), m_PredefinedUIs);
}

void UserInterfaceSystem::OnFrame() {
    if (CurrentUI() && input::WasReleased(input::Key::Back)) CurrentUI()->OnBackButtonPressed();
}

void UserInterfaceSystem::OnForeground() {
    if (CurrentUI()) CurrentUI()->OnResume();
}

template <class Layer, class Type>
Layer* UserInterfaceSystem::TakeInstance(std::vector<Layer*>& inCache, Type inType) {
    // An instance in use is not in the cache, so opening a type that is already open builds a
    // second one.
    if (const auto cached = std::ranges::find(inCache, inType, &Layer::UIType); cached != inCache.end()) {
        Layer* layer = *cached;
        inCache.erase(cached);
        return layer;
    }
    const std::string className = m_PredefinedUIs.ClassOf(inType);
    Object& object = Object::Create(className, &Owner());
    object.SetActive(false);
    Layer* layer = nullptr;
    RunProtected([&] { layer = dynamic_cast<Layer*>(object.AddNamed(className)); });
    if (!layer) {
        log::Error("There is no screen for {}", Name(inType));
        object.DestroyNow();
    }
    return layer;
}

bool UserInterfaceSystem::DisplayUI(UserinterfaceType inType, const Payload& inData) {
    ISDKUserInterface* screen = TakeInstance(mCachedUIs, inType);
    if (!screen) return false;
    const int id = mCurrentUIID++;

    // A screen that trips over its data still goes on the stack, so that the player can leave it.
    RunProtected([&] {
        screen->Reset();
        screen->Initialize(mCurrentUserInterfaceType, inData, id);
    });
    // Taken before the push, so the count leaves this screen out: the first gets 300 + 0 + 1 =
    // 301, the second 302.
    screen->SetCanvasSortingOrder(TopUISortingOrder());
    screen->MainCanvas().SetEnabled(true);
    mCurrentUIs.push_back(screen);
    mCurrentUserInterfaceType = screen->UIType();

    // The screens below stay drawn until the entry has finished. The number tells this display
    // from a later one of the same cached instance.
    screen->OnDisplay(Guard(this, [this, screen, id] { HideScreensBelow(*screen, id); }));
    // A close asked for during `Initialize` had to wait, as the screen was not yet on the stack;
    // it is carried out here.
    CloseTopIfAsked();
    return true;
}

void UserInterfaceSystem::HideScreensBelow(const ISDKUserInterface& inUI, int inID) {
    // An entry animation may end after its screen has closed, or after others were opened on top of it.
    const auto place = std::ranges::find(mCurrentUIs, &inUI);
    if (inUI.IsPopUp() || inUI.ID() != inID || place == mCurrentUIs.end()) return;
    std::for_each(mCurrentUIs.begin(), place, [](ISDKUserInterface* below) { below->MainCanvas().SetEnabled(false); });
}

ISDKUserInterface& UserInterfaceSystem::PopTop() {
    ISDKUserInterface& top = *mCachedUIs.emplace_back(mCurrentUIs.back());
    mCurrentUIs.pop_back();
    // Drops a request that is still waiting when the screen is closed another way, such as by
    // `RemoveAllUI`.
    mPendingResults.erase(top.ID());
    return top;
}

void UserInterfaceSystem::OnClose(Payload inData) {
    const UserinterfaceType closedType = mCurrentUserInterfaceType;
    if (CurrentUI()) PopTop().Close();
    if (!CurrentUI()) {
        mCurrentUserInterfaceType = UserinterfaceType::eNone;
        AllUIClosedEvent.Raise();
        return;
    }
    mCurrentUserInterfaceType = CurrentUI()->UIType();
    RunProtected([&] { CurrentUI()->OverlayUIClosed(closedType, inData); });
    ShowUncoveredScreens();
    // The uncovered screen may have asked to close earlier: if display 4 asked while under 5,
    // closing 5 leads from here to the close of 4.
    CloseTopIfAsked();
}

// Enables canvases from the top down to the first full screen, inclusive: with pop-up C over full
// screens B and A, it enables C and B and leaves A alone.
void UserInterfaceSystem::ShowUncoveredScreens() {
    for (auto screen = mCurrentUIs.rbegin(); screen != mCurrentUIs.rend(); ++screen) {
        (*screen)->MainCanvas().SetEnabled(true);
        if (!(*screen)->IsPopUp()) return;
    }
}

void UserInterfaceSystem::CloseWhenOnTop(const ISDKUserInterface& inUI, Payload inData) {
    if (!inUI.IsInUse()) return;
    // `try_emplace` keeps the first result when a screen asks twice.
    mPendingResults.try_emplace(inUI.ID(), std::move(inData));
    if (IsTheTopMostUI(inUI)) CloseTopIfAsked();
}

void UserInterfaceSystem::CloseTopIfAsked() {
    if (!CurrentUI()) return;
    // The request is taken out of the map before `OnClose` runs, since that may come back here.
    if (auto pending = mPendingResults.extract(CurrentUI()->ID())) OnClose(std::move(pending.mapped()));
}

void UserInterfaceSystem::RemoveAllUI() {
    while (CurrentUI()) PopTop().Close();
}

void UserInterfaceSystem::LeavePlatform() {
    // The game has the window from now on: a screen that played its way out, such as a pop-up left under the
    // last one, would play it over the race.
    for (ISDKUserInterface* screen : mCurrentUIs) screen->MainCanvas().SetEnabled(false);
    RemoveAllUI();
    OnClose();
}

bool UserInterfaceSystem::DisplayNotifierUI(UserinterfaceNotifierType inType, const Payload& inData) {
    ISDKNotifierUserInterface* notifier = TakeInstance(mCachedNotifierUIs, inType);
    if (!notifier) return false;
    notifier->Reset();
    notifier->Initialize(mCurrentUserInterfaceType, inData);
    mCurrentNotifierUIs.push_back(notifier);
    // Counted after the push: over two screens the first notifier gets 303 + 1 = 304, the second
    // 305.
    notifier->SetCanvasSortingOrder(TopUISortingOrder() + static_cast<int>(mCurrentNotifierUIs.size()));
    notifier->MainCanvas().SetEnabled(true);
    mCurrentNotifierType = notifier->UIType();
    notifier->OnDisplay([] {});
    return true;
}

void UserInterfaceSystem::OnCloseNotifier() {
    if (!mCurrentNotifierUIs.empty()) {
        ISDKNotifierUserInterface* top = mCachedNotifierUIs.emplace_back(mCurrentNotifierUIs.back());
        mCurrentNotifierUIs.pop_back();
        top->Close();
    }
    mCurrentNotifierType =
        mCurrentNotifierUIs.empty() ? UserinterfaceNotifierType::eNone : mCurrentNotifierUIs.back()->UIType();
}

void UserInterfaceSystem::UpdateDisplayOfCurrentUI(const Payload& inData) {
    if (CurrentUI()) CurrentUI()->UpdateDisplay(inData);
}

ISDKUserInterface* UserInterfaceSystem::Find(UserinterfaceType inType) const {
    const auto screen = std::ranges::find(mCurrentUIs.rbegin(), mCurrentUIs.rend(), inType, &ISDKUserInterface::UIType);
    return screen != mCurrentUIs.rend() ? *screen : nullptr;
}

}  // namespace wb::platform

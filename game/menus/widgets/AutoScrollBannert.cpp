/*
 * Turns the pager's pages in a chain: a wait of three seconds turns the page, and the pager's
 * report that it has settled starts the next wait. One flag marks that a wait was already asked
 * for, so that they do not pile up; the other decides at the end of the wait whether the page
 * turns.
 */
#include "game/menus/widgets/AutoScrollBannert.h"

#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::game {

void AutoScrollBannert::Init() {
    platform::VelquinMirvoSDK::Instance().OnSDKOverlayClosed.Add(this, &AutoScrollBannert::SdkClosed);
    mHorizontalScrollView->Settled.Add(this, &AutoScrollBannert::OnSelectionChangeEnded);
    mHorizontalScrollView->Touched.Add(this, &AutoScrollBannert::OnTouched);
    mAutoScroll = true;
    mStarted = false;
    SetAutoScroll();
}

// Hiding the banner has ended its wait.
void AutoScrollBannert::OnEnabled() {
    // The flag has to be cleared first, since SetAutoScroll returns at once while it is set.
    if (std::exchange(mStarted, false)) SetAutoScroll();
}

void AutoScrollBannert::SetAutoScroll() {
    if (std::exchange(mStarted, true)) return;
    StopRoutine(mAutoScrollRoutine);
    // The flag is already set here, so OnEnabled can start the wait that was skipped.
    if (!mHorizontalScrollView->IsRunning()) return;
    mAutoScrollRoutine = StartRoutine([this]() -> Routine {
        constexpr float kPageSeconds = 3;
        co_await WaitSeconds(kPageSeconds);
        AutoScroll();
    });
}

void AutoScrollBannert::AutoScroll() {
    if (mAutoScroll) mHorizontalScrollView->NextPage();
}

void AutoScrollBannert::SdkClosed() {
    mHorizontalScrollView->NextPage();
    Init();
}

void AutoScrollBannert::OnTouched(bool isDown) {
    mAutoScroll = !isDown;
    if (isDown) StopRoutine(mAutoScrollRoutine);
}

void AutoScrollBannert::OnSelectionChangeEnded(int /*page*/) {
    mStarted = false;
    SetAutoScroll();
}

}  // namespace wb::game

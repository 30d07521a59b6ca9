#pragma once

#include "engine/ui/Pager.h"

namespace wb::game {

/// On a pager: turns its page every three seconds, except while the player holds it.
///     view.Attach<AutoScrollBannert>("winners").Init();
class AutoScrollBannert final : public Component {
public:
    void Init();
    void SetAutoScroll();
    void AutoScroll();
    void SdkClosed();
    /// Stops it until the next `Init`.
    void Stop() { mAutoScroll = false; }

private:
    void OnBuild() override { mHorizontalScrollView = Owner().Get<ui::Pager>(); }
    void OnEnabled() override;
    void OnTouched(bool isDown);
    void OnSelectionChangeEnded(int page);

    Handle<ui::Pager> mHorizontalScrollView;
    RoutineId mAutoScrollRoutine{};
    bool mAutoScroll = false;
    bool mStarted = false;
};

}  // namespace wb::game

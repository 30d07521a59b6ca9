/*
 * Describes a fee button that remembers its position and its fee, so that its owner can find, mark
 * and report the selected one.
 */
#pragma once

#include <functional>

#include "engine/ui/View.h"
#include "platform/client/features/challenges/ChallengeRecords.h"

namespace wb::platform {

/// The button of one battle-zone entry fee.
class BattleZoneFeesItem : public ui::Controller {
public:
    using Callback = std::function<void(int inIndex, const ChallengeDetails& inDetails)>;

    // Must run before the first tap, which calls inCallBack without testing it. Calling it again
    // gives the button another fee.
    void Initialize(int index, const ChallengeDetails& inDets, Callback inCallBack);
    void EnableSelectedButton(bool inEnable) { RootWidget().SetSelected(inEnable); }

    int Index() const { return mIndex; }
    const ChallengeDetails& ChallengeDet() const { return mChallengeDetails; }

private:
    void Bind(ui::View& view) override;
    void OnClickButton();

    int mIndex = 0;
    ChallengeDetails mChallengeDetails;
    Callback mCallBack;
};

}  // namespace wb::platform

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/View.h"
#include "platform/client/features/challenges/ChallengeRecords.h"

namespace wb::platform {

/// The start button's caption for a chosen fee; nothing, so that it keeps its caption, for a fee that is neither cash
/// nor tokens.
std::optional<std::string> BattleZoneStartText(const ChallengeDetails& inDetails);

/// The button of one battle-zone entry fee.
class BattleZoneFeesItem : public ui::Controller {
public:
    using Callback = std::function<void(int inIndex, const ChallengeDetails& inDetails)>;

    void Initialize(int index, const ChallengeDetails& inDets, Callback inCallBack);
    void EnableSelectedButton(bool inEnable) { RootWidget().SetSelected(inEnable); }
    /// Blank and hidden.
    void Reset();

    int Index() const { return mIndex; }
    const ChallengeDetails& ChallengeDet() const { return mChallengeDetails; }

private:
    void Bind(ui::View& view) override;
    /// Selects the fee, silently: the button's tap sound is its own handler.
    void OnClickButton();
    void OnClickPlaySFX();

    int mIndex = 0;
    ChallengeDetails mChallengeDetails;
    Callback mCallBack;
};

}  // namespace wb::platform

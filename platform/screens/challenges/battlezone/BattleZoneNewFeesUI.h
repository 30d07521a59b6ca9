#pragma once

#include <optional>

#include "engine/ui/Rows.h"
#include "platform/screens/challenges/battlezone/BattleZoneFeesItem.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

struct ChallengeDetailsServerResponse;

/// The choice of a battle-zone challenge's entry fee. Friends play for tokens, so it offers no other fees.
class BattleZoneNewFeesUI : public SDKUserInterface {
public:
    BattleZoneNewFeesUI() : SDKUserInterface(UserinterfaceType::eBattleZoneNewFeesUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    /// Never tells the stack that it is shown, so the screens below stay drawn beneath it.
    void OnDisplay(DisplayComplete) override {}

    void OnChallenges(RequestStatus inStatus, const ChallengeDetailsServerResponse* inReply);
    void SetChallengeSelectedValue(int index, const ChallengeDetails& inDetails);
    void OnClickStart();
    void OnClickClose() { OnBackButtonPressed(); }

    std::optional<ChallengeDetails> mChallengeDetials;  // the selected one, kept from one display to the next
    ui::Rows<BattleZoneFeesItem> mCells;
    RemotePicture mGameIcon;
    Handle<ui::Widget> mLoadingPanel, mNoFees, mStart;
};

}  // namespace wb::platform

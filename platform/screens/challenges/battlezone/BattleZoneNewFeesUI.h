#pragma once

#include <array>
#include <optional>

#include "engine/ui/Rows.h"
#include "platform/screens/common/battlezone/BattleZoneFeesItem.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

struct ChallengeDetailsServerResponse;

/// The choice of a battle-zone challenge's entry fee. Friends play for tokens, so only the token fees are on show.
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
    /// 1 shows the cash fees, 2 the token fees, 3 the free ones; the first fee on show that fits is chosen, and any
    /// other value than 1 or 2 looks for a free one.
    void OnClickFeeType(int inFeeType);
    void SetChallengeSelectedValue(int index, const ChallengeDetails& inDetails);
    void OnClickStart();
    void OnClickClose() { OnBackButtonPressed(); }

    std::optional<ChallengeDetails> mChallengeDetials;  // the selected one, kept from one display to the next
    static constexpr float kTapVolume = 0.5f;

    ui::Rows<BattleZoneFeesItem> mCells;       // button i stands for fee i of the last answer
    std::array<Handle<ui::Widget>, 3> mLists;  // cash, token and free fees
    float mVolumeSFX = kTapVolume;             // of the switch between them: silent when the screen switches
    RemotePicture mGameIcon;
    Handle<ui::Widget> mLoadingPanel, mNoFees;
};

}  // namespace wb::platform

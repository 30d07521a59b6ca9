#pragma once

#include "engine/ui/Rows.h"
#include "platform/screens/common/battlezone/BattleZoneContentelement.h"
#include "platform/screens/common/battlezone/BattleZoneFeesSelectionUI.h"
#include "platform/ui/payloads/BattleZonePayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// The two players of a personal chat, and the games in which one can challenge the other.
class BattleZoneAllGamesUI : public SDKUserInterface {
public:
    BattleZoneAllGamesUI() : SDKUserInterface(UserinterfaceType::eBattleZoneAllGamesUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override;
    void Reset() override;
    /// Never tells the stack that it is shown, so the chat below stays drawn beneath it.
    void OnDisplay(DisplayComplete) override {}

    void ShowPlayers();
    void ShowWins(std::int64_t inMine, std::int64_t inTheirs);
    void FetchWins(const std::string& inOpponentId);
    void ShowGames();

    void OnClickGameIconButton(const std::string& inGameId, int index);
    void OnClickCancelCallBack();
    void OnClickOpponentPic();
    void OnClickClose();

    BattleZoneAllGamesUIData mData;
    bool mIsDirectlyOpenedUI = false;  // the chat below is only this screen's base, and closes with it
    static constexpr int kGamesPerRow = 4;
    ui::Rows<BattleZoneContentelement> mContentList;  // the games' tiles, then those that fill their last row
    int mGameCount = 0;
    Handle<BattleZoneFeesSelectionUI> mFeesSelectionUI;  // kept hidden
    RemotePicture mMYImage, mOpponentImage;
    Handle<ui::Label> mMYChallengeWon, mOpponentChallengeWon;
};

}  // namespace wb::platform

#pragma once

#include "engine/ui/Rows.h"
#include "platform/client/core/request/Reply.h"
#include "platform/screens/common/battlezone/BattleZoneContentelement.h"
#include "platform/screens/common/battlezone/BattleZoneFeesSelectionUI.h"
#include "platform/ui/payloads/BattleZonePayloads.h"

namespace wb::platform {

struct MutualChallenegeDetailsResponse;

/// The strip over a conversation: the two players' record against each other, and the games to challenge in.
class PersonalChatBattleZoneUI : public ui::Controller {
public:
    void Initialize(Handle<IPersonalChat> inPersonalChatUI);
    void Reset();
    void ShowGamesPanel(bool inShow) { GetView().Item("gamesPanel").SetVisible(inShow); }

private:
    void Bind(ui::View& view) override;
    void ShowRecord(const MutualChallenegeDetailsResponse& inRecord);
    void LoadPicture(RemotePicture& inPicture, const std::string& inURL, const std::string& inHash);
    void ShowGames();
    void OnClickGameElement(const std::string& inGameId, int inIndex);
    void OnClickMoreGames();

    Handle<IPersonalChat> mPersonalChatUI;
    BattleZoneAllGamesUIData::Players mProfileDetails;  // empty until the record has come
    RemotePicture mMyPicture;
    RemotePicture mOpponentPicture;
    ui::Rows<BattleZoneContentelement> mTiles;
    Handle<ui::Button> mMoreGamesPanel;
    Handle<BattleZoneFeesSelectionUI> mFeesSelectionUI;  // kept hidden
    int mOpening = 0;                                    // tells an earlier conversation's reply
};

}  // namespace wb::platform

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/View.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

struct AdvanceGameDetails;

/// The games of the catalogue in which a player can challenge another, in its order. Use them at once.
std::vector<const AdvanceGameDetails*> BattleZoneGames();

/// A game's tile in the battle zone.
class BattleZoneContentelement : public ui::Controller {
public:
    using Callback = std::function<void(const std::string& inGameId, int inIndex)>;

    /// An inactive tile is invisible, but keeps its place in the row.
    void Initialize(const AdvanceGameDetails& inDets, Callback inCallBack, int inIndex, bool inIsActiveState = true);
    void Reset();
    void FadeElement(bool inIsInteractable);

private:
    void Bind(ui::View& view) override;
    void OnClickGameIcon();

    RemotePicture mGameImage;
    Handle<ui::Label> mGameName;
    std::string mGameId;
    Callback mCallBack;
    int mIndex = 0;
};

}  // namespace wb::platform

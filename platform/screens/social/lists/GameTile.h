#pragma once

#include <vector>

#include "engine/ui/View.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

struct AdvanceGameDetails;

/// The games most played in tournaments first; equals keep their order.
std::vector<GameInfo> ByTournamentsPlayed(std::vector<GameInfo> inGames);

/// A game's icon and name over a player's figures for it, the labels "tournaments" and "challenges".
class GameTile : public ui::Controller {
public:
    /// A game that the catalogue lacks stays blank, with its spinner.
    void Initialize(const AdvanceGameDetails* inGameDetail, const GameInfo& inGameInfo);

protected:
    /// Both are rich text.
    virtual std::string TournamentsText(const GameInfo& inGameInfo) const = 0;
    virtual std::string ChallengesText(const GameInfo& inGameInfo) const = 0;

private:
    void Bind(ui::View& view) override;
    void ResetElements();

    RemotePicture mGameImage;
};

/// The small tile of a profile's row of games.
class FriendProfileGameElements : public GameTile {
    std::string TournamentsText(const GameInfo& inGameInfo) const override;
    std::string ChallengesText(const GameInfo& inGameInfo) const override;
};

}  // namespace wb::platform

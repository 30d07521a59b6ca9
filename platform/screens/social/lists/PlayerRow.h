#pragma once

#include <string>

#include "engine/ui/View.h"
#include "platform/client/features/social/FriendRecords.h"
#include "platform/ui/widgets/OnlineDot.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

/// "Pune, Maharashtra", or whichever of the two is known.
std::string PlaceText(const std::string& inCity, const std::string& inState);

/// What the rows of players share: the picture with its online dot, the name and the badge. See PlayerRow.qml.
class PlayerRow : public ui::Controller {
protected:
    explicit PlayerRow(RemotePicture::Waiting inWaiting = RemotePicture::Waiting::eViewsOwn) : mWaiting(inWaiting) {}

    void Bind(ui::View& view) override;

    /// An empty record shows nobody.
    void ShowPlayer(const ListedPlayer& inPlayer, RemotePicture::Cache inCache = RemotePicture::Cache::eThisRun);
    const ListedPlayer& Player() const { return mPlayer; }
    bool IsOnline() const { return mOnline.IsOnline(); }

    virtual void OnClickProfilePic() = 0;

private:
    RemotePicture::Waiting mWaiting;
    ListedPlayer mPlayer;
    RemotePicture mPicture;
    OnlineDot mOnline;
};

/// A row that leads to a battle with its player or, where battles are switched off, to the chat.
class BattlePlayerRow : public PlayerRow {
protected:
    /// The list's name in the reports.
    explicit BattlePlayerRow(std::string inSource)
        : PlayerRow(RemotePicture::Waiting::eHidden), mSource(std::move(inSource)) {}

    void Bind(ui::View& view) override;
    std::string ViewName() const override { return "BattlePlayerRow"; }
    void ShowButtons(bool inShown);

private:
    void OnClickChat();
    void OnClickBattleButton();

    std::string mSource;
};

}  // namespace wb::platform

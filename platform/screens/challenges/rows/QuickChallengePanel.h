#pragma once

#include <functional>

#include "engine/ui/Rows.h"
#include "platform/client/features/challenges/ChallengeReplies.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

/// One player of the strip. A tap opens the chat with them, ready for a battle.
class QuickChallengeItem : public ui::Controller {
public:
    void Initialize(const P2PChallengerDetails& item);

private:
    void Bind(ui::View& view) override;
    bool IsOnline() const;
    void OnClickProfilePic();

    P2PChallengerDetails mChallengerDetails;
    RemotePicture mProfilePic;
};

/// The strip of players whom the server offers for a direct challenge. Attach it to a `QuickChallengePanel {}`.
class QuickChallengePanel : public ui::Controller {
public:
    /// Asks for the players. Either callback may be empty; the second is called whatever the answer.
    void Initialize(const std::function<void()>& startCallback, std::function<void()> responseCallback);

private:
    void Bind(ui::View& view) override;
    void ShowPlayers(const std::vector<P2PChallengerDetails>& inPlayers);
    void OnClickViewAll();

    ui::Rows<QuickChallengeItem> mCells;
    Handle<ui::ScrollView> mHorizontalLayout;
    Handle<ui::Widget> mViewAllItem;
};

}  // namespace wb::platform

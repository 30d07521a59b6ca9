/*
 * Asks the server for players to challenge, shows them as a strip of cells, and opens a battle
 * chat when one is tapped. The panel clears the strip before it asks and fills it only from a good
 * reply, so a failure leaves it empty. Each cell keeps a copy of its player for the later tap.
 */
#include "platform/screens/challenges/rows/QuickChallengePanel.h"

#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/screens/common/PlayerLinks.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void QuickChallengeItem::Bind(ui::View& view) {
    mProfilePic.Bind(view.Image("photo"), &view.Item("photoLoading"), RemotePicture::Waiting::eHidden);
    view.Button(".").OnClick(this, &QuickChallengeItem::OnClickProfilePic);
}

void QuickChallengeItem::Initialize(const P2PChallengerDetails& item) {
    mChallengerDetails = item;
    const ui::View view = GetView();
    view.Label("name").SetText(ShownName(item.Name()));
    view.Item("online").SetVisible(IsOnline());
    view.Item("friend").SetVisible(item.IsFriend());
    mProfilePic.Load(item.PicUrl(), item.PicHash());
}

// Worked out from the stored time at each call, so a tap passes on the state of that moment, which
// may differ from the dot drawn at the fill.
bool QuickChallengeItem::IsOnline() const {
    return SDK().OnlineStatus().IsOnline(mChallengerDetails.LastOnlineTime());
}

void QuickChallengeItem::OnClickProfilePic() {
    PlayTap();
    const ListedPlayer player{.mId = mChallengerDetails.AccountId(),
                              .mPicHash = mChallengerDetails.PicHash(),
                              .mPicUrl = mChallengerDetails.PicUrl(),
                              .mName = mChallengerDetails.Name(),
                              .mProVersionUser = mChallengerDetails.ProVersionUser()};
    OpenPersonalChat(player, ChatPurpose::eBattle, "main_challenge_card", IsOnline());
}

void QuickChallengePanel::Bind(ui::View& view) {
    mHorizontalLayout = view.ScrollView("players");
    mCells = ui::Rows<QuickChallengeItem>(*mHorizontalLayout);
    mViewAllItem = view.Button("viewAll").OnClick(this, &QuickChallengePanel::OnClickViewAll);
    view.Button("seeAll").OnClick(this, &QuickChallengePanel::OnClickViewAll);
}

void QuickChallengePanel::Initialize(const std::function<void()>& startCallback,
                                     std::function<void()> responseCallback) {
    mCells.HideAll();
    // Runs before the request goes out, so that whatever it starts is in place when the response
    // callback comes.
    if (startCallback) startCallback();
    SDK().Challenges().GetP2PChallengers({this, [this, onResponse = std::move(responseCallback)](
                                                    RequestStatus status, const P2PChallengersResponse* reply) {
                                              // Called ahead of the status check, so a failed or
                                              // empty reply also reaches the caller.
                                              if (onResponse) onResponse();
                                              if (IsOk(status, reply) && reply->HasDetails())
                                                  ShowPlayers(reply->Details());
                                          }});
}

void QuickChallengePanel::ShowPlayers(const std::vector<P2PChallengerDetails>& inPlayers) {
    // Initialize may run again before the first reply is in. Without this second clearing, the
    // later reply would add its players behind those of the earlier one.
    mCells.HideAll();
    for (const P2PChallengerDetails& player : inPlayers) mCells.Next().Initialize(player);
    // Keeps the view-all item behind the last player, after the cells have been filled.
    mViewAllItem->Owner().MoveToLast();
    mHorizontalLayout->SetHorizontalPosition(0);
}

void QuickChallengePanel::OnClickViewAll() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eFriendsAndContactsUI);
}

}  // namespace wb::platform

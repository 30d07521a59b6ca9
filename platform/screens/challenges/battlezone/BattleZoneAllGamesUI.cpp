/*
 * Shows the two players of a chat with their wins against each other, and a grid of games that
 * leads to the choice of a fee. Opening the screen stores the payload in mData, which later taps
 * read again, then fills the players' part and the grid. The win counts come with the payload or,
 * when it has no entry for the player, from a server request. Tapping a game fades the other tiles
 * and opens the fee screen; what that screen closes with decides whether this one closes too or
 * restores its tiles.
 */
#include "platform/screens/challenges/battlezone/BattleZoneAllGamesUI.h"

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(BattleZoneAllGamesUI);

void BattleZoneAllGamesUI::Bind(ui::View& view) {
    mContentList = ui::Rows<BattleZoneContentelement>(view.Item("games"));
    mFeesSelectionUI = &view.Item("feesSelection").Add<BattleZoneFeesSelectionUI>();
    mMYImage.Bind(view.Image("me/photo"));
    mOpponentImage.Bind(view.Image("opponent/photo"));
    mMYChallengeWon = view.Label("myWins");
    mOpponentChallengeWon = view.Label("opponentWins");
    view.Button("opponent").OnClick(this, &BattleZoneAllGamesUI::OnClickOpponentPic);
    view.Button("back").OnClick(this, &BattleZoneAllGamesUI::OnClickClose);
}

void BattleZoneAllGamesUI::Reset() {
    mFeesSelectionUI->RootWidget().Hide();
    for (BattleZoneContentelement* tile : mContentList) tile->Reset();
}

void BattleZoneAllGamesUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mData = inData.Or<BattleZoneAllGamesUIData>();
    mFeesSelectionUI->RootWidget().Hide();
    // With neither entry it comes from the chat's strip, whose head-to-head record had not arrived.
    mIsDirectlyOpenedUI = !mData.ProfileDetails()[0] && mData.ProfileDetails()[1];
    ShowPlayers();
    ShowGames();
}

// The opponent comes from the payload's second entry or else from the chat thread, which brings no
// win count, hence the 0. That 0 reaches the label only when the player's own entry is there;
// without it FetchWins asks for both counts.
void BattleZoneAllGamesUI::ShowPlayers() {
    const ChatThreadInfo& thread = mData.ChatThreadData();
    const ProfileDetails opponent = mData.ProfileDetails()[1].value_or(ProfileDetails{
        thread.ProfilePicHash(), thread.SenderProfilePicURL(), 0, thread.SenderName(), thread.SenderAccountId()});
    // An opponent's entry without a name leaves the label as it was.
    if (!opponent.Name().empty()) GetView().Label("opponent/name").SetText(ShownName(opponent.Name()));
    GetView().Item("opponent/online").SetVisible(thread.IsOnline());
    mOpponentImage.Load(opponent.PicURL(), opponent.PicHash(), RemotePicture::Cache::eKept);

    if (const auto& me = mData.ProfileDetails()[0]) {
        mMYImage.Load(me->PicURL(), me->PicHash(), RemotePicture::Cache::eKept);
        return ShowWins(me->ChallengeWonCount(), opponent.ChallengeWonCount());
    }
    mMYImage.Show();
    if (const PlayerProfileInfo* profile = Host().PlayerProfile()) {
        mMYImage.Load(profile->PicURL(), profile->PicHash(), RemotePicture::Cache::eKept);
    }
    FetchWins(opponent.SenderAccountId());
}

void BattleZoneAllGamesUI::ShowWins(std::int64_t inMine, std::int64_t inTheirs) {
    mMYChallengeWon->SetText(std::to_string(inMine));
    mOpponentChallengeWon->SetText(std::to_string(inTheirs));
}

// The labels are blanked first and stay so if the request fails, so that counts from an earlier
// opponent are not taken for this one's. The record is told from the player's side: the games the
// player lost are the ones the opponent won.
void BattleZoneAllGamesUI::FetchWins(const std::string& inOpponentId) {
    mMYChallengeWon->SetText({});
    mOpponentChallengeWon->SetText({});
    const auto onRecord = [this](RequestStatus status, const MutualChallenegeDetailsResponse* reply) {
        if (IsOk(status, reply)) ShowWins(reply->MyChallenegeWonCount(), reply->MyChallenegeLostnCount());
    };
    SDK().Challenges().GetMutalChallengePlayedDetails(inOpponentId, WhileShown(onRecord));
}

void BattleZoneAllGamesUI::ShowGames() {
    mContentList.HideAll();
    const std::vector<const AdvanceGameDetails*> games = BattleZoneGames();
    for (const AdvanceGameDetails* game : games) {
        // Read before Next() adds the tile, so it is the tile's own position, which a tap hands
        // back for the fading.
        const int index = mContentList.Count();
        mContentList.Next().Initialize(*game, WhileShown(&BattleZoneAllGamesUI::OnClickGameIconButton), index);
    }
    // Taken before the fillers go in, so the fading loops leave them alone. With 6 games the loop
    // below adds tiles 6 and 7 and stops at 8; with none, 0 is already a multiple of 4 and
    // games.front() is not touched.
    mGameCount = mContentList.Count();
    // Invisible tiles fill the last row, so that its games keep their columns.
    for (int i = mGameCount; i % kGamesPerRow != 0; ++i)
        mContentList.Next().Initialize(*games.front(), nullptr, 0, /*inIsActiveState*/ false);
    GetView().Item("empty").SetVisible(mGameCount == 0);
}

void BattleZoneAllGamesUI::OnClickGameIconButton(const std::string& inGameId, int index) {
    for (int i = 0; i < mGameCount; ++i) mContentList[i].FadeElement(i == index);
    // The panel in place is filled while hidden: it asks for the fees as the fee screen above does.
    mFeesSelectionUI->Reset();
    mFeesSelectionUI->Initialize(inGameId, Guard(this, &BattleZoneAllGamesUI::OnClickCancelCallBack));
    mFeesSelectionUI->RootWidget().Hide();
    // The chat's own thread is preferred to the one in the payload. A game the host does not know
    // leaves mGameDetails unset, and the fee screen then uses an empty record.
    const IPersonalChat* chat = mData.PersonalChatUIInstance();
    BZFeesData fees{.mChatThreadData = chat ? chat->ChatThreadData() : mData.ChatThreadData()};
    if (const AdvanceGameDetails* game = Host().GetGameDetails(inGameId)) fees.mGameDetails = *game;
    Host().DisplayUI(UserinterfaceType::eBattleZoneNewFeesUI, fees);
}

void BattleZoneAllGamesUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    if (fromUI != UserinterfaceType::eBattleZoneNewFeesUI) return;
    // A challenge in the payload is handed on unchanged as this screen's own result.
    if (inData.As<ChallengeDetails>())
        CloseWith(inData);
    else
        OnClickCancelCallBack();
}

void BattleZoneAllGamesUI::OnClickCancelCallBack() {
    for (int i = 0; i < mGameCount; ++i) mContentList[i].FadeElement(true);
    mFeesSelectionUI->RootWidget().Hide();
}

void BattleZoneAllGamesUI::OnClickOpponentPic() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eFriendsProfile,
                     FriendsAccountDetails{mData.ChatThreadData().SenderAccountId(), /*AvoidInfiniteUI*/ true});
}

void BattleZoneAllGamesUI::OnBackButtonPressed() {
    mFeesSelectionUI->UnRegisterEvent();
    OnClickClose();
}

void BattleZoneAllGamesUI::OnClickClose() {
    PlayBack();
    CloseWith(mIsDirectlyOpenedUI);
}

}  // namespace wb::platform

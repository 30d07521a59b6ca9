/*
 * Fills the strip with what the thread already tells, then adds the players' mutual record when
 * its reply comes. `Initialize` clears the last counts, asks for the record, loads the pictures
 * and lays out the games; `ShowRecord` later fills in the win counts and the profile details that
 * `OnClickMoreGames` passes on. `mOpening` rises on each `Initialize` and `Reset`, which lets a
 * late reply be told apart. `Bind` has to run first, since the other methods use the views it sets
 * up.
 */
#include "platform/screens/social/chat/personal/PersonalChatBattleZoneUI.h"

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr int kMostTiles = 8;

ProfileDetails OwnPicture() {
    const PlayerProfileInfo* own = Host().PlayerProfile();
    // The host can return null; default details then stand in, so callers need no check of their
    // own.
    return own ? ProfileDetails{own->PicHash(), own->PicURL()} : ProfileDetails();
}

}  // namespace

void PersonalChatBattleZoneUI::Bind(ui::View& view) {
    mMyPicture.Bind(view.Image("me/photo"), nullptr, RemotePicture::Waiting::eKeepsLast);
    mOpponentPicture.Bind(view.Image("opponent/photo"), nullptr, RemotePicture::Waiting::eKeepsLast);
    mTiles = ui::Rows<BattleZoneContentelement>(view.Item("games"));
    mMoreGamesPanel = view.Button("moreGames").OnClick(this, &PersonalChatBattleZoneUI::OnClickMoreGames);
    mFeesSelectionUI = &view.Item("feesSelection").Add<BattleZoneFeesSelectionUI>();
}

void PersonalChatBattleZoneUI::Reset() {
    // Turns away a record still on its way, which would otherwise be written into the hidden
    // strip.
    ++mOpening;
    mMyPicture.Show();
    mOpponentPicture.Show();
    RootWidget().Hide();
}

// Again after a challenge's result, when the pictures stay until their downloads bring others.
void PersonalChatBattleZoneUI::Initialize(Handle<IPersonalChat> inPersonalChatUI) {
    ++mOpening;
    mPersonalChatUI = std::move(inPersonalChatUI);
    const ChatThreadInfo& thread = mPersonalChatUI->ChatThreadData();
    const ui::View view = GetView();
    view.Label("me/name").SetText(GetLocalizedString("you"));
    view.Label("opponent/name").SetText(ShownName(thread.SenderName()));
    for (const char* side : {"me", "opponent"}) {
        view.Label(std::string(side) + "/won").SetText("");
        view.Item(std::string(side) + "/record").Hide();
    }
    // Emptied until the new record comes, so the all-games screen is not handed the last
    // opponent's counts.
    mProfileDetails = {};
    view.Item("opponent/online").SetVisible(thread.IsOnline());

    // The count is captured by value: if it was 4 when the record was asked for and `Reset` has
    // since made it 5, the reply is ignored.
    const auto onRecord = [this, opening = mOpening](RequestStatus status,
                                                     const MutualChallenegeDetailsResponse* reply) {
        if (opening == mOpening && IsOk(status, reply)) ShowRecord(*reply);
    };
    SDK().Challenges().GetMutalChallengePlayedDetails(thread.SenderAccountId(), {this, onRecord});

    // Undoes the hiding done by `Reset`, without looking at the settings; the caller decides
    // afterwards whether the strip may stay.
    RootWidget().Show();
    ShowGamesPanel(true);
    mFeesSelectionUI->RootWidget().Hide();

    const ProfileDetails own = OwnPicture();
    LoadPicture(mMyPicture, own.PicURL(), own.PicHash());
    LoadPicture(mOpponentPicture, thread.SenderProfilePicURL(), thread.ProfilePicHash());
    ShowGames();
}

void PersonalChatBattleZoneUI::LoadPicture(RemotePicture& inPicture, const std::string& inURL,
                                           const std::string& inHash) {
    if (inURL.empty()) return inPicture.Show();
    inPicture.Load(inURL, inHash, RemotePicture::Cache::eKept);
}

void PersonalChatBattleZoneUI::ShowRecord(const MutualChallenegeDetailsResponse& inRecord) {
    const ChatThreadInfo& thread = mPersonalChatUI->ChatThreadData();
    // The player's losses are the partner's wins, so that count goes into the partner's details.
    mProfileDetails = {OwnPicture(), ProfileDetails{thread.ProfilePicHash(), thread.SenderProfilePicURL(),
                                                    inRecord.MyChallenegeLostnCount(), thread.SenderName()}};
    mProfileDetails[0]->mChallengeWonCount = inRecord.MyChallenegeWonCount();
    // Index 0 is the player and 1 the partner, as in the list above: with 3 won and 2 lost, the
    // strip reads 3 for the player and 2 for the partner.
    for (const auto& [side, player] : {std::pair("me", 0), std::pair("opponent", 1)}) {
        const ui::View view = GetView().Part(side);
        view.Label("won").SetText(std::to_string(mProfileDetails[player]->ChallengeWonCount()));
        view.Item("record").Show();
    }
}

void PersonalChatBattleZoneUI::ShowGames() {
    const std::vector<const AdvanceGameDetails*> games = BattleZoneGames();
    const int count = static_cast<int>(games.size());
    // Tiles are taken again by index; those of a longer list before keep their games.
    mTiles.Restart();
    // Eleven games fill eight tiles, five games fill five.
    for (int index = 0; index < std::min(count, kMostTiles); ++index) {
        mTiles.Next().Initialize(*games[index], Guard(this, &PersonalChatBattleZoneUI::OnClickGameElement), index);
    }
    // Moving the tiles to the end one by one keeps their order, and the button, moved after them,
    // ends up last.
    for (const auto& tile : mTiles.Pool()) tile->Owner().MoveToLast();
    if (count <= kMostTiles) mMoreGamesPanel->Hide();
    mMoreGamesPanel->Owner().MoveToLast();
}

void PersonalChatBattleZoneUI::OnClickGameElement(const std::string& inGameId, int) {
    // The games stay hidden while a fee is chosen; the conversation's screen brings them back if
    // the fee screen closes without a choice.
    ShowGamesPanel(false);
    mFeesSelectionUI->Reset();
    const AdvanceGameDetails* game = Host().GetGameDetails(inGameId);
    // A game the host does not know is passed on as no game, and the fee screen opens all the
    // same.
    Host().DisplayUI(UserinterfaceType::eBattleZoneNewFeesUI,
                     BZFeesData{game ? std::optional(*game) : std::nullopt, mPersonalChatUI->ChatThreadData()});
    // The hidden panel in place takes the game too: its name, and its icon into the cache.
    if (game) mFeesSelectionUI->DownloadIconPic(game->GameIconHash(), game->GameIconLink(), game->GameName());
}

void PersonalChatBattleZoneUI::OnClickMoreGames() {
    PlayTap();
    mFeesSelectionUI->UnRegisterEvent();
    Host().DisplayUI(UserinterfaceType::eBattleZoneAllGamesUI,
                     BattleZoneAllGamesUIData{mProfileDetails, mPersonalChatUI, mPersonalChatUI->ChatThreadData()});
}

}  // namespace wb::platform

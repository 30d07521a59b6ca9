/*
 * Fills the rows for friends, phone contacts and friend requests. Each Initialize hands a record
 * to ShowPlayer and sets the parts that are the row's own, so a cell can be refilled with another
 * player. A request row also carries an answer: it changes its look and tells its parent at once,
 * then sends the request, and the reply either reports the event or, on a failure that still
 * concerns the row, brings the buttons back.
 */
#include "platform/screens/social/lists/PlayerRows.h"

#include <algorithm>

#include "engine/text/Unicode.h"

#include "platform/client/features/social/FriendsClient.h"
#include "platform/screens/common/PlayerLinks.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

/// A name with a digit in it is one that the server made up, and is not introduced.
std::string PlayerLine(const std::string& inName) {
    // "Ace" goes into the plays_as text, while "Ace7" and an empty name come back unchanged.
    if (inName.empty() || std::ranges::any_of(text::ToCodePoints(inName), text::IsDecimalDigit)) return inName;
    return FormatLocalized("plays_as", inName);
}

}  // namespace

void FriendScrollItem::Initialize(const FriendsDetail* inDetail) {
    ShowPlayer(inDetail ? ListedPlayer(*inDetail) : ListedPlayer{.mName = "---"});
    ShowButtons(inDetail != nullptr);
    GetView().Item("loading").SetVisible(!inDetail);
}

void FriendScrollItem::OnClickProfilePic() {
    PlayTap();
    // A profile that does not open is not reported.
    if (OpenPlayerProfile(Player())) Events().OnTapFriendProfile();
}

void ContactScrollItem::Initialize(const ContactDetails* inDetails, const std::string& inContactName) {
    // The list decides which of its cells are active, so a blank one is faded out.
    RootWidget().SetAlpha(inDetails ? 1 : 0);
    ShowButtons(inDetails != nullptr);
    // The faded row still gets an empty record, so that Player no longer returns the contact it
    // showed before.
    if (!inDetails) return ShowPlayer({});

    ShowPlayer({.mId = inDetails->AccountId(),
                .mPicHash = inDetails->PicHash(),
                .mPicUrl = inDetails->PicUrl(),
                .mName = inDetails->Name(),
                .mProVersionUser = inDetails->ProVersion(),
                .mOfficial = inDetails->Official()});
    const ui::View view = GetView();
    // ShowPlayer has just written the player's own name here, so the phone's name, or the number
    // when that is empty, has to be set after it.
    view.Label("name").SetText(inContactName.empty() ? inDetails->Contact() : inContactName);
    view.Label("detail").SetText(PlayerLine(ShownName(inDetails->Name())));
    view.Label("detail").SetVisible(!inDetails->Name().empty());
}

void ContactScrollItem::OnClickProfilePic() {
    if (OpenPlayerProfile(Player())) Events().OnTapContactProfile();
}

void FriendRequestScrollItem::Bind(ui::View& view) {
    PlayerRow::Bind(view);
    view.Button("accept").OnClick(this, &FriendRequestScrollItem::OnClickAccept);
    view.Button("reject").OnClick(this, &FriendRequestScrollItem::OnClickReject);
}

void FriendRequestScrollItem::Initialize(const FriendsRequestsDetail& inRequest, Handle<IFriendRequestList> inParent) {
    mParent = inParent;
    ShowPlayer({.mId = inRequest.FriendId(),
                .mPicHash = inRequest.FriendProfileHash(),
                .mPicUrl = inRequest.FriendProfileUrl(),
                .mName = inRequest.FriendName(),
                .mProVersionUser = inRequest.IsFriendProVersionUser(),
                .mOfficial = inRequest.IsFriendOfficialUser()});
    ShowAnswered(false);
}

void FriendRequestScrollItem::ShowAnswered(bool inAnswered) {
    mButtonTapped = inAnswered;
    // A rejected row hides its whole root, so a reused one must be shown again.
    RootWidget().Show();
    GetView().Item("buttons").SetVisible(!inAnswered);
    GetView().Item("result").SetVisible(inAnswered);
}

void FriendRequestScrollItem::OnClickProfilePic() {
    PlayTap();
    OpenPlayerProfile(Player());
}

void FriendRequestScrollItem::OnClickAccept() {
    Answer(true);
}

void FriendRequestScrollItem::OnClickReject() {
    Answer(false);
    // Comes after Answer, whose call to ShowAnswered shows the root.
    RootWidget().Hide();
}

void FriendRequestScrollItem::Answer(bool inAccepted) {
    PlayTap();
    GetView().Label("result").SetText(GetLocalizedString(inAccepted ? "you_r_now_frnds" : "you_have_rejected"));
    ShowAnswered(true);
    // Runs after ShowAnswered, so that a count that goes by ButtonTapped already leaves this row
    // out.
    mParent->ShowNewRequestObject(false);
    mParent->UnRegisterEvent();

    // Copied, because the row may show another request when the reply arrives; onReply compares
    // the two before it touches the widgets.
    const std::string requester = Player().AccountId();
    const auto onReply = [this, requester, inAccepted](RequestStatus status, const ServerBasicData* reply) {
        if (IsOk(status, reply))
            return inAccepted ? Events().OnTapFriendRequestAccept(requester)
                              : Events().OnTapFriendRequestReject(requester);
        // An expired request is sent again, and by now the row may have been filled anew.
        if (status == RequestStatus::eExpired || !mButtonTapped || requester != Player().AccountId()) return;
        // The row stays answered for the badge's count, and a rejected row stays hidden.
        mParent->ShowNewRequestObject(true);
        GetView().Item("buttons").Show();
        GetView().Item("result").Hide();
    };
    if (inAccepted)
        SDK().Friends().AcceptFriendRequest(requester, {this, onReply});
    else
        SDK().Friends().RejectFriendRequest(requester, {this, onReply});
}

}  // namespace wb::platform

/*
 * Checks friend lists, player profiles, contact matching and online statuses against a sandbox
 * server. Other players act directly on the server, while Asha uses the clients, whose events and
 * Answer objects are read after Settle(). Much of it concerns what the clients remember: checksums
 * that spare an unchanged list, contact matches and profiles that outlive a restart, and statuses
 * that are asked again only when stale. Time moves only as the tests move it, on the server first
 * and then in the client. Two groups of cases pin down the exact request bodies, and the
 * FriendRecords tests need neither server nor client.
 */
#include <functional>
#include <utility>
#include <vector>

#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/features/social/ContactsClient.h"
#include "platform/client/features/social/FriendsClient.h"
#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/client/features/social/PlayersClient.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

using enum ServerMessageType;
using json::Value;
using sandbox::Fault;
using test::Answer;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Event handlers are added with the fixture itself as their listener.
class Friends : public test::ClientTest, public Tracked {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The phone numbers carry the country code 91. The contact test looks the same players up
        // by their last ten digits.
        ravi = server.CreateAccount({.phone = "919811111111", .name = "Ravi"});
        meera = server.CreateAccount({.phone = "919822222222", .name = "Meera"});
        me = SignIn({.name = "Asha", .admin = true});
    }

    // The server's clock runs in seconds, so 9 minutes move it by 540. The client learns the new
    // time only from the refresh, and without it would go on judging ages by the old time.
    void PassMinutes(int minutes) {
        server.Advance(minutes * 60);
        Manager().Session().RefreshTokenAndTime();
        Settle();
    }

    // Settle() completes whatever was queued before the profile request as well, and callers rely
    // on it: likes and blocks made just before show in the profile returned. A reply without
    // details throws here.
    FriendProfileInfo ProfileOf(const std::string& id) {
        Answer<FriendProfileInfoServerInfo> answer;
        Manager().Players().GetFriendsProfileInfo(id, answer);
        Settle();
        return answer->Details().value();
    }

    std::string me, ravi, meera;
};

TEST_F(Friends, RequestsAreSentAcceptedAndRejectedAndTheListsFollow) {
    FriendsClient& friends = Manager().Friends();
    server.Ask(ravi, eAddFriend, Value::Object({{"id_to", me}}));
    Texts sentAndReceived;
    friends.OnAllFriendsRequestsUpdate.Add(this, [&](const auto& sent, const auto& received) {
        // An empty list is noted as an empty string, so one comparison tells both who is listed
        // first and that nobody is.
        sentAndReceived = {sent.empty() ? "" : sent[0].FriendName(), received.empty() ? "" : received[0].FriendName()};
    });
    // Nothing asks for the lists here. A successful request makes the client fetch them itself,
    // which also brings in the request that Ravi had made on the server.
    Manager().Players().SendRequestToAddFriend(ProfileOf(meera), meera, {});
    Settle();
    EXPECT_THAT(sentAndReceived, ElementsAre("Meera", "Ravi"));

    friends.AcceptFriendRequest(friends.AllFriendsRequestReceived().at(0).FriendId(), {});
    Settle();
    EXPECT_EQ(friends.Friends().at(0).AccountId(), ravi);
    EXPECT_THAT(sentAndReceived, ElementsAre("Meera", ""));

    // Ravi has to stop being a friend before he can ask again for the rejection to be tried.
    friends.RemoveFriend(ravi, {});
    Settle();
    server.Ask(ravi, eAddFriend, Value::Object({{"id_to", me}}));
    // Ravi's second request went past the client, so the client must be told to fetch the lists.
    friends.GetAllFriendsRequestsDetail({});
    Settle();
    EXPECT_THAT(sentAndReceived, ElementsAre("Meera", "Ravi"));
    friends.RejectFriendRequest(ravi, {});
    Settle();
    EXPECT_THAT(sentAndReceived, ElementsAre("Meera", ""));
    EXPECT_THAT(friends.Friends(), IsEmpty());
}

TEST_F(Friends, ARefusedAnswerOrRemovalAsksForNoLists) {
    FriendsClient& friends = Manager().Friends();
    server.Ask(ravi, eAddFriend, Value::Object({{"id_to", me}}));
    using Call = std::function<void(Reply<ServerBasicData>)>;
    // Accepting and rejecting share one message type and differ only in the body, so the type
    // appears twice.
    const std::vector<std::pair<ServerMessageType, Call>> cases = {
        {eUpdateRequest, [&](auto answer) { friends.AcceptFriendRequest(ravi, answer); }},
        {eUpdateRequest, [&](auto answer) { friends.RejectFriendRequest(ravi, answer); }},
        {eRemoveFriend, [&](auto answer) { friends.RemoveFriend(ravi, answer); }},
    };
    for (const auto& [kind, call] : cases) {
        server.Inject(Fault::Status(500), {.message = kind});
        // What earlier rounds sent is forgotten, so that SentKinds() shows this call alone. A list
        // fetched after the refusal would appear as a second entry.
        server.ClearReceived();
        Answer<ServerBasicData> answer;
        call(answer);
        Settle();
        EXPECT_EQ(static_cast<int>(answer->Status()), 500);
        EXPECT_THAT(SentKinds(), ElementsAre(static_cast<int>(kind)));
    }
}

TEST_F(Friends, AnUnchangedListIsKeptAndStillAnnounced) {
    FriendsClient& friends = Manager().Friends();
    server.Ask(ravi, eAddFriend, Value::Object({{"id_to", me}}));
    friends.AcceptFriendRequest(ravi, {});
    Settle();

    std::vector<std::size_t> announced;
    // The handler is added after the acceptance has settled, so the list fetched for that is not
    // counted.
    friends.OnAllFriendsUpdate.Add(this, [&](const auto& list) { announced.push_back(list.size()); });
    Answer<FriendsDetailsServerInfo> unchanged;
    // The list has not changed since the last fetch, so the reply leaves it out and the caller's
    // answer holds no friends. The event still carries the kept list, with its one friend.
    friends.GetFriendsDetail(unchanged);
    friends.GetAllFriendsRequestsDetail({});
    // Neither the fetch of the requests nor the failed social details may announce the friends,
    // which leaves exactly one announcement.
    server.Inject(Fault::Status(500), {.message = eFriendsSocialDetails});
    friends.GetFriendsSocialDetails({});
    Settle();
    EXPECT_THAT(unchanged->Friends(), IsEmpty());
    EXPECT_THAT(announced, ElementsAre(1));
}

TEST_F(Friends, AnEmptyChecksumIsStillAChecksumAndGoesBack) {
    FriendsClient& friends = Manager().Friends();
    // The checksum is present but empty, unlike a reply that has none. The client must store it as
    // it is and not take it for missing.
    server.Inject(Fault::Reply(json::Parse(
                      R"({"status": 200, "friends_checksum": "", "details": [{"account_id": "7", "name": "Kiran"}]})")),
                  {.message = eFriendsDetails});
    friends.GetFriendsDetail({});
    Settle();
    ASSERT_EQ(friends.Friends().size(), 1u);
    EXPECT_EQ(friends.Friends()[0].Name(), "Kiran");

    friends.GetFriendsDetail({});
    Settle();
    EXPECT_EQ(LastBody(eFriendsDetails)["friends_checksum"], "");
    // The injected reply names no req_checksum, and the request still sends one that is not empty.
    EXPECT_FALSE(LastBody(eFriendsDetails)["req_checksum"].AsString().empty());
}

TEST(FriendRecords, TheSocialReplyWritesBothListsBeforeTheChecksums) {
    // The keys arrive in another order than they are written in, so the order expected below must
    // come from the record and not from the input.
    const auto reply = json::Deserialize<FriendsSocialDetailsServerInfo>(
        R"({"friends_checksum":"f1","req_checksum":"r1","details":[{"account_id":"7"}],)"
        R"("requests_to":[{"from":"8"}],"requests_from":[{"to":"9"}],"status":200})");
    EXPECT_EQ(json::Serialize(reply), R"({"status":200,"requests_from":[{"to":"9"}],"requests_to":[{"from":"8"}],)"
                                      R"("details":[{"account_id":"7"}],"req_checksum":"r1","friends_checksum":"f1"})");
    // The lists name the other player differently, as "to" in requests_from and as "from" in
    // requests_to. FriendId() gives that player in both: 9 for the request sent, 8 for the one
    // received.
    EXPECT_EQ(reply.RequestSendByMe().at(0).FriendId(), "9");
    EXPECT_EQ(reply.RequestToMe().at(0).FriendId(), "8");
}

TEST(FriendRecords, AProfileFallsBackToItsTemporaryNameAndShowsNoLoss) {
    // The empty name gives way to t_name in Name() but not in RealName(). A loss of 3.5 is shown
    // as 0, and without play_details all three totals are 0.
    const auto bare = json::Deserialize<FriendProfileInfo>(R"({"name":"","t_name":"Player 7","total_w":-3.5})");
    EXPECT_EQ(bare.Name(), "Player 7");
    EXPECT_EQ(bare.RealName(), "");
    EXPECT_EQ(bare.CashWon(), 0);
    EXPECT_EQ(bare.GetTotalTournamentsWon() + bare.GetTotalTournamentsPlayed() + bare.GetTotalChallengesPlayed(), 0);

    // Totals are summed over the entries: tournaments won 1 + 2, played 3 + 4, challenges played 2
    // + 5. The 9 in c_won enters none of them, and the second entry may lack it.
    const auto played = json::Deserialize<FriendProfileInfo>(
        R"({"name":"Ravi","t_name":"Player 7","total_w":12.5,"play_details":[)"
        R"({"t_won":1,"t_played":3,"c_won":9,"c_played":2},{"t_won":2,"t_played":4,"c_played":5}]})");
    EXPECT_EQ(played.Name(), "Ravi");
    EXPECT_EQ(played.CashWon(), 12.5);
    EXPECT_EQ(played.GetTotalTournamentsWon(), 3);
    EXPECT_EQ(played.GetTotalTournamentsPlayed(), 7);
    EXPECT_EQ(played.GetTotalChallengesPlayed(), 7);
}

TEST_F(Friends, DiscoverySuggestsTwentyPlayers) {
    Answer<DiscoverFriendsDetailsServerInfo> found;
    Manager().Friends().GetDiscoveredFriendsDetail(DiscoverFriendsType::eFrequent, false, found);
    Settle();
    // Twenty is also the count that the client writes into the request.
    ASSERT_EQ(found->Friends().size(), 20u);
    EXPECT_GT(found->Friends()[0].TournamentsPlayed(), 0);
    EXPECT_NE(found->Friends()[0].Name(), "");
}

TEST_F(Friends, MatchedContactsAreReusedOnceTenMinutesOld) {
    const auto match = [&](const Texts& numbers) {
        Answer<ContactDetailsServerInfo> answer;
        Manager().Contacts().GetContactsDetails(numbers, answer);
        Settle();
        Texts names;
        for (const ContactDetails& contact : answer->ContactsDetails()) names.push_back(contact.Name());
        return names;
    };
    // LastBody shows the latest request of the kind, and match() settles before it returns, so
    // this reads what the last match() asked.
    const auto asked = [&](ServerMessageType kind) { return json::FromValue<Texts>(LastBody(kind)["contacts"]); };

    // Ten digits get 91 in front, which gives 919811111111. The nine digits and the empty text are
    // dropped, and the eleven digits go out unchanged and match nobody.
    EXPECT_THAT(match({"9811111111", "123456789", "", "09811111111"}), ElementsAre("Ravi"));
    EXPECT_THAT(asked(eGetContactsDetails), ElementsAre("919811111111", "09811111111"));
    // At nine minutes the earlier match is not used yet, and the number is asked again.
    PassMinutes(9);
    match({"9811111111"});
    EXPECT_THAT(asked(eGetContactsDetails), ElementsAre("919811111111"));

    // The restart shows that the matches are read back from storage and not only held in memory.
    PassMinutes(11);
    Restart();
    Settle();
    // The first and third numbers are the same once 91 is added, so Ravi is listed once, from the
    // kept match. Only Meera's number has to be asked.
    EXPECT_THAT(match({"9811111111", "9822222222", "919811111111"}), ElementsAre("Meera", "Ravi"));
    EXPECT_THAT(asked(eGetContactsDetails), ElementsAre("919822222222"));
    // Meera was matched a moment ago and is reused already, so the age is not counted for each
    // contact from its own match.
    EXPECT_THAT(match({"9822222222"}), ElementsAre("Meera"));
    EXPECT_THAT(asked(eGetContactsDetails), IsEmpty());

    // Invites take the same 91 prefix but leave out no known player: Meera's number goes to the
    // server again.
    Manager().Contacts().GetInvitesDetails({"9822222222"}, {});
    Settle();
    EXPECT_THAT(asked(eGetInvitesDetails), ElementsAre("919822222222"));
}

TEST_F(Friends, LikesBlocksAndReportsReachTheProfile) {
    PlayersClient& players = Manager().Players();
    server.Ask(ravi, eLikeUnlikeFriend, Value::Object({{"friend_id", me}, {"is_like", true}}));
    Answer<LikersResponse> likers;
    Answer<ServerBasicData> report;
    players.LikeFriend(ravi, {});
    players.GetLikerDetial(1, 20, likers);
    players.BlockPlayer(ravi, {});
    players.ReportPlayer(ravi, report);
    // All these calls are only queued. ProfileOf() below settles them together with its own
    // request, which comes last and so sees their effect.
    players.ReportSuspiciousActivity(ravi, BanType::eChatBanProposed, BanReason::eAbusiveLanguage, {});
    FriendProfileInfo profile = ProfileOf(ravi);
    EXPECT_TRUE(profile.IsAlreadyLiked() && profile.IsBlockedByYou() && report.IsOk());
    EXPECT_EQ(profile.PlayerBanType(), BanType::eChatBanProposed);
    EXPECT_EQ(likers->Count(), 1);
    EXPECT_TRUE(likers->LikerInfo().at(0).Liked());

    // Each call undoes its opposite above, again ahead of the profile request in the queue.
    players.UnlikeFriend(ravi, {});
    players.UnBlockPlayer(ravi, {});
    profile = ProfileOf(ravi);
    EXPECT_FALSE(profile.IsAlreadyLiked() || profile.IsBlockedByYou());
}

TEST_F(Friends, EachInteractionWritesOnlyItsOwnFlag) {
    PlayersClient& players = Manager().Players();
    // Likes, blocks and the plain report share these three fields. Undoing a like or a block sends
    // them without a flag, since false is left out.
    const std::string with = R"("account_id":")" + me + R"(","friend_id":")" + ravi + R"(","name":"Asha")";
    // The request goes to the id given, whoever the profile shows; a nameless player goes by the platform's name.
    FriendProfileInfo shown;
    // Only the temporary name is set, and it is what name_to must show.
    shown.mTempName = "Player 7";
    shown.mProfilePicUrl = "https://pics.example/7.jpg";
    shown.mProfilePicHash = "h7";
    shown.mProVersionUser = true;
    // The database is changed behind the client's back, so the profile has to be fetched again
    // before "h1" and the official mark can appear in the friend request.
    server.Query(fmt::format("UPDATE accounts SET official = 1, pic_hash = 'h1' WHERE id = '{}'", me));
    Manager().Profile().UpdatePlayerProfileInfo();
    Settle();
    const std::vector<RequestCase> cases = {
        {[&] { players.SendRequestToAddFriend(shown, ravi, {}); }, eAddFriend,
         R"({"account_id":")" + me + R"(","id_to":")" + ravi +
             R"(","pic_url_to":"https://pics.example/7.jpg","pic_hash_to":"h7","pic_hash_from":"h1",)"
             R"("name_from":"Asha","name_to":"Player 7","pro_to":true,"official_from":true})"},
        {[&] { players.LikeFriend(ravi, {}); }, eLikeUnlikeFriend, "{" + with + R"(,"is_like":true})"},
        {[&] { players.UnlikeFriend(ravi, {}); }, eLikeUnlikeFriend, "{" + with + "}"},
        {[&] { players.BlockPlayer(ravi, {}); }, eBlockPlayer, "{" + with + R"(,"is_block":true})"},
        {[&] { players.UnBlockPlayer(ravi, {}); }, eBlockPlayer, "{" + with + "}"},
        {[&] { players.ReportPlayer(ravi, {}); }, eReportPlayer, "{" + with + "}"},
        {[&] { players.ReportSuspiciousActivity(ravi, BanType::eGameBanProposed, BanReason::eSellingGameMods, {}); },
         eReportSuspiciousActivity,
         R"({"account_id":")" + me + R"(","report_id":")" + ravi + R"(","ban":2,"reason":2})"},
        {[&] { players.GetLikerDetial(2, 20, {}); }, eLikerInfo,
         R"({"account_id":")" + me + R"(","page":2,"count":20})"},
    };
    ExpectBodies(cases, "");
}

TEST_F(Friends, EachListAnswerAndMatchWritesOnlyWhatItSets) {
    FriendsClient& friends = Manager().Friends();
    // A rejection is an acceptance without is_accept, and a removal does not name the sender. The
    // refresh flag is written for the nearby search, where it is true, and left out of the random
    // one.
    const std::vector<RequestCase> cases = {
        {[&] { friends.AcceptFriendRequest(ravi, {}); }, eUpdateRequest,
         R"({"account_id":"$me","friend_id":"$ravi","is_accept":true,"name":"Asha"})"},
        {[&] { friends.RejectFriendRequest(ravi, {}); }, eUpdateRequest,
         R"({"account_id":"$me","friend_id":"$ravi","name":"Asha"})"},
        {[&] { friends.RemoveFriend(ravi, {}); }, eRemoveFriend, R"({"account_id":"$me","friend_id":"$ravi"})"},
        {[&] { friends.GetDiscoveredFriendsDetail(DiscoverFriendsType::eNearBy, true, {}); }, eDiscoverFriends,
         R"({"account_id":"$me","type":1,"count":20,"game_id":"$game","refresh":true})"},
        {[&] { friends.GetDiscoveredFriendsDetail(DiscoverFriendsType::eRandom, false, {}); }, eDiscoverFriends,
         R"({"account_id":"$me","type":3,"count":20,"game_id":"$game"})"},
        {[&] {
             // The eleven digits go out as they are, and the nine digits are dropped, so one
             // number is left.
             Manager().Contacts().GetContactsDetails({"98111111112", "981111111"}, {});
         },
         eGetContactsDetails, R"({"contacts":["98111111112"],"account_id":"$me","game_id":"$game"})"},
    };
    ExpectBodies(cases, me, {{"$ravi", ravi}});
}

TEST_F(Friends, AProfileIsShownFromItsLastGoodCopy) {
    EXPECT_FALSE(Manager().Players().GetFriendsProfileInfo(ravi, {}));
    Settle();
    // The file is named after the id written backwards: an id of "12" would give "21prof.vq".
    EXPECT_TRUE(std::filesystem::exists(DataPath() / "pz/cacheprfls42" /
                                        (std::string(ravi.rbegin(), ravi.rend()) + "prof.vq")));
    // A failed refetch must leave the earlier copy in place.
    server.Inject(Fault::Status(500), {.message = eFriendProfileDetails});
    Manager().Players().GetFriendsProfileInfo(ravi, {});
    Settle();

    Restart();
    // There is no Settle() after the restart, so the name can come only from the copy on disk.
    EXPECT_EQ(Manager().Players().GetFriendsProfileInfo(ravi, {}).value().Details()->Name(), "Ravi");
}

TEST_F(Friends, OnlineStatusIsAskedOnlyForUnknownAndStalePlayers) {
    OnlineStatusClient& status = Manager().OnlineStatus();
    Texts online;
    // The list is rebuilt at each announcement, so it always shows the latest one and not a sum of
    // them.
    status.OnPlayersOnlineStatusUpdate.Add(this, [&](const std::vector<PlayerOnlineStatusDetail>& players) {
        online.clear();
        for (const auto& player : players) {
            if (status.IsOnline(&player)) online.push_back(player.ID());
        }
    });
    // Ravi alone is marked as always online. The activity of the others is put back to 0, so none
    // of them can pass for recently seen.
    server.Query(fmt::format("UPDATE accounts SET always_online = (id = '{}'), seen = 0", ravi));

    // The first look fills the list without looking anything up, so a bot named twice is listed twice.
    status.CheckOnlineStatus({"0", me, ravi, "bot_1", meera, ravi, "bot_1"});
    // The list exists by now, so the bot is looked up, found and not added a third time, while
    // Meera is unknown and must be asked.
    status.CheckOnlineStatus({meera, "bot_1"});
    // Bots count as online at once, without the server, while the players are still waiting for
    // the reply.
    EXPECT_THAT(online, ElementsAre("bot_1", "bot_1"));
    Settle();
    // The "0", the player's own id and the bots are never asked for, and Ravi is named once
    // although he was given twice. Both calls go out as one request, as the count further down
    // confirms.
    EXPECT_THAT(json::FromValue<Texts>(LastBody(eOnlineStatus)["user_ids"]), ElementsAre(ravi, meera));
    // The reply replaces the list, so the bots are gone from it.
    EXPECT_THAT(online, ElementsAre(ravi));

    // The shipped setting is 2: minutes for being fresh, and seconds since the last activity for being online.
    PassMinutes(1);
    status.CheckOnlineStatus({ravi});
    Settle();
    EXPECT_EQ(server.Received(eOnlineStatus).size(), 1u);
    EXPECT_THAT(online, IsEmpty()) << "active a minute ago is not online";
    // Three minutes have passed since the reply, so the status is stale and asked again.
    PassMinutes(2);
    status.CheckOnlineStatus({ravi});
    Settle();
    EXPECT_EQ(server.Received(eOnlineStatus).size(), 2u);

    // A time one second ahead still counts as online, which allows for clocks that differ a
    // little. Three seconds ago is too old, texts that are no number are refused, and so is the
    // largest 64-bit value, although it lies in the future.
    EXPECT_TRUE(status.IsOnline(std::to_string(server.Now() + 1)));
    for (const auto& time : Texts{std::to_string(server.Now() - 3), "", "soon", "9223372036854775807"})
        EXPECT_FALSE(status.IsOnline(time)) << time;
}

// Every announcement carries the whole list: a reply replaces it, bots included, and any other answered request
// announces it unchanged.
TEST_F(Friends, EachAnnouncementCarriesTheWholeListOfOnlineStatuses) {
    OnlineStatusClient& status = Manager().OnlineStatus();
    std::vector<Texts> announced;
    status.OnPlayersOnlineStatusUpdate.Add(this, [&](const std::vector<PlayerOnlineStatusDetail>& players) {
        Texts ids;
        for (const auto& player : players) ids.push_back(player.ID());
        announced.push_back(ids);
    });
    // Even an empty call announces the list, at once and empty.
    status.CheckOnlineStatus({});
    EXPECT_THAT(announced, ElementsAre(IsEmpty()));
    status.CheckOnlineStatus({ravi, "bot_1"});
    Settle();
    EXPECT_EQ(server.Received(eOnlineStatus).size(), 1u);
    // Other answered requests may announce as well, so only a lower bound is set, and the reply's
    // announcement is read from the back.
    ASSERT_GE(announced.size(), 3u);
    // Ravi is not in the list until the reply brings him, while the bot is added straight away.
    EXPECT_THAT(announced[1], ElementsAre("bot_1"));
    EXPECT_THAT(announced.back(), ElementsAre(ravi)) << "the reply leaves the bot out";

    status.CheckOnlineStatus({"bot_1"});
    EXPECT_THAT(announced.back(), ElementsAre(ravi, "bot_1"));
    // Cleared so that the balance request alone accounts for what follows: one announcement with
    // the list as it was, and no new status request.
    announced.clear();
    Manager().Balance().GetBalanceInfo({});
    Settle();
    EXPECT_THAT(announced, ElementsAre(ElementsAre(ravi, "bot_1")));
    EXPECT_EQ(server.Received(eOnlineStatus).size(), 1u);
}

}  // namespace
}  // namespace wb::platform

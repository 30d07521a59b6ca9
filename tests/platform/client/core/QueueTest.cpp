/*
 * Drives the client's request queue against a sandbox server and checks which messages go out, in
 * what order, and which statuses each caller hears. A test asks through the clients that Manager()
 * offers, or through Queue().Send directly, lets the exchange run with Frame() or Settle(), and
 * then compares SentKinds() with message numbers. Faults, bans, maintenance and lost connections
 * are set on the server beforehand, and held requests leave the queue through a retry. Answer
 * objects collect the statuses of a callback, so an empty list means that the caller was told
 * nothing. The last two tests leave the signed-in fixture aside, because they change the server's
 * address or the cipher key and start the client again.
 */
#include "engine/codec/Codec.h"
#include "engine/native/Device.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/KYCClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/ConfigClient.h"
#include "platform/client/core/request/IntervalLimits.h"
#include "platform/client/core/request/Transport.h"
#include "platform/client/core/storage/RijndaelEncryption.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

using enum RequestStatus;
using sandbox::Fault;
using test::Answer;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = ServerMessageType;

// Signs a player in before each test. The fixture is also Tracked and passes itself along with the
// handlers it adds to the queue's events.
class Requests : public test::ClientTest, public Tracked {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        id = SignIn();
        // Signing in sends messages of its own. Without this the SentKinds() lists below would
        // begin with them.
        server.ClearReceived();
    }

    // Releases requests held as eFailed as well as those held as eServerMaintenance, so a loop
    // over faults need not know which state its fault led to. Each retry may send a settings
    // request too, even when nothing was held.
    void Retry() {
        Queue().RetryAllQueuedRequestsOnNoNetwork({});
        Queue().RetryAllQueuedRequestsOnServerMaintance({});
        Settle();
    }

    std::string id;
    Answer<WalletBalanceServerInfo> balance;
    Answer<KYCStatusServerInfo> identity;
};

TEST_F(Requests, GoOneAtATimeOldestFirstOverOneConnectionButARefreshOvertakes) {
    // The sign-in has already talked to the server, so an unchanged count at the end shows that
    // the three messages shared the connection that was there.
    const int connections = server.ConnectionCount();
    Manager().Balance().GetBalanceInfo(balance);
    Manager().KYC().GetKYCStatus(identity);
    // The second refresh is asked for while the first is still queued. It is dropped without a
    // word: one 104 goes out and the second callback hears nothing.
    Answer<RefreshTokenServerInfo> first, second;
    Manager().Session().RefreshSession(first);
    Manager().Session().RefreshSession(second);
    Frame();
    // One frame is enough to start sending. With three requests queued, exactly one may be on its
    // way.
    EXPECT_EQ(Queue().Count(eProcessing), 1);
    Settle();

    // The refresh (104) was asked for last and goes first; the balance (115) and the KYC status
    // (146) keep the order of their calls.
    EXPECT_THAT(SentKinds(), ElementsAre(104, 115, 146));
    EXPECT_TRUE(first.IsOk() && balance.IsOk() && identity.IsOk());
    EXPECT_THAT(second.statuses, IsEmpty());
    EXPECT_EQ(server.ConnectionCount(), connections);
    EXPECT_FALSE(storage::Exists("Logs.txt"));
}

TEST_F(Requests, WithoutANetworkWaitForTheRetryUnlessCancelled) {
    int failures = 0;
    Queue().OnNetworkStatusUpdate.Add(this, [&](RequestStatus status) { failures += status == eFailed; });
    server.SetOffline(true);
    Manager().Balance().GetBalanceInfo(balance);
    Settle();
    // Being online again releases nothing by itself. The balance request that failed still holds
    // the queue, so the two requests made next are held as well, and nothing is sent until the
    // retry.
    server.SetOffline(false);
    server.ClearReceived();
    Answer<WalletBalanceServerInfo> duplicate;
    Manager().Balance().GetBalanceInfo(duplicate);
    Manager().KYC().GetKYCStatus(identity);
    Settle();
    EXPECT_GT(failures, 0);
    EXPECT_THAT(SentKinds(), IsEmpty());

    // Takes the KYC status out of the queue but leaves the balance. The caller of a removed
    // request is not told, which is why identity stays empty at the end.
    Queue().RemoveAPIsThatDoesntSupportAutoReConnection();
    std::vector<RequestStatus> outcomes;
    Queue().RetryAllQueuedRequestsOnNoNetwork([&](RequestStatus status) { outcomes.push_back(status); });
    Settle();
    // The retry adds the settings request (113) and sends one of the two balance requests. It is
    // the older one, since balance hears eSuccess and duplicate hears nothing. The retry's own
    // callback runs once, although two messages went out.
    EXPECT_THAT(SentKinds(), ElementsAre(113, 115));
    EXPECT_THAT(outcomes, ElementsAre(eSuccess));
    EXPECT_THAT(balance.statuses, ElementsAre(eSuccess));
    EXPECT_THAT(duplicate.statuses, IsEmpty());
    EXPECT_THAT(identity.statuses, IsEmpty());
}

// The retry keeps the older of two failed settings requests, adds one of its own, and sends both before the rest.
TEST_F(Requests, ARetrySendsTheSettingsFirstAndOnlyOneOfTheFailedOnes) {
    server.SetOffline(true);
    Manager().Config().UpdateSettings();
    Manager().Balance().GetBalanceInfo(balance);
    Manager().Config().UpdateSettings();
    Settle();
    // Two settings requests and one balance request are held, in the order settings, balance,
    // settings.
    ASSERT_EQ(Queue().Count(eFailed), 3);
    server.SetOffline(false);
    server.ClearReceived();

    Queue().RetryAllQueuedRequestsOnNoNetwork({});
    Settle();
    // Three were held and the retry adds one, which makes four; one of the failed settings
    // requests is dropped, so three go out. The balance comes last although it was asked for
    // before the second settings request.
    EXPECT_THAT(SentKinds(), ElementsAre(113, 113, 115));
    EXPECT_THAT(balance.statuses, ElementsAre(eSuccess));

    // With nothing failed, a retry still asks for the settings, and hears the next status.
    server.ClearReceived();
    std::vector<RequestStatus> outcomes;
    Queue().RetryAllQueuedRequestsOnNoNetwork([&](RequestStatus status) { outcomes.push_back(status); });
    Settle();
    EXPECT_THAT(SentKinds(), ElementsAre(113));
    EXPECT_THAT(outcomes, ElementsAre(eSuccess));
}

TEST_F(Requests, AWithdrawnRequestIsNeverSentUnlessItIsOnItsWay) {
    Manager().Balance().GetBalanceInfo(balance);
    // One frame puts the first balance request on its way. The next one, of the same kind, is
    // still in the queue when the kind is withdrawn.
    Frame();
    ASSERT_EQ(Queue().Count(eProcessing), 1);
    Answer<WalletBalanceServerInfo> unsent;
    Manager().Balance().GetBalanceInfo(unsent);
    Manager().KYC().GetKYCStatus(identity);
    // Withdrawing goes by kind, so it concerns both balance requests. The one being sent runs on
    // and answers its caller; the queued one vanishes and its caller hears nothing. The KYC
    // status, of another kind, is untouched.
    Queue().Withdraw(Kind::eGetPlayerBalanceData);
    Settle();
    EXPECT_THAT(SentKinds(), ElementsAre(115, 146));
    EXPECT_THAT(balance.statuses, ElementsAre(eSuccess));
    EXPECT_THAT(unsent.statuses, IsEmpty());
    EXPECT_TRUE(identity.IsOk());
}

TEST_F(Requests, WaitOutMaintenance) {
    DateTime backOn;
    Queue().OnServerMaintenanceStatusUpdate.Add(this, [&](bool, DateTime time) { backOn = time; });
    // Puts the server two hours ahead of the time the client learned at sign-in. The comparison
    // within 2 seconds below then holds only if the client has taken over the server's time during
    // maintenance.
    server.Advance(7200);
    server.SetMaintenance(server.Now() + 600);
    Manager().Balance().GetBalanceInfo(balance);
    Settle();
    EXPECT_EQ(UnixSeconds(backOn), server.Now() + 600);
    EXPECT_NEAR(static_cast<double>(UnixSeconds(Manager().CurrentTime()) - server.Now()), 0, 2);

    std::vector<bool> outcomes;
    // The first pass retries while the server is still down: the callback hears true and the
    // balance request stays held. The second pass comes after the end of maintenance, hears false
    // and delivers it. The caller of the balance therefore hears a single eSuccess and nothing of
    // the failed tries.
    for (const bool isOver : {false, true}) {
        if (isOver) server.SetMaintenance(std::nullopt);
        Queue().RetryAllQueuedRequestsOnServerMaintance([&](bool isDown, DateTime) { outcomes.push_back(isDown); });
        Settle();
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_THAT(balance.statuses, ElementsAre(eSuccess));
    EXPECT_TRUE(Queue().IsEmpty());
}

TEST_F(Requests, ABadReplyHoldsItsRequestForTheRetry) {
    // A 502 or 503 counts as maintenance. The other faults count as a plain failure, among them a
    // redirect, a reply lost after the server had acted, broken JSON, JSON that is no object, and
    // details of the wrong type.
    const std::vector<std::pair<Fault, RequestStatus>> cases = {
        {Fault::Http(404), eFailed},
        {Fault::Http(502), eServerMaintenance},
        {Fault::Http(503), eServerMaintenance},  // listed in the settings
        {Fault::Http(302), eFailed},
        {Fault::DropAfterEffect(), eFailed},
        {Fault::Garbage(), eFailed},
        {Fault::Text("{\"message_data\":"), eFailed},
        {Fault::Text("[]"), eFailed},
        {Fault::Text(R"({"message_data": {"status": 200, "details": "none"}})"), eFailed},
    };
    for (const auto& [fault, expected] : cases) {
        // Each case adds one status, so the number of statuses doubles as the index of the case in
        // a failure message.
        SCOPED_TRACE(balance.statuses.size());
        const std::size_t calls = balance.statuses.size();
        server.Inject(fault);
        Manager().Balance().GetBalanceInfo(balance);
        Settle();
        EXPECT_EQ(Queue().Count(expected), 1);
        EXPECT_EQ(Manager().Network().FailedAPINo(), 115);  // from the first case on
        Retry();
        // One more status than before means that the caller was not told of the failure, only of
        // the success after the retry. A held request may therefore not report its first outcome.
        EXPECT_EQ(balance.statuses.size(), calls + 1);
        EXPECT_TRUE(balance.IsOk());
    }
}

// The failure record keeps the message of the last HTTP error; neither a broken connection nor a server that is
// down names another.
TEST_F(Requests, OnlyAnHttpErrorNamesTheMessageThatFailed) {
    // A code of -1 stands for a broken connection, for which no HTTP code is compared.
    const struct {
        Fault fault;
        std::int64_t code;
        int failedMessage;
    } cases[] = {{Fault::Http(404), 404, 115}, {Fault::Drop(), -1, 115}, {Fault::Http(502), 502, 115}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.code);
        server.Inject(each.fault);
        // Only the first case asks for the balance (115). The later two ask for the KYC status
        // (146), so a recorded 115 shows that their failures did not replace the earlier entry.
        if (each.code == 404) {
            Manager().Balance().GetBalanceInfo(balance);
        } else {
            Manager().KYC().GetKYCStatus(identity);
        }
        Settle();
        if (each.code >= 0) {
            EXPECT_EQ(Manager().Network().HttpErrorCode(), each.code);
        }
        EXPECT_FALSE(Manager().Network().HttpErrorMessage().empty());
        EXPECT_EQ(Manager().Network().FailedAPINo(), each.failedMessage);
        // Empties the queue for the next case; a request still held would make the next one wait
        // with it.
        Retry();
    }
}

// A body that travels in the form leaves only the common block in the header; each is enciphered on its own.
TEST_F(Requests, ABodyInTheFormLeavesOnlyTheCommonBlockInTheHeader) {
    const RijndaelEncryption cipher(/*lockedToDevice*/ false);
    // Text that cannot be deciphered is parsed as JSON null, so the expectations below deal with
    // it instead of an empty optional.
    const auto open = [&](const std::string& text) { return json::Parse(cipher.Decrypt(text).value_or("null")); };
    Queue().Send<ServerBasicData>(Kind::eSetPlayerSavedDetails, PlayerGamesRequestInfo{.mAccountId = id});
    // The balance request is the counterpart: its header carries both blocks and its form field
    // stays empty.
    Manager().Balance().GetBalanceInfo(balance);
    Settle();

    const sandbox::ReceivedRequest inForm = server.Received(Kind::eSetPlayerSavedDetails).back();
    const json::Value header = open(inForm.http.Header("DATA")), form = open(inForm.http.Field("extra_data"));
    EXPECT_TRUE(header.Contains("common") && !header.Contains("message_data"));
    EXPECT_TRUE(form.Contains("message_data") && !form.Contains("common"));
    // The body the server has read must be the one that travelled in the form, not something taken
    // from the header.
    EXPECT_EQ(form["message_data"], inForm.body);
    EXPECT_EQ(form["message_data"]["account_id"].AsString(), id);

    const sandbox::HttpRequest inHeader = server.Received(Kind::eGetPlayerBalanceData).back().http;
    const json::Value both = open(inHeader.Header("DATA"));
    EXPECT_TRUE(both.Contains("common") && both.Contains("message_data"));
    EXPECT_EQ(inHeader.Field("extra_data"), "");
}

TEST_F(Requests, AReplyThatDoesNotDecipherIsNoSuccess) {
    // The body unpacks without trouble but holds no cipher text, so it is the step after unpacking
    // that must fail. The request is then held as eFailed like one that lost its connection.
    server.Inject({.rawBody = codec::Gzip("not enciphered")});
    Queue().Send<ServerBasicData>(Kind::eCashInVerifytransaction, PlayerGamesRequestInfo{});
    Settle();
    EXPECT_EQ(Queue().Count(eFailed), 1);
}

TEST_F(Requests, AnEmptyReplySucceedsWithoutARecord) {
    // Three ways to say nothing: no text, an empty object, and a gzip stream of zero bytes framed
    // by line feeds.
    for (const Fault& fault : {Fault::Text(""), Fault::Text("{}"), Fault{.rawBody = "\n" + codec::Gzip("") + "\n"}}) {
        // The fault has to last, because leaving and returning to the foreground sends further
        // requests and these are to get the empty reply too. It is cleared at the end of each
        // round.
        server.Inject(fault, {.times = sandbox::FaultTarget::kAlways});
        Answer<KYCStatusServerInfo> answer;
        Manager().KYC().GetKYCStatus(answer);
        GoToBackground();
        ReturnToForeground();  // Every family's own handlers have to survive it too.
        Settle();
        EXPECT_THAT(answer.statuses, ElementsAre(eSuccess));
        // Success comes here without a record, so a callback may not take eSuccess as proof that
        // its pointer is set.
        EXPECT_FALSE(answer.reply);
        server.ClearFaults();
    }
}

// One line feed at either end of a reply is the server's framing; a second one is part of the data.
TEST_F(Requests, OneLineFeedAtEitherEndOfAReplyIsDropped) {
    // The reply is gzipped and not enciphered, and the balance request accepts it, so the outcome
    // depends on the framing alone. With two line feeds in front, one is dropped and the other
    // remains before the gzip header, which makes the data unreadable.
    const std::string gzipped = codec::Gzip(R"({"message_data":{"status":200}})");
    for (const auto& [body, isRead] : {std::pair{"\n" + gzipped, true},
                                       {gzipped + "\n", true},
                                       {"\n" + gzipped + "\n", true},
                                       {"\n\n" + gzipped, false}}) {
        SCOPED_TRACE(body.size());
        server.Inject({.rawBody = body});
        Answer<WalletBalanceServerInfo> answer;
        Manager().Balance().GetBalanceInfo(answer);
        Settle();
        EXPECT_EQ(answer.IsOk(), isRead);
        EXPECT_EQ(Queue().Count(eFailed), isRead ? 0 : 1);
        Retry();
    }
}

TEST_F(Requests, ABanRefusesWhatItForbids) {
    // What the server imposes and what the client reports differ in one case: a proposed game ban
    // is reported as eNone and forbids nothing. mayAsk refers to the KYC status, mayChat to the
    // tournament messages.
    struct Case {
        BanType ban, reported;
        bool mayAsk, mayChat;
        std::vector<int> allowed;
    };
    // Asks the queue about six kinds without sending one. Game bans leave 104, 113 and 115 of
    // them; chat bans take away 122 alone.
    const auto allowedOf = [&] {
        std::vector<int> allowed;
        for (const int kind : {102, 104, 113, 115, 122, 146}) {
            if (Queue().CanAllowThisServerRequest(static_cast<Kind>(kind))) allowed.push_back(kind);
        }
        return allowed;
    };
    BanType reported{};
    std::string reportedAt;
    Queue().OnPlayerBanned.Add(this, [&](BanType ban, const std::string& at) {
        reported = ban;
        reportedAt = at;
    });
    using enum BanType;
    const std::vector<int> all{102, 104, 113, 115, 122, 146};
    for (const Case& each :
         {Case{eTemporaryGameBan, eTemporaryGameBan, false, false, {104, 113, 115}},
          Case{ePermanentGameBan, ePermanentGameBan, false, false, {104, 113, 115}},
          Case{eTemporaryChatBan, eTemporaryChatBan, true, false, {102, 104, 113, 115, 146}},
          Case{ePermanentChatBan, ePermanentChatBan, true, false, {102, 104, 113, 115, 146}},
          Case{eWithdrawBan, eWithdrawBan, true, true, all}, Case{eGameBanProposed, eNone, true, true, all}}) {
        server.Ban(id, static_cast<int>(each.ban));
        // The client learns of a ban from the balance reply. The balance (115) stays allowed under
        // each of these bans, and so the next case's ban can get through.
        Manager().Balance().UpdateBalanceInfo();
        Settle();
        EXPECT_EQ(reported, each.reported);
        EXPECT_EQ(allowedOf(), each.allowed) << static_cast<int>(each.ban);
        EXPECT_EQ(Queue().CanAllowThisServerRequest(Kind::eSetMessagesForTournament), each.mayChat);

        // Forgets the report that came with the balance reply, so that what follows belongs to the
        // KYC request. The check before Settle() sees a refusal, which is reported within the
        // call; an allowed request reports only when its reply arrives.
        reportedAt.clear();
        Answer<KYCStatusServerInfo> answer;
        Manager().KYC().GetKYCStatus(answer);
        // A refused request is reported at once, with the ban's time; with no ban in force every report says "0".
        EXPECT_EQ(reportedAt, each.mayAsk ? "" : std::to_string(server.Now()));
        Settle();
        EXPECT_EQ(answer.statuses.size(), each.mayAsk ? 1u : 0u);
        EXPECT_EQ(reportedAt, each.reported == eNone ? "0" : std::to_string(server.Now()));
    }
}

TEST_F(Requests, OneThatComesTooEarlyIsAnsweredLocally) {
    Manager().Intervals().SetIntervalTimeForAPI(Kind::eKYCStatus, 10);
    // The waits add up. The first request goes out at 0 s; the one at 8 s is within the 10 seconds
    // and is answered without the server, so the count stays 1; the one at 12 s is sent. The local
    // answer at 8 s must not restart the interval, or 4 s later would still be too early.
    for (const auto& [wait, sent] : {std::pair{0, 1u}, {8, 1u}, {4, 2u}}) {
        RunFor(wait);
        Manager().KYC().GetKYCStatus(identity);
        Settle();
        EXPECT_TRUE(identity.IsOk());
        EXPECT_EQ(SentKinds().size(), sent);
    }
}

TEST_F(Requests, ACallbackThatThrowsOrHasLostItsOwnerHarmsNobody) {
    // The second callback throws on purpose, so this has to be set before it runs.
    expectsExceptions = true;
    auto& screen = Spawn<Component>();
    Manager().KYC().GetKYCStatus({&screen, [](RequestStatus, const KYCStatusServerInfo*) { ADD_FAILURE(); }});
    Manager().KYC().GetKYCStatus([](RequestStatus, const KYCStatusServerInfo*) { throw std::runtime_error("oops"); });
    Manager().KYC().GetKYCStatus(identity);
    // The owner goes while its request is still queued. The callback must not run then, but the
    // request may not block the queue: the third caller still gets its answer.
    screen.Owner().DestroyNow();
    Settle();
    EXPECT_TRUE(identity.IsOk());
    EXPECT_TRUE(Queue().IsEmpty());
}

// A queued refresh holds back what was queued before it and what comes after; a failed request makes what comes
// after wait for the same retry, even behind a refresh.
TEST_F(Requests, ANewRequestTakesTheStateOfWhatHoldsTheQueue) {
    Manager().Balance().GetBalanceInfo(balance);
    Manager().Session().RefreshTokenAndTime();
    Manager().KYC().GetKYCStatus(identity);
    // The balance, queued before the refresh, and the KYC status, queued after it, are both
    // paused; the refresh is the one waiting to be sent.
    EXPECT_EQ(Queue().Count(ePaused), 2);
    EXPECT_EQ(Queue().Count(eWaiting), 1);
    Settle();
    EXPECT_THAT(SentKinds(), ElementsAre(104, 115, 146));

    server.SetOffline(true);
    Manager().Session().RefreshTokenAndTime();
    Settle();
    ASSERT_EQ(Queue().Count(eFailed), 1);
    server.SetOffline(false);
    Manager().KYC().GetKYCStatus(identity);
    // The network is back, yet the new request is marked eFailed at once, since the failed refresh
    // still holds the queue. Had it been paused, the count of eFailed would have stayed at 1.
    EXPECT_EQ(Queue().Count(eFailed), 2);
    EXPECT_EQ(Queue().Count(ePaused), 0);
}

// What a request tells of its reply, before and after one came, whatever the reply leaves out.
TEST_F(Requests, ARequestTellsWhatItsReplyHeldAndWhatItLacked) {
    // The request is used without the queue. Before a reply it reports eUnAuthorized, "NA" and an
    // empty date, so it cannot be mistaken for one that succeeded.
    ClientRequest request(Kind::eGetPlayerBalanceData, {}, Reply<WalletBalanceServerInfo>());
    EXPECT_EQ(request.StatusCode(), ServerStatusCode::eUnAuthorized);
    EXPECT_EQ(request.ExecutionTime(), "NA");
    EXPECT_EQ(request.ServerMaintenanceBackOn(), DateTime());
    EXPECT_EQ(request.GetServerData(), nullptr);

    struct Case {
        std::string_view reply;
        bool hasRecord;
        ServerStatusCode status;
        std::string_view executionTime;
        std::int64_t backOn;
    };
    using enum ServerStatusCode;
    // One request reads all the replies in turn, so each must replace what the last one left: the
    // second case expects no date after the 1700000000 of the first. A reply without message_data
    // gives no record, yet its outer fields are read. An empty message_data gives a record whose
    // status is still eUnAuthorized.
    for (const Case& each : {
             Case{R"({"message_type":115,"exec_time":"0.02","server_back_on":1700000000})", false, eUnAuthorized,
                  "0.02", 1700000000},
             Case{R"({"message_data":{}})", true, eUnAuthorized, "", 0},
             Case{R"({"message_data":{"status":407},"server_back_on":1700003600})", true, eServerMaintenance, "",
                  1700003600},
         }) {
        SCOPED_TRACE(each.reply);
        request.Deserialize(each.reply);
        EXPECT_EQ(request.GetServerData() != nullptr, each.hasRecord);
        EXPECT_EQ(request.StatusCode(), each.status);
        EXPECT_EQ(request.ExecutionTime(), each.executionTime);
        EXPECT_EQ(request.ServerMaintenanceBackOn(), each.backOn ? LocalTime(each.backOn) : DateTime());
    }
}

// Every request tells the server which client sends it, in the language of the moment; a build without a store
// version leaves that key out.
TEST_F(Requests, EveryRequestNamesItsClientInTheCommonBlock) {
    // The text is compared as a whole, so the order of the keys counts. The language is read when
    // this is called, which must therefore happen after any change of language.
    const auto common = [&](std::string_view storeVersion) {
        std::string text =
            fmt::format(R"({{"compression":"gz","lan":"{}","ver":"0.989","product":"{}","os":"{}","os_id":11)",
                        Manager().CurrentLanguage(), setup.mProductId, native::Device().operatingSystem);
        if (!storeVersion.empty()) text += fmt::format(R"(,"store_version":"{}")", storeVersion);
        return text + "}";
    };
    ASSERT_FALSE(setup.mStoreVersion.empty());
    Manager().Balance().GetBalanceInfo(balance);
    Settle();
    EXPECT_EQ(json::Write(server.Received(Kind::eGetPlayerBalanceData).back().common), common(setup.mStoreVersion));

    // The store version is cleared in the setup and the client started again, so that the new run
    // begins without one. The language is changed afterwards, in the running client.
    setup.mStoreVersion.clear();
    Restart();
    Settle();
    Manager().Config().ChangeCurrentLanguage("hi");
    Manager().Balance().GetBalanceInfo(balance);
    Settle();
    EXPECT_EQ(json::Write(server.Received(Kind::eGetPlayerBalanceData).back().common), common(""));
    // The text above takes its language from the client itself and would match even if the change
    // had been ignored. The literal value rules that out.
    EXPECT_EQ(server.Received(Kind::eGetPlayerBalanceData).back().common["lan"].AsString(), "hi");
}

using Pinning = test::ClientTest;

TEST_F(Pinning, AServerWithAnotherKeyReceivesNothing) {
    SignIn();
    sandbox::Server impostor({});
    // The test means something only if the two keys differ, so this comes before the address is
    // changed.
    ASSERT_NE(impostor.PinnedKey(), server.PinnedKey());
    setup.mServerAddress = impostor.ApiUrl();
    Restart();
    Settle();
    // The client does connect, but hands over no request once it sees the other key. Its start-up
    // requests are held as eFailed.
    EXPECT_GT(impostor.ConnectionCount(), 0);
    EXPECT_THAT(impostor.Received(), IsEmpty());
    EXPECT_GT(Queue().Count(eFailed), 0);
}

TEST_F(Pinning, NothingGoesOutInTheClearWhenTheCipherIsBroken) {
    Quit();
    // The key is replaced between Quit() and Launch(), so the new run starts with it.
    settings.Set("platform.cipherKey", "too short");
    Launch();
    Settle();
    server.ClearReceived();
    // A one-time code is sent because it must not travel readable. When it cannot be enciphered,
    // the request is held as failed and not sent as plain text.
    Queue().Send<ServerBasicData>(Kind::eVerifyOTP, VerifyOtpClientData{.mOTP = 1234});
    Settle();
    EXPECT_THAT(SentKinds(), IsEmpty());
    EXPECT_GT(Queue().Count(eFailed), 0);
}

}  // namespace
}  // namespace wb::platform

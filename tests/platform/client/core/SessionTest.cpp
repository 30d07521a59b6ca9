/*
 * Checks the player's session from sign-in to logout: the token and its expiry, what is kept
 * across restarts, the server's clock, the interval limits, the logs and the bodies of the
 * session's own requests. Most tests sign in, inject a fault or expire the tokens on the sandbox
 * server, let the client settle, and compare what was sent with what the callers heard. The
 * fixture notes each announcement of the session's state, so a test can check the latest state as
 * well as the whole sequence. Message numbers such as 104 for the refresh and 105 for the logout
 * appear in the order in which the server received them.
 */
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/DeviceIdentity.h"
#include "platform/client/core/account/KYCClient.h"
#include "platform/client/core/account/LoginClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/request/IntervalLimits.h"
#include "platform/client/core/storage/FileUtilities.h"
#include "platform/client/features/social/OnlineStatusClient.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

using enum RequestStatus;
using sandbox::Fault;
using test::Answer;
using testing::ElementsAre;
using Kind = ServerMessageType;

class Session : public test::ClientTest, public Tracked {
protected:
    // The handler is added on each launch and not once in SetUp, so that it is also there after a
    // test has restarted the client.
    void OnLaunched() override {
        ClientTest::OnLaunched();
        Queue().OnSesionStatusUpdate.Add(this, [this](bool isExpired) {
            expired = isExpired;
            announced.push_back(isExpired);
        });
    }

    /// Starts the client again with a device layer that is not ready at first: nothing may go out before it is.
    void RelaunchOnASlowDevice() {
        Kill();
        server.ClearReceived();
        device.isReadyAtOnce = false;
        Launch();
        // Five frames pass without an answer from the device layer, long enough for a request sent
        // too early to show up.
        Frames(5);
        EXPECT_THAT(SentKinds(), testing::IsEmpty());
        device.answerReady(true);
        Settle();
    }

    bool expired = false;
    std::vector<bool> announced;  // every session state told, in order
};

TEST_F(Session, OnlyTheRightCodeSignsIn) {
    Answer<ServerBasicData> sent;
    Manager().Login().RegisterOrLoginWithMobileNo("", "919876543210", sent);
    Settle();
    ASSERT_TRUE(sent.IsOk());
    EXPECT_FALSE(Manager().IsLoggedIn());
    // Before sign-in there is no token, and the header says so with a fixed word instead of being
    // left out.
    EXPECT_EQ(server.Received(Kind::eRegistrationLogin).back().http.Header("Authorization"), "Bearer invalid");
    const int code = server.LastCode("919876543210");

    Answer<UserBasicInfo> verified;
    // One more than the real code is certain to be wrong. The caller still receives a record, with
    // eInvalidOTP as its status, but no account is set and no user file written.
    Manager().Login().VerifyOTP(code + 1, "919876543210", "India", {}, {}, verified);
    Settle();
    EXPECT_EQ(verified->Status(), ServerStatusCode::eInvalidOTP);
    EXPECT_FALSE(Manager().IsLoggedIn());
    EXPECT_FALSE(storage::Exists("pz/user.vq"));

    Manager().Login().VerifyOTP(code, "919876543210", "India", "Goa", "631152000", verified);
    Settle();
    EXPECT_TRUE(verified->NewUser());
    EXPECT_EQ(Manager().AccountId(), server.AccountOf("919876543210"));
    // From the verification on, requests carry the real token in place of the placeholder.
    EXPECT_EQ(server.Received().back().http.Header("Authorization"), "Bearer " + Manager().Session().GetToken());
    EXPECT_EQ(LastBody(Kind::eVerifyOTP)["otp"], json::Value(code));
    // The state and the birth date stay behind.
    EXPECT_EQ(LastBody(Kind::eVerifyOTP)["country"], json::Value("India"));
    EXPECT_FALSE(LastBody(Kind::eVerifyOTP).Contains("state"));
    EXPECT_FALSE(LastBody(Kind::eVerifyOTP).Contains("dob"));
}

// The server no longer knows the account: the player is signed out, and the login with him, before the caller hears.
TEST_F(Session, ALoginAnsweredWithAnUnknownAccountSignsOutBeforeTheCallerHears) {
    SignIn();
    server.Inject(Fault::Status(403), {.message = Kind::eRegistrationLogin});
    // Stays empty if the callback does not run, so the final comparison with false fails both when
    // the caller hears nothing and when he is told while still signed in.
    std::optional<bool> signedInWhenTold;
    Manager().Login().RegisterOrLoginWithMobileNo("", "919876543210",
                                                  {this, [&](RequestStatus status, const ServerBasicData*) {
                                                       EXPECT_EQ(status, eSuspended);
                                                       signedInWhenTold = Manager().IsLoggedIn();
                                                   }});
    Settle();
    EXPECT_EQ(signedInWhenTold, false);
}

TEST_F(Session, SurvivesBeingKilledAndRefreshesBeforeAnythingElse) {
    const std::string id = SignIn({.name = "Asha", .wallet = {.winnings = 40}});
    RelaunchOnASlowDevice();
    // Only the first place matters here: whatever else the start asks for, the refresh has to go
    // before it.
    EXPECT_EQ(SentKinds().at(0), 104);
    EXPECT_EQ(LastBody(Kind::eRefreshToken)["otp"], json::Value(0));
    EXPECT_EQ(Manager().AccountId(), id);
    EXPECT_EQ(Manager().Profile().PlayerProfileDetails()->Name(), "Asha");
    EXPECT_EQ(Manager().Balance().GetBalance(VirtualCurrency::eCash), 40);
}

TEST_F(Session, GoingToTheBackgroundBeforeTheDeviceIsReadySavesNothing) {
    Kill();
    // Removes what the earlier run saved, so that a file found later must have been written by
    // this one.
    for (const char* file : {"pz/usrpref.vq", "pz/fngprt45.vq"}) storage::Remove(file);
    device.isReadyAtOnce = false;
    Launch();
    Frames(2);
    GoToBackground();
    Frames(2);
    // Before the device layer is ready there is nothing sound to save, and going to the background
    // must not write the file.
    EXPECT_THAT(storage::List("pz"), testing::Not(testing::Contains("usrpref.vq")));

    ReturnToForeground();
    device.answerReady(true);
    Settle();
    GoToBackground();
    Frames(2);
    // The same step does write the file once the device is ready, which shows that the absence
    // above was not due to a save that never happens.
    EXPECT_THAT(storage::List("pz"), testing::Contains("usrpref.vq"));
}

TEST_F(Session, AnAccountFromAnOlderBuildMovesToTheFile) {
    const std::string id = server.CreateAccount();
    // Puts the id, enciphered, where the older build kept it.
    storage::prefs::SetString("vqgAccountId", Cryptograph::EncryptData(id).value());
    Restart();
    EXPECT_FALSE(storage::prefs::Has("vqgAccountId"));
    // The first restart has moved the id and deleted the preference, so on the second one the id
    // can come from nowhere but the file.
    Restart();
    EXPECT_EQ(Manager().AccountId(), id);
}

TEST_F(Session, ExpiryDropsSomeRequestsAndRepeatsTheRestAfterTheRefresh) {
    SignIn();
    server.ExpireTokens();
    Answer<WalletBalanceServerInfo> balance;
    Answer<KYCStatusServerInfo> identity;
    Manager().Balance().GetBalanceInfo(balance);
    Manager().KYC().GetKYCStatus(identity);
    Settle();
    EXPECT_TRUE(expired);
    // Both callers hear eExpired, but the KYC status is then dropped while the balance stays
    // queued. After the refresh the balance is sent again and its caller hears eSuccess as well,
    // so one callback can run twice for one request.
    EXPECT_THAT(identity.statuses, ElementsAre(eExpired));

    Manager().Session().RefreshSession();
    Settle();
    EXPECT_FALSE(expired);
    EXPECT_THAT(balance.statuses, ElementsAre(eExpired, eSuccess));
    EXPECT_THAT(identity.statuses, ElementsAre(eExpired));
    EXPECT_TRUE(Queue().IsEmpty());
}

TEST_F(Session, ARefreshLetsTheHeldRequestsGoBeforeItsCallbackCountsThem) {
    SignIn();
    server.ExpireTokens();
    Answer<WalletBalanceServerInfo> balance;
    Manager().Balance().GetBalanceInfo(balance);
    Settle();
    ASSERT_TRUE(expired);

    // The token's arrival has already released the held balance request, so the callback finds none held and asks
    // for nothing more.
    server.ClearReceived();
    Manager().Session().RefreshSession();
    Settle();
    // A second 115 would mean that the refresh's callback had taken the balance for still held and
    // asked for it again.
    EXPECT_THAT(SentKinds(), ElementsAre(104, 115));
    EXPECT_THAT(balance.statuses, ElementsAre(eExpired, eSuccess));
}

// A reply without a token leaves the session as it was, cash-in included: the flag comes with a token. Nor does it
// say that an expired session is valid again, which would close the expired-session dialog as if it had been renewed.
TEST_F(Session, ARefusedRefreshWithoutATokenKeepsTheSessionAsItWas) {
    SignIn();
    ASSERT_TRUE(Manager().Session().CashInEnabled());
    const std::string token = Manager().Session().GetToken();
    // Forgets what the sign-in announced. From here on a false would have to come from the refused
    // refresh.
    announced.clear();
    server.Inject(Fault::Reply(json::Value::Object({{"status", 500}})), {.message = Kind::eRefreshToken});
    Manager().Session().RefreshTokenAndTime();
    Settle();
    EXPECT_EQ(Manager().Session().GetToken(), token);
    EXPECT_TRUE(Manager().Session().CashInEnabled());
    EXPECT_THAT(announced, testing::Not(testing::Contains(false)));

    // The second half repeats the refusal with a session that has really expired. The refusal must
    // not turn the state back to valid.
    server.ExpireTokens();
    Manager().Balance().GetBalanceInfo({});
    Settle();
    ASSERT_TRUE(expired);
    announced.clear();
    server.Inject(Fault::Reply(json::Value::Object({{"status", 500}})), {.message = Kind::eRefreshToken});
    Manager().Session().RefreshSession();
    Settle();
    EXPECT_THAT(announced, testing::Not(testing::Contains(false)));
    EXPECT_TRUE(expired);

    // The injected refusal is used up, so this refresh brings a token, and with it the
    // announcement that the session is valid.
    Manager().Session().RefreshSession();
    Settle();
    EXPECT_THAT(announced, testing::Contains(false));
    EXPECT_FALSE(expired);
}

TEST_F(Session, ARefreshThatExpiredCanBeTriedAgain) {
    SignIn();
    server.Inject(Fault::Status(401), {.message = Kind::eRefreshToken});
    // The return to the foreground asks for a refresh, which is the request that meets the 401.
    GoToBackground();
    ReturnToForeground();
    Settle();
    ASSERT_TRUE(expired);

    // A refresh is not queued twice, so the one that expired must not stay behind and stand in the
    // way of this one. The empty queue at the end confirms that neither is left.
    Manager().Session().RefreshSession();
    Settle();
    EXPECT_FALSE(expired);
    EXPECT_TRUE(Queue().IsEmpty());
}

TEST_F(Session, LogoutCancelsWhatIsQueuedEvenARefresh) {
    SignIn();
    Answer<WalletBalanceServerInfo> balance;
    Answer<ServerBasicData> logout;
    Manager().Balance().GetBalanceInfo(balance);
    // Holds the balance behind a queued refresh, so the logout finds one paused and one waiting
    // request to cancel.
    Manager().Session().RefreshTokenAndTime();
    server.ClearReceived();
    Manager().Session().Logout(logout);
    // The player counts as signed out as soon as Logout() returns, before the server has answered.
    EXPECT_FALSE(Manager().IsLoggedIn());
    Settle();

    // The caller of the cancelled balance is told eSuspended. The logout is the only message sent;
    // a refresh that still went out would show as a 104.
    EXPECT_THAT(balance.statuses, ElementsAre(eSuspended));
    EXPECT_TRUE(logout.IsOk());
    EXPECT_THAT(SentKinds(), ElementsAre(105));
    EXPECT_EQ(Manager().Profile().PlayerProfileDetails(), nullptr);

    // Signed out already: answered at once, with nothing sent.
    server.ClearReceived();
    Answer<ServerBasicData> again;
    Manager().Session().Logout(again);
    EXPECT_TRUE(again.IsOk());
    Settle();
    EXPECT_THAT(SentKinds(), testing::IsEmpty());

    Kill();
    // A fresh start must not find the account again, so the logout has to have reached the storage
    // too.
    Launch();
    EXPECT_FALSE(Manager().IsLoggedIn());
}

TEST_F(Session, AReplyThatNamesNoAccountKeepsThePlayerSignedIn) {
    const std::string id = SignIn();
    // The reply claims success but has no account id. An empty id must not overwrite the one in
    // use.
    server.Inject(Fault::Reply(json::Value::Object({{"status", 200}})), {.message = Kind::eVerifyOTP});
    Manager().Login().VerifyOTP(1234, "919876543210", "India", {}, {}, {});
    Settle();
    EXPECT_EQ(Manager().AccountId(), id);
}

TEST_F(Session, LogoutOfAnExpiredSessionDoesNotEndTheNextOne) {
    SignIn();
    // A logout that meets an expired session could be held until the next token arrives, and would
    // then sign out the player who has just come in. The final count of one shows that it is not
    // repeated.
    server.Inject(Fault::Status(401), {.message = Kind::eLogout});
    Manager().Session().Logout();
    Settle();
    EXPECT_EQ(Manager().Profile().PlayerProfileDetails(), nullptr);

    SignIn();
    EXPECT_EQ(server.Received(Kind::eLogout).size(), 1u);
}

TEST_F(Session, ABanDoesNotPassToTheNextPlayer) {
    server.Ban(SignIn(), static_cast<int>(BanType::ePermanentGameBan));
    // Fetches the balance, whose reply tells the client of the ban.
    Manager().Run({ClientStep::eGetBalance});
    Settle();
    // This ban refuses the login message as well. If it outlasted the logout, the next player
    // could not even ask for a code.
    ASSERT_FALSE(Queue().CanAllowThisServerRequest(ServerMessageType::eRegistrationLogin));

    Manager().Session().Logout();
    Settle();
    EXPECT_FALSE(Manager().Session().HasToken());
    const std::string next = SignIn();
    EXPECT_EQ(Manager().AccountId(), next);
}

TEST_F(Session, AnAccountThatTheServerDoesNotKnowIsSignedOut) {
    SignIn();
    // The start asks for a refresh, and its 403 says that the account is unknown. Both the account
    // and all queued requests have to go.
    server.Inject(Fault::Status(403), {.message = Kind::eRefreshToken});
    Restart();
    Settle();
    EXPECT_FALSE(Manager().IsLoggedIn());
    EXPECT_TRUE(Queue().IsEmpty());
}

TEST_F(Session, AnotherServerGetsNeitherTheAccountNorItsToken) {
    const std::string id = SignIn({.name = "Asha"});
    sandbox::Server other({.time = server.Now(), .seed = 1});
    // The two accounts share an id, so the client cannot tell them apart by it and has to remember
    // which server the account belongs to.
    ASSERT_EQ(other.CreateAccount({.name = "Stranger"}), id) << "the other server has its own account of that id";
    // Points the client at a server and restarts it. The token returned is the one held before the
    // switch, for checking that it does not turn up at the new server, whose record is cleared
    // first so that only this visit counts.
    const auto connectTo = [&](sandbox::Server& to) {
        const std::string token = Manager().Session().GetToken();
        settings.Apply(to.SettingsForGames());
        setup.mServerAddress = to.ApiUrl();
        to.ClearReceived();
        Restart();
        Settle();
        return token;
    };
    // A refresh would already name the account, so none may arrive, and no other request may carry
    // the token in its header.
    const auto sentNoToken = [](const sandbox::Server& to, const std::string& token) {
        EXPECT_THAT(to.Received(Kind::eRefreshToken), testing::IsEmpty());
        for (const sandbox::ReceivedRequest& request : to.Received()) {
            EXPECT_THAT(request.http.Header("Authorization"), testing::Not(testing::HasSubstr(token)));
        }
    };

    sentNoToken(other, connectTo(other));
    EXPECT_FALSE(Manager().IsLoggedIn());
    // A visit to the other server without signing in must leave the stored account as it was.
    connectTo(server);
    EXPECT_EQ(Manager().AccountId(), id) << "nobody signed in elsewhere, so the account is still there";
    EXPECT_EQ(Manager().Profile().PlayerProfileDetails()->Name(), "Asha");

    connectTo(other);
    // Signing in here replaces the stored account with the other server's. From then on it is the
    // first server that must see neither account nor token.
    Manager().Login().RegisterOrLoginWithMobileNo("", "919811111111", {});
    Settle();
    Manager().Login().VerifyOTP(other.LastCode("919811111111"), "919811111111", "India", {}, {}, {});
    Settle();
    const std::string there = Manager().AccountId();
    ASSERT_EQ(there, other.AccountOf("919811111111"));
    sentNoToken(server, connectTo(server));
    EXPECT_FALSE(Manager().IsLoggedIn()) << "one account is kept, and it is the other server's";
    connectTo(other);
    EXPECT_EQ(Manager().AccountId(), there);
    EXPECT_TRUE(Manager().Session().HasToken());
}

TEST_F(Session, AReplyPassesTheSharedHooksBeforeTheBalanceAndThenItsCallback) {
    SignIn({.wallet = {.winnings = 40}});
    Settle();
    std::vector<std::string> heard;
    Manager().OnlineStatus().OnPlayersOnlineStatusUpdate.Add(
        this, [&](const std::vector<PlayerOnlineStatusDetail>&) { heard.emplace_back("online status"); });
    Manager().Balance().OnBalanceUpdate.Add(this, [&](const WalletBalanceInfo&) { heard.emplace_back("balance"); });

    // A single balance reply sets off all three. By the time the callback runs, the shared state
    // and the balance are up to date, so it may read them.
    Manager().Balance().GetBalanceInfo(
        [&](RequestStatus, const WalletBalanceServerInfo*) { heard.emplace_back("callback"); });
    Settle();

    EXPECT_THAT(heard, ElementsAre("online status", "balance", "callback"));
}

TEST_F(Session, TheClockFollowsTheServerAndNotTheDevice) {
    // Until a server has told the time, the clock shows the empty date and not the device's time.
    EXPECT_EQ(Manager().CurrentTime(), DateTime());
    server.Advance(86'400);
    SignIn();
    // Setting the device's clock back by 100 hours must leave the client's time alone.
    Loop::Current().ShiftWallClock(std::chrono::hours(-100));
    RunFor(60);
    // The server's time stands still while the client runs on, so after 60 seconds the client is
    // 60 ahead, with 5 seconds of leeway.
    EXPECT_NEAR(static_cast<double>(UnixSeconds(Manager().CurrentTime()) - server.Now()), 60, 5);
}

// The refresh overtakes the rest, which go out in the order they were asked for: saved data, quests, balance, profile,
// friends.
TEST_F(Session, AFinishedRegistrationRenewsTheSessionAndThenLoadsTheAccount) {
    SignIn();
    server.ClearReceived();
    Manager().Login().PlayerRegistrationSucessful();
    Settle();
    EXPECT_THAT(SentKinds(), ElementsAre(104, 181, 138, 115, 102, 204));
}

// A successful reply that tells the server's time sets the clock to it plus the trip back; any other reply does not.
TEST_F(Session, TheClockIsTheServersTimeWhenItAnsweredPlusTheTripBack) {
    SignIn();
    const ServerClock& clock = Manager().Clock();
    // Does by hand what a finished request goes through: the reply is read, the trip's duration
    // noted, and the clock's stage of the hooks raised. No frame runs in between, so the clock can
    // be compared exactly.
    const auto answer = [this](ClientRequest& request, std::string_view reply, double seconds) {
        request.Deserialize(reply);
        request.SetAPIPerformanceDetails({.mTimeTaken = seconds});
        Queue().BeforeCallback(ReplyStage::eServerClock).Raise(request);
    };
    ClientRequest refresh(Kind::eRefreshToken, {}, Reply<RefreshTokenServerInfo>());
    answer(refresh, R"({"message_data":{"status":200,"server_time":1600000000}})", 0.5);
    // 2020-09-13 12:26:40.5 UTC, held in local time.
    EXPECT_EQ(clock.CurrentTime(), LocalTime(1'600'000'000).AddSeconds(0.5));
    // Whole seconds leave the half second out; the remainder in ticks on the next line shows that
    // it was kept.
    EXPECT_EQ(UnixSeconds(clock.CurrentTime()), 1'600'000'000);
    EXPECT_EQ(ToTicks(clock.CurrentTime()) % kTicksPerSecond, kTicksPerSecond / 2);

    ClientRequest check(Kind::eSessionValidityCheck, {}, Reply<SessionValidityInfo>());
    // The time in this reply is 100,000,000 s later, but its status is 401, so the clock stays
    // where the refresh had put it.
    answer(check, R"({"message_data":{"status":401,"server_time":1700000000}})", 0.1);
    EXPECT_EQ(clock.CurrentTime(), LocalTime(1'600'000'000).AddSeconds(0.5));
}

// A limited kind goes again once its whole interval has passed on the server's clock.
TEST_F(Session, ALimitedKindWaitsItsWholeIntervalOnTheServersClock) {
    SignIn();
    IntervalLimits& limits = Manager().Intervals();
    const Kind kind = Kind::eKYCStatus;
    EXPECT_TRUE(limits.CanAllowThisIntervalAPICall(kind)) << "not limited";
    limits.SetIntervalTimeForAPI(kind, 600);
    EXPECT_TRUE(limits.CanAllowThisIntervalAPICall(kind)) << "never called";
    const std::int64_t now = ToTicks(Manager().CurrentTime());
    // Each pair says how many ticks ago the last call was and whether another may go. One tick
    // short of 600 s is still refused; exactly 600 s is allowed. The last two put the call at tick
    // 0 and at tick -1, and a time that early must count as long past.
    for (const auto& [ago, allowed] : {std::pair{std::int64_t{0}, false},
                                       {599 * kTicksPerSecond, false},
                                       {600 * kTicksPerSecond - 1, false},
                                       {600 * kTicksPerSecond, true},
                                       {601 * kTicksPerSecond, true},
                                       {now, true},
                                       {now + 1, true}}) {
        SCOPED_TRACE(ago);
        limits.UpdateCallTimeForAPI(kind, now - ago);
        EXPECT_EQ(limits.CanAllowThisIntervalAPICall(kind), allowed);
    }
}

// Every frame's time counts, the frame that steps the clock too: after 40 frames of 0.3 s it has run 12 s, give or take
// the last second that it has still to step by.
TEST_F(Session, TheClockLosesNoFrameWhenItSteps) {
    SignIn();
    ServerClock& clock = Manager().Clock();
    const DateTime start = clock.CurrentTime();
    // Three frames make 0.9 s, and the fourth takes the sum to 1.2 s. If the 0.2 s were lost at
    // each such step, 40 frames would give ten steps of 1 s, which is 10 s and outside the
    // tolerance.
    for (int frame = 0; frame < 40; ++frame) clock.UpdateTime(0.3f);
    EXPECT_NEAR((clock.CurrentTime() - start).TotalSeconds(), 12, 1);
}

TEST_F(Session, NoLogHoldsASecret) {
    // The request logs are written with this server type, so the client is restarted with it
    // before anything secret is sent.
    setup.mServerType = OrvistanServer::eTest;
    Restart();
    SignIn({.phone = "919876543210"});
    Manager().KYC().UpdateKYCDoc(nullptr, KYCDocument::ePanCard, "Goa", "Asha", "ABCDE1234F", {});
    // The reply repeats the document number where a status number belongs, so a message about the
    // unreadable field could give it away.
    server.Inject(Fault::Text(R"({"message_data": {"status": "ABCDE1234F"}})"), {.message = Kind::eKYCDocSubmission});
    Settle();

    // Makes sure that the log has entries. In an empty log the search for secrets would succeed
    // without proving anything.
    EXPECT_THAT(storage::Read("LogsAPI.txt").value(), testing::HasSubstr("101,eVerifyOTP,"));
    const std::string trail = storage::Read("Logs.txt").value() + storage::Read("LogsAPI.txt").value() +
                              storage::Read("LogsAPIQ.txt").value();
    // The phone number is searched without its leading 91, which finds it in either form. The key
    // "otp" stands for the body of the verification.
    for (const std::string& secret : {Manager().Session().GetToken(), setup.mAppSecret, std::string("ABCDE1234F"),
                                      std::string("9876543210"), std::string("\"otp\"")}) {
        EXPECT_THAT(trail, testing::Not(testing::HasSubstr(secret)));
        EXPECT_FALSE(Logged(secret)) << secret;
    }
}

// One line per request in each timing log, numbers in their plain form, and a cancelled request with nothing measured.
TEST_F(Session, TheTimingLogsHoldALinePerRequest) {
    setup.mServerType = OrvistanServer::eTest;
    Restart();
    SignIn();
    // Drops what the start and the sign-in have logged, so the expectations can describe the files
    // from their first byte.
    for (const char* log : {"Logs.txt", "LogsAPI.txt", "LogsAPIQ.txt"}) storage::Remove(log);
    Answer<WalletBalanceServerInfo> balance;
    Manager().Balance().GetBalanceInfo(balance);
    Settle();
    Manager().KYC().GetKYCStatus({});
    // The KYC status is still queued when the logout cancels it. It was never sent, so it has no
    // line in LogsAPI.txt, and in LogsAPIQ.txt it has zeros and an empty field where the others
    // have measurements.
    Manager().Session().Logout();
    Settle();

    const std::string rule(438, '=');
    EXPECT_THAT(storage::Read("Logs.txt").value(),
                testing::StartsWith("\n\nLOG API eGetPlayerBalanceData 115\n\n\nLOG Requested URL : " +
                                    setup.mServerAddress + "?\n\n\nLOG " + rule + "\n"));
    // The pattern has to match the whole file, so an additional line fails the test as surely as a
    // missing one.
    EXPECT_THAT(storage::Read("LogsAPI.txt").value(),
                testing::MatchesRegex("115,eGetPlayerBalanceData,[1-9][0-9]*,[0-9.e-]+,[^,\n]*\n\n"
                                      "105,eLogout,[1-9][0-9]*,[0-9.e-]+,[^,\n]*\n\n"));
    EXPECT_THAT(storage::Read("LogsAPIQ.txt").value(),
                testing::MatchesRegex("115,[1-9][0-9]*,[0-9.e-]+,[^,\n]*,[0-9.e-]+,[0-9]+\n\n"
                                      "146,0,0,,[0-9.e-]+,[0-9]+\n\n"
                                      "105,[1-9][0-9]*,[0-9.e-]+,[^,\n]*,[0-9.e-]+,[0-9]+\n\n"));
    // The host game's messages have no name of their own there.
    EXPECT_EQ(NameOf(AppServerMessageType::eGetwakeblitzConfigs), "152");
}

// Nothing goes out before the device layer is ready; then the refresh, and the start-up requests oldest first. The
// platform's own app never asks for a game's catalogue entry, and for the catalogue of all games only on a return.
TEST_F(Session, StartAndReturnAskInTheirOrder) {
    SignIn();
    const std::string game = setup.mProductId;
    // For each product, the messages of a start and then of a return. 127 is the game's own
    // catalogue entry and 128 the catalogue of all games. 140 belongs to the start for both
    // products and does not come back on a return.
    for (const auto& [product, start, back] :
         {std::tuple{game, std::vector{104, 181, 113, 127, 138, 115, 140, 102, 128, 204},
                     std::vector{104, 181, 113, 127, 138, 115, 102, 128, 204}},
          std::tuple{std::string("com.Velquin.rallapp"), std::vector{104, 181, 113, 138, 115, 140, 102, 204},
                     std::vector{104, 181, 113, 138, 115, 102, 128, 204}}}) {
        SCOPED_TRACE(product);
        setup.mProductId = product;
        RelaunchOnASlowDevice();
        EXPECT_EQ(SentKinds(), start);

        // The start's messages have been compared already; clearing them leaves the return's alone
        // in the record.
        server.ClearReceived();
        GoToBackground();
        ReturnToForeground();
        Settle();
        EXPECT_EQ(SentKinds(), back);
    }
}

// Only the first request and the verification say which device asks; the code travels as a number.
TEST_F(Session, SignInBodiesNameTheDeviceOnlyWhereTheyShould) {
    LoginClient& login = Manager().Login();
    const std::string number = "919876543210";
    const std::string plain = R"({"user_id":"919876543210","game_id":"$game","auto_otp":true)";
    // The names with a dollar sign are filled in by ExpectBodies, which is given the device id and
    // the secret below. The code "0412" becomes the number 412, so its leading zero does not
    // travel. State and birth date are passed to VerifyOTP but do not appear in the body expected.
    const std::vector<RequestCase> cases = {
        {[&] { login.RegisterOrLoginWithMobileNo("", number, {}); }, Kind::eRegistrationLogin,
         plain + R"(,"uid":"$uid","secure_id":"test-device"})"},
        {[&] { login.ResendOTP(number, "", {}); }, Kind::eResendOTP, plain + "}"},
        {[&] { login.GetDOBDetails(number, {}); }, Kind::eGetDOBDetails, plain + "}"},
        {[&] { login.VerifyOTP(std::stoi("0412"), number, "India", "Goa", "631152000", {}); }, Kind::eVerifyOTP,
         R"({"otp":412,"app_secret":"$secret","user_id":"919876543210","uid":"$uid","game_id":"$game",)"
         R"("country":"India","secure_id":"test-device"})"},
    };
    ExpectBodies(cases, "", {{"$uid", DeviceUID()}, {"$secret", setup.mAppSecret}});
}

// The refresh sends the verification's record with the code 0, which is written, and the app's identifier.
TEST_F(Session, TheSessionsOwnRequestsNameTheAccountAndTheGame) {
    const std::string me = SignIn();
    SessionClient& session = Manager().Session();
    // The logout comes last because it ends the session, and the two requests before it need the
    // account to be signed in.
    const std::vector<RequestCase> cases = {
        {[&] { session.RefreshSession([](RequestStatus, const RefreshTokenServerInfo*) {}); }, Kind::eRefreshToken,
         R"({"otp":0,"account_id":"$me","app_secret":"$secret","identifier":"$product"})"},
        {[&] { session.IsSessionValid([](RequestStatus, const SessionValidityInfo*) {}); }, Kind::eSessionValidityCheck,
         R"({"account_id":"$me","game_id":"$game"})"},
        {[&] { session.Logout([](RequestStatus, const ServerBasicData*) {}); }, Kind::eLogout,
         R"({"account_id":"$me","game_id":"$game"})"},
    };
    ExpectBodies(cases, me, {{"$secret", setup.mAppSecret}, {"$product", setup.mProductId}});
}

}  // namespace
}  // namespace wb::platform

/*
 * Plays deposits through the Paytm and Razorpay bridges, with the test as player, gateway and
 * server. Begin() orders and opens a checkout, which the fake plug-in host only records;
 * PayAtCheckout() pays on the server and builds the gateway's answer; Tell() hands that answer to
 * the app, which then has the server verify it. A payment not yet settled is stored on disk and
 * verified again on a resume or a launch. The tests hold the app to two rules: a payment is
 * credited once to the player who made it, and its caller gets no more than one result, even
 * through kills, lost replies, expired sessions and late answers.
 */
#include "engine/storage/Storage.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/core/storage/LocalFileStore.h"
#include "platform/client/features/wallet/CashInClient.h"
#include "platform/client/features/wallet/CashInHandlers.h"
#include "platform/device/payments/AndroidPaytmCashIn.h"
#include "platform/device/payments/AndroidRazorPayCashIn.h"
#include "tests/support/client/ClientTest.h"
#include "tests/support/files/ChildProcess.h"

namespace wb::platform {
namespace {

using enum CashInTransactionStatus;
using json::Value;
using sandbox::CheckoutOutcome;
using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kPreOrder = ServerMessageType::eCashInPreOrder;
constexpr auto kVerify = ServerMessageType::eCashInVerifytransaction;
// The number includes the country code 91, while the checkouts are expected to get only the last
// ten digits.
constexpr const char* kPhone = "919876543210";

// Sends the payment calls on to the Android bridges, so that their plug-in arguments and the
// reading of their callbacks are tested too.
struct BridgedDevice : test::TestDevice {
    void makePaytmCashInTransaction(const PayTmCashInParams& params,
                                    AndroidPaytmCashIn::Completion completion) override {
        AndroidPaytmCashIn::makePaytmCashInTransaction(params, std::move(completion));
    }
    void makeRazorPayInTransaction(const RazorPayCashInParams& params,
                                   AndroidRazorPayCashIn::Completion completion) override {
        AndroidRazorPayCashIn::makeRazorPayInTransaction(params, std::move(completion));
    }
};

/// Checkouts that stay open until the test ends them.
struct Plugins : native::Host {
    // Set to false, it makes the device look as if no payment plug-in were there, whichever class
    // is asked for.
    bool areInstalled = true;
    json::Array arguments;  // of the last checkout

    bool HasClass(std::string_view) const override { return areInstalled; }
    void OpenUrl(std::string_view) override {}
    std::optional<Value> Call(std::string_view, std::string_view, const json::Array& given) override {
        // A checkout gives no answer here. The arguments are only noted, and the test answers
        // later through Tell().
        arguments = given;
        return Value();
    }
};

/// Deposits through the real bridges, queue and server, with the test as the player at the checkout.
class CashIn : public test::ClientTest, public testing::WithParamInterface<PaymentPartner> {
protected:
    void SetUp() override {
        // The device must be in place before the base class sets the platform up with it.
        setup.mPlatformUtilities = &bridged;
        ClientTest::SetUp();
        player = SignIn({.phone = kPhone});
    }

    static bool IsPaytm() { return GetParam() == PaymentPartner::ePayTM; }

    void Begin(double rupees = 100, int pack = kNoExclusivePack) {
        // A player's payments are seconds apart, and two orders of the same second may share an id.
        server.Advance(1);
        // The client's clock is moved by the same second as the server's, so both agree that this
        // is a later order.
        Manager().Clock().SetDuringMaintenance(Manager().CurrentTime().AddSeconds(1));
        // Results and arguments are cleared first, so what the test sees afterwards was caused by
        // this payment or arrived after it began.
        results.clear();
        plugins.arguments.clear();
        // Results are collected and not overwritten, so a second result for one payment shows. A
        // late result of an earlier payment lands in the same list.
        const auto note = [this](const CashInResult& result) {
            results.push_back(result.CashInStatus());
            lastResult = result;
        };
        if (IsPaytm()) return PayTmCashInHandler().MakeCashInTransaction(rupees, pack, note);
        RazorPayCashInHandler().MakeCashInTransaction(rupees, pack, note);
    }

    // The arguments stay until the next Begin(), so this really tells whether a checkout has
    // opened since then, even if it has been answered.
    bool IsCheckoutOpen() const { return !plugins.arguments.empty(); }

    // Paytm is given the order id as its second argument and Razorpay as its fourth.
    std::string CheckoutOrderId() const { return plugins.arguments.at(IsPaytm() ? 1 : 3).AsString(); }

    /// Returns the answer that the plug-in owes the app.
    std::string PayAtCheckout(CheckoutOutcome outcome = CheckoutOutcome::Paid) {
        return PayAtCheckout(CheckoutOrderId(), outcome);
    }
    // The payment takes effect on the server at once, whether or not the answer is ever told to
    // the app. An explicit id lets a test pay an order whose checkout has been replaced.
    std::string PayAtCheckout(const std::string& orderId, CheckoutOutcome outcome) {
        return json::Write(Value::Object({{"status_code", 1}, {"response", server.Checkout(orderId, outcome)}}));
    }

    static void Tell(std::string answer) {
        if (IsPaytm()) return native::Send("AndroidPaytmCashIn", "OnPayTMCashInCallback", std::move(answer));
        native::Send("AndroidRazorPayCashIn", "OnRazorPayCallback", std::move(answer));
    }

    // The message is handled in the next frame. Only then is there a request for Settle() to wait
    // for.
    void TellAndSettle(std::string answer) {
        Tell(std::move(answer));
        Frame();
        Settle();
    }

    // Coming back to the foreground makes the app verify its stored payments again, and starts the
    // watchdog of a checkout that is still open.
    void Resume() {
        GoToBackground();
        ReturnToForeground();
        Settle();
    }

    // Faults left over are cleared before the launch, so that recovery meets a working server. The
    // first Settle() lets the launch finish before the pending payments are verified.
    void KillAndComeBack() {
        Kill();
        server.ClearFaults();
        Launch();
        Settle();
        Manager().CashIn().VerifyAllPendingRequests();
        Settle();
    }

    /// Plays a payment of 100 a frame at a time, until it has its result or the frames are used up.
    /// Returns whether the app has had the chance to know that the player paid.
    bool PlayPayment(int frames, bool retries) {
        Begin();
        bool hasPaid = false;
        for (int frame = 0; frame < frames && !(Queue().IsEmpty() && !results.empty()); ++frame) {
            Frame();
            if (retries && Queue().Count(RequestStatus::eFailed) > 0) Queue().RetryAllQueuedRequestsOnNoNetwork({});
            // In the last frame the player does not pay, because no frame would be left in which
            // the app could hear of it. With 5 frames, the last chance to pay is after the fourth.
            if (hasPaid || !IsCheckoutOpen() || frame + 1 == frames) continue;
            // The app is in the background while the player pays. It returns before it is told, so
            // the resume may start a verification of its own ahead of the answer.
            GoToBackground();
            const std::string answer = PayAtCheckout();
            ReturnToForeground();
            Tell(answer);
            hasPaid = true;
        }
        return hasPaid;
    }

    // Both lists are counted, so a payment stored under the wrong gateway shows as well.
    static std::size_t StoredCount() {
        const UserPreference& preference = Manager().CurrentUserPreference();
        return preference.PendingPayTMRequests().size() + preference.PendingRazorPayRequests().size();
    }

    // This is the server's ledger. It is compared apart from the balance that the client shows.
    double Deposited() const { return server.WalletOf(player).deposit; }

    BridgedDevice bridged;
    Plugins plugins;
    std::string player;
    std::vector<CashInTransactionStatus> results;
    CashInResult lastResult;
};

INSTANTIATE_TEST_SUITE_P(Gateways, CashIn, testing::Values(PaymentPartner::ePayTM, PaymentPartner::eRazorPay),
                         [](const auto& each) { return each.param == PaymentPartner::ePayTM ? "Paytm" : "Razorpay"; });

TEST_P(CashIn, APaymentReachesTheWalletWithItsPack) {
    // 250 rupees with pack 2: Paytm is given the text "250.00", and Razorpay the number 25000, in
    // paise.
    Begin(250, 2);
    Settle();
    const Value order = LastBody(kPreOrder)["data"];
    if (IsPaytm()) {
        const std::string id = order["ORDER_ID"].AsString();
        EXPECT_THAT(plugins.arguments,
                    ElementsAre(Value("WakeBlitzDevMerchant"), Value(id), Value(player), Value("9876543210"),
                                Value("player@example.com"), Value("250.00"), Value("APPPROD"), Value("Retail107"),
                                Value("https://paytm.example.com/theia/paytmCallback?ORDER_ID=" + id), testing::_,
                                Value(true)));
    } else {
        EXPECT_TRUE(order["payment_capture"].AsBool());
        EXPECT_EQ(order["amount"].AsInt(), 25000);
        EXPECT_EQ(order["currency"].AsString(), "INR");
        // Razorpay accepts a receipt of at most 40 characters.
        EXPECT_LE(order["receipt"].AsString().size(), 40u);
        EXPECT_THAT(plugins.arguments, ElementsAre(Value(25000), Value(""), Value("9876543210"), testing::_,
                                                   Value(player), Value("Wake Blitz"), Value("INR"), Value("")));
    }

    TellAndSettle(PayAtCheckout());
    EXPECT_THAT(results, ElementsAre(eTransactionSuccess));
    EXPECT_EQ(LastBody(kVerify)["offer_id"].AsInt(), 2);
    // The 250 paid come with another 35 from the pack, so the balance is 285.
    EXPECT_EQ(Manager().Balance().GetBalance(VirtualCurrency::eCash), 250 + 35);
    EXPECT_EQ(StoredCount(), 0u);
}

TEST_P(CashIn, OnlyAPaymentForAPackNamesItInItsOrderAndItsVerification) {
    for (const int pack : {kNoExclusivePack, 3}) {
        const bool isNamed = pack != kNoExclusivePack;
        Begin(100, pack);
        Settle();
        EXPECT_EQ(LastBody(kPreOrder).Contains("offer_id"), isNamed) << pack;
        TellAndSettle(PayAtCheckout());
        const Value verify = LastBody(kVerify);
        EXPECT_EQ(verify.Contains("offer_id"), isNamed) << pack;
        // A missing key reads as kNoExclusivePack, so the same comparison holds for a payment
        // without a pack.
        EXPECT_EQ(verify["offer_id"].AsInt(kNoExclusivePack), pack);
        // Only Paytm's own record carries the pack as well.
        const int packInData = verify["data"]["offer_id"].AsInt(kNoExclusivePack);
        EXPECT_EQ(packInData, IsPaytm() ? pack : kNoExclusivePack) << pack;
        EXPECT_EQ(verify["data"].Contains("offer_id"), IsPaytm() && isNamed) << pack;
        EXPECT_THAT(results, ElementsAre(eTransactionSuccess)) << pack;
    }
}

TEST_P(CashIn, PaytmIsToldTheAmountInRupeesWithTwoDecimals) {
    if (!IsPaytm()) GTEST_SKIP() << "the other gateway counts in paise";
    // 0.125 lies exactly between two amounts and must be rounded up to 0.13. Plain formatting with
    // two decimals may round such a tie to the even digit and give 0.12.
    for (const auto& [rupees, text] : {std::pair{250.0, "250.00"}, {99.5, "99.50"}, {0.125, "0.13"}}) {
        Begin(rupees);
        Settle();
        EXPECT_EQ(LastBody(kPreOrder)["data"]["TXN_AMOUNT"], text) << rupees;
    }
}

TEST_P(CashIn, KilledAtAnyFrameTheLedgerHoldsEveryPaymentOnce) {
    double paid = 0;
    int frames = 0;
    // Each round plays one frame more than the last and then kills the app, starting with no frame
    // at all. The loop ends after the round in which the payment had its result.
    for (bool wasOver = false; !wasOver; ++frames) {
        ASSERT_LT(frames, 100) << "the payment never ends";
        // Only payments that the app could have heard of are counted. The sum carries over the
        // rounds, so a payment credited twice, or late, would upset a later comparison too.
        if (PlayPayment(frames, /*retries*/ false)) paid += 100;
        wasOver = !results.empty();
        KillAndComeBack();
        ASSERT_EQ(Deposited(), paid) << "killed after frame " << frames;
        ASSERT_EQ(Manager().Balance().GetBalance(VirtualCurrency::eCash), paid);
    }
    // More than 200 means that at least three rounds got as far as paying, so kills after the
    // payment were really tried.
    EXPECT_GT(paid, 200);

    // Checkouts that were never paid are forgotten once the gateway has given up on them.
    server.Advance(3600);
    Resume();
    EXPECT_EQ(StoredCount(), 0u);
    EXPECT_EQ(Deposited(), paid);
}

/// Texts between the two processes of a kill test: a length, then the bytes. Empty once the other end is gone.
void SendText(int pipe, const std::string& text) {
    // The length travels in the machine's own byte order, which both ends share because they are
    // one program after a fork.
    const std::uint32_t size = text.size();
    // A failed or short write is not reported here. The reader notices the missing bytes and
    // returns an empty text.
    if (write(pipe, &size, sizeof size) == sizeof size) (void)!write(pipe, text.data(), size);
}

std::string ReceiveText(int pipe) {
    std::uint32_t size = 0;
    if (read(pipe, &size, sizeof size) != sizeof size) return {};
    std::string text(size, '\0');
    std::size_t done = 0;
    // A pipe may deliver a text in pieces, so reading goes on until the announced size is reached.
    // A result of 0 or less means that the writer is gone or reading failed, and the incomplete
    // text is then dropped.
    for (ssize_t got = 1; done < size && got > 0; done += got) got = read(pipe, text.data() + done, size - done);
    return done == size ? text : std::string();
}

TEST_P(CashIn, KilledBySignalAtAnyStepOfItsBookkeepingAPaymentIsCreditedOnce) {
    // The killed process is the app; this one stays the server and the gateway, and pays when the app asks it to.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string gateway = IsPaytm() ? "Paytm" : "Razorpay";
    // This looks for the order in the file that the killed app left behind. A file that is missing
    // or cannot be decrypted counts as not holding it.
    const auto pendingOnDisk = [](const std::string& orderId) {
        const auto bytes = storage::Read("pz/pndpay.vq");
        const auto text = bytes ? Manager().Files().ClientSecurity().Decrypt(*bytes) : std::nullopt;
        return text && text->find(orderId) != std::string::npos;
    };
    std::vector<CheckoutOutcome> outcomes{CheckoutOutcome::Paid};
    if (test::KillTestInFull()) outcomes.push_back(CheckoutOutcome::Pending);

    double credited = 0;
    for (const CheckoutOutcome outcome : outcomes) {
        int steps = 1;
        // Each round lets the app get one storage step further before it is killed. The first
        // round that ends by itself had no such step left, and closes the loop.
        for (bool killed = true; killed; ++steps) {
            SCOPED_TRACE(
                fmt::format("{}, killed at step {}", outcome == CheckoutOutcome::Paid ? "paid" : "pending", steps));
            int toServer[2];
            int toApp[2];
            ASSERT_TRUE(pipe(toServer) == 0 && pipe(toApp) == 0);
            // Counted before the fork, so that a verification sent by this round's app can be told
            // from those of earlier rounds.
            const std::size_t verifiesBefore = server.Received(kVerify).size();
            server.Advance(1);  // a restart takes longer than a second, and orders of one second may share an id
            // From here the two processes share files and pipes but not memory. What the app does
            // to the fixture's members is invisible to the parent.
            const pid_t app = fork();
            if (app == 0) {
                // The injected kill exists only in the child, so the parent's own storage calls
                // are not touched.
                const storage::InjectedFailure kill(steps, storage::InjectedFailure::Kill{});
                Begin();
                for (int frame = 0; frame < 100 && !IsCheckoutOpen(); ++frame) Frame();
                if (!IsCheckoutOpen()) _exit(1);
                SendText(toServer[1], CheckoutOrderId());
                // The app stands still here until the parent has paid and answered.
                Tell(ReceiveText(toApp[0]));
                Frame();
                // Sent after the frame that handled the answer. From here on the payment must be
                // stored or known to the server.
                SendText(toServer[1], "heard");
                for (int frame = 0; frame < 200 && !(Queue().IsEmpty() && !results.empty()); ++frame) Frame();
                GoToBackground();  // the save of the platform's files
                Frame();
                // _exit ends the child without destructors and keeps it from running on into the
                // other tests. Code 0 stands for exactly one result, 1 for no checkout and 2 for
                // any other number of results.
                _exit(results.size() == 1 ? 0 : 2);
            }
            // The parent must close its copies of the app's ends. A pipe ends only when its last
            // writer is gone, so with toServer[1] still open here, ReceiveText would wait forever
            // for an app that was killed.
            close(toServer[1]);
            close(toApp[0]);
            // Empty if the app was killed before its checkout opened. Nothing is paid in that
            // case.
            const std::string orderId = ReceiveText(toServer[0]);
            if (!orderId.empty()) SendText(toApp[1], PayAtCheckout(orderId, outcome));
            const bool heard = ReceiveText(toServer[0]) == "heard";
            close(toServer[0]);
            close(toApp[1]);
            int status = 0;
            waitpid(app, &status, 0);
            killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            // The app must either have been killed as planned or have finished with one result.
            // Any other ending is a failure of its own.
            ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;

            // Paytm keeps the order before its checkout opens; Razorpay's order is known only from the checkout's
            // answer, and must be kept once a frame has handled it. Then the server may have heard of it as well.
            const bool paid = !orderId.empty();
            EXPECT_TRUE(!heard || pendingOnDisk(orderId) || server.Received(kVerify).size() > verifiesBefore);
            // A Razorpay payment whose answer the app never handled may be unknown to both app and
            // server, so it is not expected in the ledger. A Paytm order is known beforehand and
            // is always owed once paid.
            const bool owed = paid && (IsPaytm() || heard || pendingOnDisk(orderId) ||
                                       server.Received(kVerify).size() > verifiesBefore);
            // The parent's own copy of the app is restarted as well, and takes up the files as the
            // child left them.
            KillAndComeBack();
            if (outcome == CheckoutOutcome::Pending) {
                // A pending payment clears within these 60 seconds, and the resume has it verified
                // again.
                server.Advance(60);
                Resume();
            }
            if (owed) credited += 100;
            ASSERT_EQ(Deposited(), credited);
            ASSERT_EQ(Manager().Balance().GetBalance(VirtualCurrency::eCash), credited);
        }
        // The loop adds one more after the round that was not killed. If that was round 7, steps
        // is now 8, and 6 steps were killed.
        RecordProperty(fmt::format("{} {} steps", gateway, outcome == CheckoutOutcome::Paid ? "paid" : "pending"),
                       steps - 2);
        // At least three steps must have been killed, or the bookkeeping was hardly tested.
        EXPECT_GT(steps, 4);
    }
    server.Advance(3600);
    Resume();
    EXPECT_EQ(StoredCount(), 0u);
    EXPECT_EQ(Deposited(), credited);
}

TEST_P(CashIn, WithAnyReplyLostTheLedgerHoldsEveryPaymentOnce) {
    // The faults range from a request that is dropped, through one that is carried out but never
    // answered, to replies that cannot be read, carry an error or parse but say nothing.
    const Fault faults[] = {Fault::Drop(),    Fault::DropAfterEffect(), Fault::Garbage(),
                            Fault::Http(500), Fault::Status(500),       Fault::Text("{}")};
    double paid = 0;
    for (const auto kind : {kPreOrder, kVerify}) {
        for (const Fault& fault : faults) {
            for (const bool retries : {false, true}) {
                // The pointer difference gives the fault's place in the list, since a fault has no
                // name to print.
                SCOPED_TRACE(fmt::format("{}, fault {}, retries: {}", NameOf(kind), &fault - faults, retries));
                // Paytm is verified twice: by the return to the foreground, and by the payment itself.
                server.Inject(fault, {.message = kind, .times = kind == kVerify && IsPaytm() ? 2 : 1});
                const bool hasPaid = PlayPayment(200, retries);
                if (hasPaid) paid += 100;
                // Without retries the app may still be waiting for the lost reply, so having no
                // result yet is allowed.
                EXPECT_LE(results.size(), 1u);
                if (retries) {
                    ASSERT_EQ(results.size(), 1u);
                    // With retries there must be an answer. It is failure exactly when the player
                    // never paid, and success only if the money is already in the ledger. A paid
                    // order may also be reported as pending.
                    EXPECT_EQ(results[0] == eTransactionFailed, !hasPaid);
                    EXPECT_TRUE(results[0] != eTransactionSuccess || Deposited() == paid);
                }
                KillAndComeBack();
                ASSERT_EQ(Deposited(), paid);
                // After the restart nothing may be left to verify, neither the credited payments
                // nor an order that was never paid.
                ASSERT_EQ(StoredCount(), 0u);
            }
        }
    }
}

TEST_P(CashIn, ARefusedOrderOpensNoCheckout) {
    const auto expectFailure = [&](double rupees) {
        Begin(rupees);
        Settle();
        EXPECT_THAT(results, ElementsAre(eTransactionFailed));
        EXPECT_FALSE(IsCheckoutOpen());
        EXPECT_EQ(StoredCount(), 0u);
    };
    // Three ways to get no order: an amount of 1 rupee, a good status without any order data, and
    // a banned player. Each must give one failure and store nothing.
    expectFailure(1);
    server.Inject(Fault::Status(200), {.message = kPreOrder});
    expectFailure(100);
    server.Ban(player, static_cast<int>(BanType::ePermanentGameBan));
    Resume();
    expectFailure(100);
}

TEST_P(CashIn, APendingPaymentIsKeptUntilItClears) {
    Begin();
    Settle();
    TellAndSettle(PayAtCheckout(CheckoutOutcome::Pending));
    // No time has passed on the server, so verifying again changes nothing, and the payment has to
    // stay stored.
    Resume();
    EXPECT_EQ(StoredCount(), 1u);
    EXPECT_EQ(Deposited(), 0);

    server.Advance(60);
    Resume();
    // The caller was told "pending" once. The later credit reaches the balance without a second
    // result.
    EXPECT_THAT(results, ElementsAre(eTransactionPending));
    EXPECT_EQ(Manager().Balance().GetBalance(VirtualCurrency::eCash), 100);
    EXPECT_EQ(StoredCount(), 0u);
}

TEST_P(CashIn, APaymentStillToBeConfirmedOutlivesTheLossOfThePreferences) {
    // The cipher is fetched anew at each use, because the restart in each round replaces the
    // manager's objects.
    const auto cipher = []() -> const ISecurity& { return Manager().Files().ClientSecurity(); };
    // A missing or unreadable file reads as an empty object, so the checks below need no case of
    // their own for it.
    const auto stored = [&](const char* name) {
        const auto bytes = storage::Read(name);
        const auto text = bytes ? cipher().Decrypt(*bytes) : std::nullopt;
        return text ? json::Parse(*text) : Value::Object();
    };
    // The text is written without encryption, so the app cannot decrypt it and must do without its
    // preferences.
    const std::function<void()> damagePreferences = [] { storage::Write("pz/usrpref.vq", "damaged"); };
    // As older builds kept them.
    const std::function<void()> movePaymentsToPreferences = [&] {
        // The pending lists are merged into the preferences, whose other keys stay, and their own
        // file is removed. The launch then has to find them there.
        Value preferences = stored("pz/usrpref.vq");
        const Value payments = stored("pz/pndpay.vq");
        for (const auto& [key, value] : payments.Members()) preferences.Set(key, value);
        storage::Write("pz/usrpref.vq", cipher().Encrypt(json::Write(preferences)).value());
        storage::Remove("pz/pndpay.vq");
    };
    double paid = 0;
    for (const auto& change : {damagePreferences, movePaymentsToPreferences}) {
        Begin();
        Settle();
        TellAndSettle(PayAtCheckout(CheckoutOutcome::Pending));
        paid += 100;
        ASSERT_EQ(StoredCount(), 1u);
        // Only the gateway's own list is made.
        const Value payments = stored("pz/pndpay.vq");
        EXPECT_EQ(payments.Members().size(), 1u);
        EXPECT_TRUE(payments.Contains(IsPaytm() ? "pending_paytm_requests" : "pending_razorpay_requests"));
        // The files are changed while the app still runs. It is then killed and must start from
        // what is on disk.
        change();
        server.Advance(60);
        KillAndComeBack();
        EXPECT_EQ(Deposited(), paid);
        EXPECT_EQ(StoredCount(), 0u);
        // Once settled, the payments must be gone from the preferences too, or the next launch
        // would take them up again.
        EXPECT_FALSE(
            stored("pz/usrpref.vq").Contains(IsPaytm() ? "pending_paytm_requests" : "pending_razorpay_requests"));
    }
    // The unreadable preferences of the first round were set aside under another name and not
    // simply overwritten.
    EXPECT_TRUE(storage::Exists("pz/usrpref.vq.damaged"));
}

TEST_P(CashIn, AnExpiredSessionOnlyDelaysTheResult) {
    // The caller must hear nothing while the session is expired. The waiting request goes through
    // only after the refresh.
    const auto signInAgain = [&] {
        Settle();
        EXPECT_THAT(results, IsEmpty());
        Manager().Session().RefreshSession();
        Settle();
    };
    server.ExpireTokens();
    Begin();
    signInAgain();
    // The tokens expire a second time between order and verification, so both requests are tried
    // with an expired session.
    server.ExpireTokens();
    TellAndSettle(PayAtCheckout());
    signInAgain();
    EXPECT_THAT(results, ElementsAre(eTransactionSuccess));
    EXPECT_EQ(Deposited(), 100);
}

TEST_P(CashIn, APaymentWaitsForThePlayerWhoMadeIt) {
    Begin();
    Settle();
    Manager().Session().Logout();
    Settle();
    SignIn();
    // The answer arrives while another player is signed in. The caller is told "pending", and no
    // verification is sent under the wrong account.
    TellAndSettle(PayAtCheckout());
    Resume();
    EXPECT_THAT(results, ElementsAre(eTransactionPending));
    EXPECT_THAT(server.Received(kVerify), IsEmpty());

    Manager().Session().Logout();
    Settle();
    // The same phone number leads back to the first account, and the resume then verifies the
    // payment that was stored for it.
    SignIn({.phone = kPhone});
    Resume();
    EXPECT_EQ(Deposited(), 100);
}

TEST_P(CashIn, ACheckoutThatEndsBadlyGivesOneResult) {
    // An answer that rules out a payment gives failure. One that claims success without its
    // details, or that cannot be read, leaves open whether money was taken, and so gives
    // "pending".
    const std::pair<std::string, CashInTransactionStatus> cases[] = {
        {R"({"status_code": 2, "error": "offline"})", eTransactionFailed},
        {IsPaytm() ? R"({"status_code": "BACK_PRESSED_CANCEL"})" : R"({"status_code": "TLS_ERROR"})",
         eTransactionFailed},
        {R"({"status_code": 1})", eTransactionPending},
        {"not JSON", eTransactionPending},
    };
    for (const auto& [answer, result] : cases) {
        Begin();
        Settle();
        TellAndSettle(answer);
        // The same answer comes twice on purpose: the second must not produce another result.
        TellAndSettle(answer);
        EXPECT_THAT(results, ElementsAre(result)) << answer;
    }

    // Without a plug-in the caller must still get its failure, instead of waiting for a checkout
    // that cannot open.
    plugins.areInstalled = false;
    Begin();
    Settle();
    EXPECT_THAT(results, ElementsAre(eTransactionFailed));
    EXPECT_EQ(Deposited(), 0);
}

TEST_P(CashIn, ASuccessAfterTheWatchdogIsStillCreditedToItsOwnOrder) {
    Begin(50);
    Settle();
    // The player is back in the app, but the checkout has said nothing, so the watchdog starts. It
    // must stay silent at 2 seconds and has given up by 3.5.
    Resume();
    RunFor(2);
    EXPECT_THAT(results, IsEmpty());
    RunFor(1.5);
    EXPECT_THAT(results, ElementsAre(eTransactionPending));
    // The first order must be paid before the next Begin(), which clears the arguments that hold
    // its id.
    const std::string lateAnswer = PayAtCheckout();

    Begin(70);
    Settle();
    // The second checkout is open when the first one's answer arrives. The 50 go to the first
    // order, and the caller of the second must hear nothing of it.
    TellAndSettle(lateAnswer);
    EXPECT_EQ(Deposited(), 50);
    EXPECT_THAT(results, IsEmpty());

    TellAndSettle(PayAtCheckout());
    EXPECT_THAT(results, ElementsAre(eTransactionSuccess));
    EXPECT_EQ(Deposited(), 120);
}

TEST_P(CashIn, ACheckoutReplacedByAnotherIsAnsweredAndItsLateSuccessCredited) {
    Begin(50);
    Settle();
    // The second checkout overwrites the recorded arguments, so the id is saved for the late
    // payment.
    const std::string firstOrder = CheckoutOrderId();
    Begin(70);
    Settle();
    EXPECT_THAT(results, ElementsAre(eTransactionPending));  // its caller is not left waiting

    results.clear();
    TellAndSettle(PayAtCheckout());
    EXPECT_THAT(results, ElementsAre(eTransactionSuccess));
    // The second order's 70 are already in the ledger. The first order's 50 must still be added,
    // for 120 in all.
    TellAndSettle(PayAtCheckout(firstOrder, CheckoutOutcome::Paid));
    EXPECT_EQ(Deposited(), 120);
}

TEST_P(CashIn, TheWatchdogLeavesALaterCheckoutAlone) {
    Begin();
    Settle();
    // This starts a watchdog for the first checkout, which is then answered in time.
    Resume();
    TellAndSettle(PayAtCheckout());

    Begin();
    // Five seconds are well beyond the watchdog's limit. The second checkout saw no resume, so a
    // result here could only come from the first one's watchdog.
    RunFor(5);
    EXPECT_THAT(results, IsEmpty());
    TellAndSettle(PayAtCheckout());
    EXPECT_THAT(results, ElementsAre(eTransactionSuccess));
}

TEST_P(CashIn, OnlyTheServersFinalWordSettlesAPayment) {
    // Builds a verification reply with two separate words in it: the server's own status, and the
    // gateway's verdict nested in data.result.
    const auto verdict = [](int status, const char* gatewayStatus) {
        const Value result = Value::Object(
            {{"result", Value::Object({{"STATUS", gatewayStatus}, {"RESPCODE", "400"}, {"TXNID", "T77"}})}});
        return Fault::Reply(Value::Object({{"status", status}, {"data", result}}));
    };
    struct Case {
        Fault reply;
        // The gateways differ in what counts. With Paytm both the server's status and the relayed
        // STATUS decide, so a 500 outweighs TXN_SUCCESS. With Razorpay a 200 from the server is
        // enough, whatever STATUS says.
        CashInTransactionStatus paytm;
        CashInTransactionStatus razorpay;
    };
    const Case cases[] = {
        {verdict(500, "TXN_SUCCESS"), eTransactionPending, eTransactionPending},
        {verdict(200, "TXN_FAILURE"), eTransactionFailed, eTransactionSuccess},
        {verdict(200, "PENDING"), eTransactionPending, eTransactionSuccess},
        {verdict(200, "UNHEARD_OF"), eTransactionPending, eTransactionSuccess},
        {Fault::Status(200), eTransactionPending, eTransactionSuccess},
    };
    // Pending payments stay stored and add up over the cases. For Paytm the count runs 1, 1, 2, 3,
    // 4, and for Razorpay it stays at 1. There is no Resume() in the loop, as it would verify the
    // stored ones again.
    std::size_t unsettled = 0;
    for (const Case& each : cases) {
        server.Inject(each.reply, {.message = kVerify});
        Begin();
        Settle();
        TellAndSettle(PayAtCheckout());
        const CashInTransactionStatus expected = IsPaytm() ? each.paytm : each.razorpay;
        if (expected == eTransactionPending) ++unsettled;
        EXPECT_THAT(results, ElementsAre(expected)) << &each - cases;
        EXPECT_EQ(StoredCount(), unsettled) << &each - cases;
        if (!IsPaytm()) continue;
        // The gateway's code and transaction id come along whenever the server relays its word.
        const bool isRelayed = &each != &cases[std::size(cases) - 1];
        EXPECT_EQ(lastResult.ResponseCode(), isRelayed ? "400" : "") << &each - cases;
        EXPECT_EQ(lastResult.TransactionId(), isRelayed ? "T77" : "") << &each - cases;
    }
}

}  // namespace
}  // namespace wb::platform

#include <cstdlib>
#include <filesystem>

#include <fmt/ranges.h>

#include "engine/text/Text.h"
#include "tests/journeys/Journey.h"

namespace wb::sandbox {

void PrintTo(const Wallet& wallet, std::ostream* out) {
    *out << fmt::format("bonus {}, deposit {}, winnings {}, tokens {}, tickets {}", wallet.bonus, wallet.deposit,
                        wallet.winnings, wallet.tokens, wallet.tickets);
}

}  // namespace wb::sandbox

namespace wb::test {
namespace {

using enum platform::UserinterfaceType;
using sandbox::Fault;
using Message = platform::ServerMessageType;

/// What can go wrong with one request.
struct FaultKind {
    const char* name;
    Fault fault;
};

const FaultKind kKinds[] = {
    {"Status", Fault::Status(500)},                           // the server does nothing and says so in its answer
    {"Http", Fault::Http(500)},                               // it does nothing and answers with an HTTP error
    {"Delay", Fault::Delay(std::chrono::milliseconds(300))},  // it does it, and answers late
    {"Drop", Fault::Drop()},                                  // the connection breaks before it does it
    {"DropAfterEffect", Fault::DropAfterEffect()},            // or after
    {"Garbage", Fault::Garbage()},                            // it does it, and the answer cannot be read
};

/// The requests of the flow are shared out among this many tests of each kind, which run side by side.
constexpr int kSlices = 4;
/// Without WAKEBLITZ_SWEEP=full, each test tries only every such share of its requests.
constexpr int kSampledShare = 6;

constexpr int kTries = 4;  // of one step, before the screen counts as stuck
constexpr double kCashIn = 50;
constexpr double kFee = 20;
constexpr double kBonusTowardsTheFee = 5;
constexpr double kPrize = 45;

/// How a run of the flow ended.
struct Outcome {
    sandbox::Wallet wallet;
    std::vector<int> requests;  // the messages that the server received, in order
    std::string shownCash;      // on the platform's bar at the end
    std::string stuck;          // where the player could not go on; empty when the flow was done
};

/// A new player signs in, adds cash, enters a cash tournament, races and is paid, while the server fails one of
/// those requests in one way. Whatever failed, a player who retries where the app offers it ends with the balances of
/// a run where nothing failed: no payment lost or counted twice, and no screen that cannot be left.
class FaultSweep : public Journey, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        // Each run starts afresh, and launches when its fault is set.
    }

    const FaultKind& Kind() const { return kKinds[std::get<0>(GetParam())]; }
    int Slice() const { return std::get<1>(GetParam()); }

    /// With `fault`, the request of that number (from 1) is spoiled.
    Outcome Run(std::optional<Fault> fault = std::nullopt, int request = 0) {
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(DataPath())) std::filesystem::remove_all(entry);
        server.ClearFaults();
        server.ClearReceived();
        const std::string cup = server.AddTournament(json::Parse(fmt::format(
            R"({{"name": "Sweep Cup", "residents": 2, "entry_type": 4, "entry": {}, "bonus_cash": {},
                "reward": [{{"min": 1, "max": 3, "type": 4, "count": {}}}]}})",
            kFee, kBonusTowardsTheFee, kPrize)));
        const std::string phone = fmt::format("98{:08}", ++mRuns);
        if (fault) server.Inject(*fault, {.skip = request - 1});
        Launch();

        Outcome outcome;
        try {
            outcome.stuck = Play(phone, cup);
        } catch (const std::exception& error) {  // such as a tap on a button that something covers
            outcome.stuck = Where(error.what());
        }
        outcome.wallet = server.WalletOf(server.AccountOf("91" + phone));
        if (outcome.stuck.empty() && IsShown("MirvoSdkHud/cash/count"))
            outcome.shownCash = TextOf("MirvoSdkHud/cash/count");
        for (const sandbox::ReceivedRequest& each : server.Received()) outcome.requests.push_back(each.messageType);
        mTrail.clear();
        return outcome;
    }

private:
    /// Empty when the player got through.
    std::string Play(const std::string& phone, const std::string& cup) {
        if (!AwaitScene("UI")) return "the game's menu";
        RunFor(1.5);
        if (!Step(
                "the platform", [&] { return TryTap("KSHomeDialog/contest"); }, [] { return Top() != eNone; }))
            return Where("opening the platform");
        if (!SignIn(phone)) return Where("signing in");
        if (!CashIn()) return Where("adding cash");
        if (!Enter(cup)) return Where("entering the tournament");
        if (!TryRaceUntilTheCrash()) return Where("racing");
        Recover();
        if (!TryDismissPopUpsOver(eTournamentResultUI)) return Where("the result");
        if (!LeaveAndCollect()) return Where("collecting the prize");
        return {};
    }

    bool SignIn(const std::string& phone) {
        const auto hasCode = [&] { return IsShown("RegistrationLoginScreen/code") || platform::Host().IsLoggedIn(); };
        const bool asked = Step(
            "number",
            [&] {
                if (!IsShown("RegistrationLoginScreen/number")) return false;
                Type("RegistrationLoginScreen/number", phone);
                if (!Find<ui::Toggle>("RegistrationLoginScreen/terms").IsOn()) Tap("RegistrationLoginScreen/terms");
                Tap("RegistrationLoginScreen/submit");
                TryTap("agreement/agree");
                return true;
            },
            hasCode);
        if (!asked) return false;
        const bool verified = Step(
            "code",
            [&] {
                if (platform::Host().IsLoggedIn()) return true;
                if (!IsShown("RegistrationLoginScreen/code")) return false;
                Type("RegistrationLoginScreen/code", std::to_string(server.LastCode("91" + phone)));
                return TryTap("RegistrationLoginScreen/verify");
            },
            [] { return platform::Host().IsLoggedIn(); });
        if (!verified) return false;
        return Step(
            "welcome", [&] { return TryTap("RegistrationLoginScreen/proceed"); },
            [&] { return TryDismissPopUpsOver(eMainMenu); });
    }

    /// Pays once at the checkout; what the gateway took must then be credited, however the screen learnt of it.
    bool CashIn() {
        bool hasPaid = false;
        const bool done = Step(
            "cash",
            [&] {
                if (!TryDismissPopUpsOver(eMainMenu)) return false;
                Tap("nav/wallet");
                Rest();
                if (!TryTap("MainMenuWallet/addCash")) return false;
                Rest();
                if (Shows("Allow")) TapText("Allow");
                Recover();
                if (!TryTap("AddCashUI/paytm")) return false;
                Rest();
                Recover();
                if (!TryTap("CheckoutPage/pay")) return false;
                hasPaid = true;
                Rest();
                return true;
            },
            [&] { return hasPaid; });
        if (!done) return false;
        Recover();
        // The status screen, or whatever covers it, leads back home; the main menu verifies what is pending.
        return Step(
            "home", [&] { return TryTap("PaymentStatusUI/home") || (Back(), true); },
            [&] { return Top() == eMainMenu || TryDismissPopUpsOver(eMainMenu); });
    }

    bool Enter(const std::string& cup) {
        return Step(
            "entry",
            [&] {
                if (!TryDismissPopUpsOver(eMainMenu)) return false;
                Tap("nav/home");
                Rest();
                // A list that did not come says that nothing is open, until the platform is opened again.
                if (!TryTapRowOf(cup) && !(Reopen() && TryTapRowOf(cup))) return false;
                Rest();
                Recover();
                if (!TryTap("TournamentDetailsUI/register")) return false;
                Rest();
                Recover();
                if (!TryTap("EntryPanel/pay")) return false;
                Settle();
                return true;
            },
            [] { return !platform::Host().IsSDKUIVisible(); });
    }

    /// Back in the game until the tournament has ended, then once more in the platform, where the prize shows.
    bool LeaveAndCollect() {
        const bool left = Step(
            "leave",
            [&] {
                if (!TryTap("TournamentResultUI/close")) Back();
                Rest();
                if (TryDismissPopUpsOver(eMainMenu)) Back();
                return true;
            },
            [] { return !platform::Host().IsSDKUIVisible(); });
        if (!left || !AwaitScene("UI")) return false;
        RunFor(1.5);
        GoToBackground();
        server.Advance(3600);
        ReturnToForeground();
        return Step(
            "collect", [&] { return TryTap("KSHomeDialog/contest"); }, [&] { return TryDismissPopUpsOver(eMainMenu); });
    }

    /// Leaves the platform for the game's menu and comes back.
    bool Reopen() {
        for (int left = 8; left > 0 && platform::Host().IsSDKUIVisible(); --left) {
            Back();
            Rest();
        }
        if (!AwaitScene("UI")) return false;
        RunFor(1.5);
        if (!TryTap("KSHomeDialog/contest")) return false;
        Rest();
        Recover();
        return TryDismissPopUpsOver(eMainMenu);
    }

    /// Acts until it is done, as a player who tries again: each try is followed by the answers to whatever dialogs
    /// the failures bring.
    bool Step(const char* name, const std::function<bool()>& act, const std::function<bool()>& isDone) {
        mTrail.emplace_back(name);
        for (int tries = 0; tries < kTries; ++tries) {
            Recover();
            if (tries > 0 && isDone()) return true;
            act();
            Rest();
            Recover();
            if (isDone()) return true;
        }
        return false;
    }

    /// Retries where the app offers it.
    void Recover() {
        for (int answers = 0; answers < kTries; ++answers) {
            const char* retry = Top() == eNoNetworkDialog        ? "NoNetworkSDKUI/retry"
                                : Top() == eSessionExpiredDialog ? "SessionExpiredSDKUI/refresh"
                                : Top() == eServerMaintenance    ? "ServerUnderMaintanceUI/retry"
                                                                 : nullptr;
            if (!retry || !TryTap(retry)) return;
            Rest();
        }
    }

    bool TryTap(std::string_view path) {
        if (!CanTap(path)) return false;
        Tap(path);
        return true;
    }

    std::string Where(const char* what) {
        return fmt::format("{} ({}), on screen {}:\n{}", what, fmt::join(mTrail, " > "), platform::Name(Top()),
                           VisibleText());
    }

    int mRuns = 0;
    std::vector<std::string> mTrail;
};

/// WAKEBLITZ_SWEEP=full tries every request, and WAKEBLITZ_SWEEP=N only the Nth.
std::vector<int> RequestsToSpoil(int slice, std::size_t count) {
    const std::string_view sweep = std::getenv("WAKEBLITZ_SWEEP") ? std::getenv("WAKEBLITZ_SWEEP") : "";
    const bool isFull = sweep == "full";
    if (const auto only = text::ParseInt(sweep)) {
        return (*only - 1) % kSlices == slice ? std::vector{*only} : std::vector<int>{};
    }
    std::vector<int> requests;
    for (int request = slice + 1; request <= static_cast<int>(count); request += kSlices) {
        if (isFull || (request - slice - 1) / kSlices % kSampledShare == slice % kSampledShare)
            requests.push_back(request);
    }
    return requests;
}

TEST_P(FaultSweep, EndsWithTheBalancesOfACleanRun) {
    const Outcome clean = Run();
    ASSERT_EQ(clean.stuck, "");
    ASSERT_EQ(clean.wallet.deposit, kCashIn - (kFee - kBonusTowardsTheFee));
    ASSERT_EQ(clean.wallet.winnings, kPrize);
    ASSERT_NE(clean.shownCash, "");

    const std::vector<int> requests = RequestsToSpoil(Slice(), clean.requests.size());
    for (const int request : requests) {
        const Outcome spoiled = Run(Kind().fault, request);
        const std::string which = fmt::format("{} at request {} of {} (message {})", Kind().name, request,
                                              clean.requests.size(), clean.requests[request - 1]);
        // A refusal is the server's last word. The result screen shows an empty row for a score that the server
        // would not take, and does not send it again, so the race wins nothing; a refused refresh leaves the bar at
        // the balance that was known before.
        const bool isRefusal = Kind().fault.replyData.has_value();
        sandbox::Wallet expected = clean.wallet;
        if (isRefusal && clean.requests[request - 1] == static_cast<int>(Message::eSetLeaderboardNew))
            expected.winnings -= kPrize;
        EXPECT_EQ(spoiled.stuck, "") << which;
        EXPECT_EQ(spoiled.wallet, expected) << which << "\n" << spoiled.stuck;
        if (!isRefusal && spoiled.stuck.empty()) {
            EXPECT_EQ(spoiled.shownCash, clean.shownCash) << which;
        }
    }
    log::Info("Sweep of {} {}: {} runs of a flow of {} requests", Kind().name, Slice(), requests.size(),
              clean.requests.size());
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultSweep,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kKinds))),
                                          testing::Range(0, kSlices)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return fmt::format("{}{}", kKinds[std::get<0>(info.param)].name, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace wb::test

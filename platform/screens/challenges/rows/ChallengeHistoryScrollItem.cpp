/*
 * Fills one row of the challenge history from a record of the challenge and its players.
 * Initialize clears what an earlier record may have left, finds the player and the opponent by
 * account id, and passes both on to the date line and the outcome. ShowOutcome sorts the challenge
 * by its state, and ShowDecision compares the players once it has been decided. The game's name
 * and icon come separately through GameDetailUpdate, since they may not be known when the row is
 * filled.
 */
#include "platform/screens/challenges/rows/ChallengeHistoryScrollItem.h"

#include <algorithm>

#include "engine/text/Text.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/screens/challenges/rows/ChallengeTexts.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {
namespace {

// Colours are RRGGBB in hex. The light tones fill a card and the full ones colour its border and
// name, while the status text of a lost challenge has a red of its own.
constexpr std::string_view cLightGreen = "CFEFCA";
constexpr std::string_view cGreen = "43A800";
constexpr std::string_view cLightRed = "F5D6DA";
constexpr std::string_view cRed = "FF2700";
constexpr std::string_view cOrange = "EFB023";
constexpr std::string_view cGrey = "9D9E9D";
constexpr std::string_view cPurple = "7A15EA";
constexpr std::string_view kPureRed = "FF0000";

void MarkResult(ChallengerDetails& inCard, bool inWon) {
    const Color color = HexToColor(inWon ? cGreen : cRed);
    inCard.SetBorderColor(color, false);
    inCard.SetNameColor(color);
    inCard.SetBGColor(HexToColor(inWon ? cLightGreen : cLightRed));
    inCard.ShowCrown(inWon, false);
}

// Holds for the reward and refund texts. The date line numbers its sprites differently: 1 for
// eRallToken and 0 for other currencies.
int SpriteIndex(VirtualCurrency inCurrency) {
    return inCurrency == VirtualCurrency::eCash ? 1 : 2;
}

// Falls back to the device's time when there is no own record, or when its timestamp is not a
// number or lies outside the years 1 to 9999. A value in milliseconds such as 1700000000000 is
// above the upper limit and falls back too. An empty timestamp counts as 0, the start of 1970.
DateTime DateOf(const ChallengerDetailsServerResponse* inOwn) {
    constexpr std::int64_t kFirstSecond = -62'135'596'800, kLastSecond = 253'402'300'799;  // of the calendar
    if (!inOwn) return DeviceTime();
    const auto seconds = text::ParseInt64(inOwn->TimeStamp().empty() ? "0" : inOwn->TimeStamp());
    return seconds && *seconds >= kFirstSecond && *seconds <= kLastSecond ? LocalTime(*seconds) : DeviceTime();
}

}  // namespace

void ChallengeHistoryScrollItem::Bind(ui::View& view) {
    mGameIcon.Bind(view.Image("gameIcon"), &view.Item("gameIconLoading"), RemotePicture::Waiting::eHiddenKeepsLast);
    mMe = view.Attach<ChallengerDetails>("me", true);
    mOpponent = view.Attach<ChallengerDetails>("opponent", false);
    mStatusText = view.Label("outcome");
    mRewardText = view.Label("reward");
    mRefundText = view.Label("refund");
    mTicketsEarnedText = view.Label("tickets");
    view.Button("opponent").OnClick(this, &ChallengeHistoryScrollItem::OnClickOpponentPic);
}

void ChallengeHistoryScrollItem::Initialize(const ChallengeHistoryCustomDetails* inDetails) {
    // Without a record the row shows its loading mark, and the texts beneath keep what they had.
    GetView().Item("loading").SetVisible(!inDetails);
    if (!inDetails) return;

    GetView().Label("challenge").SetText(inDetails->ChallengeData().ChallengeName());
    // If the game is not known yet, its name and icon wait for a later GameDetailUpdate.
    if (const BasicGameDetails* game = Host().GameDetail()) GameDetailUpdate(*game);
    // An outcome sets just some of these texts, so they are all emptied or hidden first; otherwise
    // a refund from an earlier record could remain beside a new win.
    mStatusText->SetText({});
    mRewardText->Hide();
    mRefundText->Hide();
    mTicketsEarnedText->Hide();

    // The two pointers found below point into this local copy and are valid until the call ends,
    // which is why the opponent's id is stored as a string.
    const std::vector<Player> players = inDetails->ChallengeHistoryData().Players();
    // Gives the first player whose account is, or is not, the one signed in, and null if there is
    // none.
    const auto find = [&players](bool inOwn) -> const Player* {
        const auto found = std::ranges::find_if(
            players, [inOwn](const Player& player) { return (player.AccountId() == SDK().AccountId()) == inOwn; });
        return found != players.end() ? &*found : nullptr;
    };
    const Player* own = find(true);
    const Player* opponent = find(false);
    mOpponentId = opponent ? opponent->AccountId() : "";
    ShowDateAndPrize(inDetails->ChallengeData(), own);
    ShowOutcome(*inDetails, own, opponent);
}

void ChallengeHistoryScrollItem::GameDetailUpdate(const BasicGameDetails& inGame) {
    GetView().Label("game").SetText(inGame.GameName());
    mGameIcon.Load(inGame.GameIconLink(), inGame.GameIconHash(), RemotePicture::Cache::eKept);
}

void ChallengeHistoryScrollItem::ShowDateAndPrize(const ChallengeDetails& inTerms, const Player* inOwn) {
    GetView().Label("date").SetText(
        text::Format("{0}     {1}:  <sprite={2}>{3}", FormatDate(DateOf(inOwn), "dd MMM yyyy"),
                     GetLocalizedString("chlng_prize_pool"),
                     inTerms.RewardType() == VirtualCurrency::eRallToken ? 1 : 0, PlainAmount(inTerms.RewardCount())));
}

// The order of the branches matters. Cancelled challenges come first because they may lack an
// opponent, and the test for a missing opponent precedes ShowDecision, which takes both players by
// reference. A state that fits no branch leaves the status empty.
void ChallengeHistoryScrollItem::ShowOutcome(const ChallengeHistoryCustomDetails& inDetails, const Player* inOwn,
                                             const Player* inOpponent) {
    const ChallengeDetails& terms = inDetails.ChallengeData();
    const ChallengeState state = inDetails.ChallengeHistoryData().ChallengeStatus();
    const bool isRefunded = state == ChallengeState::eRefund;
    const bool isForfeitedAlone = state == ChallengeState::eOverNoRefund && !inOpponent;
    mMe->InitializeHistory(inOwn, isForfeitedAlone, inDetails);
    mOpponent->InitializeHistory(inOpponent, isRefunded || isForfeitedAlone, inDetails);

    if (isRefunded) {
        ShowCancelled(FormatLocalized("chlng_refunded", text::Format("<sprite={0}>", SpriteIndex(terms.EntryType())),
                                      PlainAmount(terms.EntryCount())));
    } else if (state == ChallengeState::eOverNoRefund) {
        // The text depends on whether an opponent had joined.
        ShowCancelled(GetLocalizedString(inOpponent ? "chlng_cancel_no_refund2" : "chlng_cancel_no_refund1"));
    } else if (!inOpponent) {
        const bool wasSent = terms.ChallengeType() == ChallengeType::eBattleZone1v1;
        ShowStatus(wasSent ? "chlng_waiting_opponent" : "chlng_finding_opponent", cOrange);
    } else if (state == ChallengeState::eStarted) {
        ShowStatus("chlng_opponent_playing", cOrange);
    } else if (state == ChallengeState::eWon && inOwn) {
        ShowDecision(inDetails, *inOwn, *inOpponent);
    }
}

// An opponent who quit loses whatever the scores: with 50 against 80, the first test still holds
// if the opponent quit. The player's own quitting is tested after that and so decides equal
// scores, such as 60 against 60. A tie needs equal scores and nobody quitting.
void ChallengeHistoryScrollItem::ShowDecision(const ChallengeHistoryCustomDetails& inDetails, const Player& inOwn,
                                              const Player& inOpponent) {
    const ChallengeDetails& terms = inDetails.ChallengeData();
    if (inOwn.Score() > inOpponent.Score() || inOpponent.ChallengeStatus() == PlayerChallengeStatus::eQuit) {
        ShowStatus("chlng_hist_you_won", cGreen);
        ShowReward(terms.RewardType(), terms.RewardCount());
        MarkResult(*mMe, true);
        MarkResult(*mOpponent, false);
    } else if (inOwn.Score() < inOpponent.Score() || inOwn.ChallengeStatus() == PlayerChallengeStatus::eQuit) {
        ShowStatus("chlng_hist_you_lost", kPureRed);
        mMe->InitializeHistory(&inOwn, true, inDetails);
        // Comes after the card has been filled again, so that the colours of the result are
        // applied last.
        MarkResult(*mMe, false);
        MarkResult(*mOpponent, true);
    } else {
        ShowStatus("chlng_hist_tied", cPurple);
        // Each side gets half of the pool, for example 50 of 100, and neither card is marked as
        // winner or loser.
        ShowReward(terms.RewardType(), terms.RewardCount() / 2);
    }

    // Tickets are shown for a win, a loss and a tie alike; an empty line hides the label.
    const std::string tickets = TicketsLine("you_have_earned", terms);
    mTicketsEarnedText->SetText(tickets);
    mTicketsEarnedText->SetVisible(!tickets.empty());
}

void ChallengeHistoryScrollItem::ShowCancelled(std::string_view inNote) {
    ShowStatus("chlng_cancel", cGrey);
    mRefundText->SetText(inNote);
    mRefundText->Show();
}

void ChallengeHistoryScrollItem::ShowStatus(std::string_view inKey, std::string_view inHexColor) {
    mStatusText->SetText(GetLocalizedString(inKey));
    mStatusText->SetColor(HexToColor(inHexColor));
}

void ChallengeHistoryScrollItem::ShowReward(VirtualCurrency inCurrency, double inAmount) {
    // Cash takes sprite 1 at size 44, other currencies sprite 2 at size 54.
    mRewardText->SetText(text::Format("<size={0}><sprite={1}></size> {2}",
                                      inCurrency == VirtualCurrency::eCash ? 44 : 54, SpriteIndex(inCurrency),
                                      PlainAmount(inAmount)));
    mRewardText->Show();
}

void ChallengeHistoryScrollItem::OnClickOpponentPic() {
    // Requiring the top screen keeps a tap from opening a profile while another screen lies over
    // this one.
    if (mOpponentId.empty() || !IsOnTopScreen(Owner())) return;
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eFriendsProfile, FriendsAccountDetails{mOpponentId});
}

}  // namespace wb::platform

/*
 * Fills named widgets of a given view from a tournament or a reward. Nothing is kept between
 * calls, so the functions set the hidden case as well as the shown one, which lets a view be
 * filled again. ShowOrHide does this for labels, and StopPulse brings a widget's scale back to 1.
 */
#include "platform/screens/tournaments/parts/Parts.h"

#include <algorithm>

#include "engine/ui/Tweens.h"
#include "platform/screens/tournaments/Prizes.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

using enum VirtualCurrency;

constexpr float kPulseSeconds = 0.66f;

/// Empty when nobody wins any of these currencies.
std::string ShareLine(const RewardTable& inShares, std::initializer_list<VirtualCurrency> inKinds,
                      std::string_view inKey) {
    // Only the first matching share counts, in the order of the table and not of inKinds.
    const auto share = std::ranges::find_first_of(inShares, inKinds, {}, &TournamentRewardDistribution::mRewardType);
    return share != inShares.end() && share->Count() > 0 ? WinnersShareText(inKey, share->Count()) : std::string();
}

}  // namespace

void ShowOrHide(ui::Label& inLabel, const std::string& inText) {
    inLabel.SetText(inText);
    inLabel.SetVisible(!inText.empty());
}

void ShowReward(const ui::View& inView, VirtualCurrency inCurrency, const std::string& inText,
                const std::string& inNote) {
    ui::Image& icon = inView.Image("icon");
    // ShowRewards passes eNone when there are no rewards, which leaves the text without a picture.
    icon.SetVisible(inCurrency != eNone);
    icon.SetPicture(Host().MirvoUISettings().GetSprite(inCurrency));
    inView.Label("amount").SetText(inText);
    ShowOrHide(inView.Label("note"), inNote);
    inView.Root().Set("named", inCurrency == eRealWorldGoodie || inCurrency == eCoupons);
    inView.Root().Show();
}

void ShowRewards(const ui::View& inView, std::span<const WonReward> inRewards, const std::string& inNone,
                 std::string (*inNote)(const WonReward&), std::span<const std::string> inTexts) {
    const auto show = [&](const char* name, std::size_t index) {
        const WonReward& reward = inRewards[index];
        // A caller's text wins over RewardText at the same index. With three rewards and one text,
        // the first uses that text, the second its RewardText, and the third is not drawn, as only
        // two places are filled.
        const std::string text = index < inTexts.size() ? inTexts[index] : RewardText(reward);
        ShowReward(inView.Part(name), reward.RewardType(), text, inNote(reward));
    };
    if (inRewards.empty()) {
        ShowReward(inView.Part("first"), eNone, inNone);
    } else {
        show("first", 0);
    }
    const bool hasSecond = inRewards.size() > 1;
    inView.Item("second").SetVisible(hasSecond);
    inView.Root().Set("both", hasSecond);
    if (hasSecond) show("second", 1);
}

void ShowPrizePool(const ui::View& inView, const TournamentBasicDetails& inTournament) {
    const VirtualCurrency special = inTournament.SpecialPrizePoolType();
    // Without a main pool the special prize takes over both picture and name. With both, the pool
    // keeps its place and the special prize gets its own label, its name followed by a plus sign.
    const bool isSpecialOnly = inTournament.PrizePoolType() == eNone;
    const VirtualCurrency pool = inTournament.PrizePoolType();

    const VelquinMirvoUISettings& sprites = Host().MirvoUISettings();
    inView.Image("icon").SetPicture(sprites.GetEntryVariantSprite(isSpecialOnly ? special : pool));
    inView.Label("amount").SetText(isSpecialOnly ? CurrencyName(special) : PrizePoolText(inTournament));
    // A goodie has no currency name, so its line reads " +" alone.
    ShowOrHide(inView.Label("special"), isSpecialOnly || special == eNone ? "" : CurrencyName(special) + " +");
    // The tint follows the pool's own currency, also where the special prize's picture stands in for it.
    inView.Root().Set("cash", pool == eCash);
    inView.Root().Set("named", isSpecialOnly);
}

void ShowTimeline(const ui::View& inView, const TournamentBasicDetails& inTournament) {
    const DateTime start = inTournament.StartDate();
    const DateTime end = inTournament.EndDate();
    const DateTime today = SDK().CurrentTime().Date();
    // Both ends must fall on today for "duration" and "timeArrow" to show. A tournament from 22:00
    // today to 02:00 tomorrow shows "dates" and "dateArrow" instead. The labels are written either
    // way.
    const bool isToday = start.Date() == today && end.Date() == today;

    inView.Label("fromTime").SetText(start.ToString("HH:mm"));
    inView.Label("toTime").SetText(end.ToString("HH:mm"));
    inView.Label("fromDate").SetText(FormatDate(start, "ddMMM"));
    inView.Label("toDate").SetText(FormatDate(end, "ddMMM"));
    inView.Item("duration").SetVisible(isToday);
    inView.Item("timeArrow").SetVisible(isToday);
    inView.Item("dates").SetVisible(!isToday);
    inView.Item("dateArrow").SetVisible(!isToday);
}

void ShowFeeIcon(ui::Image& inIcon, VirtualCurrency inCurrency, Color inCashColor) {
    inIcon.SetPicture(Host().MirvoUISettings().GetEntryVariantSprite(inCurrency));
    // The white for other currencies also clears a cash colour set on the same icon earlier.
    inIcon.SetColor(inCurrency == eCash ? inCashColor : HexToColor("FFFFFF"));
}

void ShowAction(const ui::View& inView, const TournamentBasicDetails& inTournament, TournamentAction inAction,
                FeeIcon inFeeIcon) {
    using enum TournamentAction;
    // The action picks one group: eEnter shows "free" or "register" by the fee, ePlay and eJoined
    // share "play", eClosed and eFull share "closed". Whether "play" takes taps is left to the
    // caller.
    const bool hasFee = inTournament.EntryCount() > 0;
    inView.Item("free").SetVisible(inAction == eEnter && !hasFee);
    inView.Item("register").SetVisible(inAction == eEnter && hasFee);
    inView.Label("fee").SetText(text::ToString(inTournament.EntryCount()));
    const VelquinMirvoUISettings& sprites = Host().MirvoUISettings();
    ui::Image& icon = inView.Image("fee/icon");
    icon.SetPicture(inFeeIcon == FeeIcon::eEntryVariant ? sprites.GetEntryVariantSprite(inTournament.EntryType())
                                                        : sprites.GetSprite(inTournament.EntryType()));
    icon.SetColor(HexToColor("FFFFFF"));

    ui::Button& play = inView.Button("play");
    play.SetVisible(inAction == ePlay || inAction == eJoined);
    play.SetText(GetLocalizedString(inAction == eJoined ? "btn_joined" : "btn_play"));
    ui::Button& closed = inView.Button("closed");
    closed.SetVisible(inAction == eClosed || inAction == eFull);
    closed.SetText(GetLocalizedString(inAction == eFull ? "btn_full" : "btn_closed"));
}

void ShowWinnersShares(const ui::View& inView, const TournamentBasicDetails& inTournament) {
    const RewardTable shares = inTournament.GetDistributionPercentageInfo();
    std::string first = ShareLine(shares, {ePaytmVoucher, eAmazonVoucher}, "gift_winners");
    std::string second = ShareLine(shares, {eCash}, "cash_winners");
    // The token share fills at most one empty line, the first by preference. With no gift share
    // but a cash share it goes first; with both empty the second stays hidden; with both filled it
    // is left out.
    if (first.empty() || second.empty()) {
        (first.empty() ? first : second) = ShareLine(shares, {eRallToken}, "token_winners");
    }
    ShowOrHide(inView.Label("first"), first);
    ShowOrHide(inView.Label("second"), second);
}

std::string PlayersText(const TournamentBasicDetails& inTournament, std::string_view inSeparator) {
    return text::Format("{0}{1}{2}", inTournament.CurrentParticipatesCount(), inSeparator,
                        inTournament.TotalParticipatesCount());
}

void StartPulse(ui::Widget& inWidget, float inScale) {
    // Ends an earlier pulse first, so the new one starts from scale 1 and two never run together.
    StopPulse(inWidget);
    ui::Scale(inWidget, inScale, kPulseSeconds).Loops(tween::kForever, tween::Looping::BackAndForth);
}

void StopPulse(ui::Widget& inWidget) {
    // The tweens go first, as one still running would change the scale again, and one stopped
    // midway leaves the widget at a size between.
    ui::KillTweens(inWidget);
    inWidget.SetScale(1);
}

}  // namespace wb::platform

#pragma once

#include <span>
#include <string>

#include "engine/ui/View.h"
#include "platform/screens/tournaments/TournamentState.h"

/// Fills the small views of this folder, which the tournament screens and rows share.
namespace wb::platform {

/// An empty text hides the label.
void ShowOrHide(ui::Label& inLabel, const std::string& inText);

/// Reward.qml: the currency's picture, the amount or name, and a note beneath.
void ShowReward(const ui::View& inView, VirtualCurrency inCurrency, const std::string& inText,
                const std::string& inNote = {});

/// RewardPair.qml: the first two rewards, or `inNone` without any. `inNote` gives each one's second line; `inTexts`,
/// where given, each one's amount or name in place of the usual one.
void ShowRewards(const ui::View& inView, std::span<const WonReward> inRewards, const std::string& inNone,
                 std::string (*inNote)(const WonReward&), std::span<const std::string> inTexts = {});

/// PrizePool.qml.
void ShowPrizePool(const ui::View& inView, const TournamentBasicDetails& inTournament);

/// Timeline.qml: from start to end, with dates unless both are today.
void ShowTimeline(const ui::View& inView, const TournamentBasicDetails& inTournament);

/// An entry fee's currency. Only the rupee sign is tinted.
void ShowFeeIcon(ui::Image& inIcon, VirtualCurrency inCurrency, Color inCashColor);

/// A row shows an entry fee's currency as the fee variant of its picture, the details screen as its plain icon.
enum class FeeIcon { eEntryVariant, eIcon };

/// ActionButtons.qml: the one button that fits.
void ShowAction(const ui::View& inView, const TournamentBasicDetails& inTournament, TournamentAction inAction,
                FeeIcon inFeeIcon);

/// WinnersShares.qml: what share of the places wins vouchers, cash or tokens, on "first" and "second".
void ShowWinnersShares(const ui::View& inView, const TournamentBasicDetails& inTournament);

/// "12/50".
std::string PlayersText(const TournamentBasicDetails& inTournament, std::string_view inSeparator);

/// Draws the eye to a widget, endlessly or until `StopPulse`.
void StartPulse(ui::Widget& inWidget, float inScale);
void StopPulse(ui::Widget& inWidget);

}  // namespace wb::platform

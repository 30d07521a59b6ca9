/*
 * Fills a challenge's card with its name, fee, prize and tickets, and opens the entry confirmation
 * on a tap. Initialize first stores a copy of the details; the fee and prize methods and the tap
 * handler read that copy, so it must be set before they run.
 */
#include "platform/screens/challenges/rows/ChallengesScrollItem.h"

#include "platform/screens/challenges/rows/ChallengeTexts.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kCardHeight = 286;
constexpr float kCardWithTicketsHeight = 350;

}  // namespace

void ChallengesScrollItem::Bind(ui::View& view) {
    view.Button(".").OnClick(this, &ChallengesScrollItem::OnClickMainItem);
    view.Button("entry").OnClick(this, &ChallengesScrollItem::OnClickMainItem);
}

void ChallengesScrollItem::Initialize(const ChallengeDetails& inDetails) {
    mChallengeDetails = inDetails;
    RootWidget().Show();
    const ui::View view = GetView();
    view.Label("name").SetText(inDetails.ChallengeName());
    view.Label("players").SetText(inDetails.GetStringForChallengeType());
    view.Label("banner").SetText(inDetails.Label());
    view.Label("banner").SetVisible(!inDetails.Label().empty());
    ShowEntryFee();
    ShowPrize();
    // Each fill hides this label, so a caller that wants it must switch it on after Initialize.
    ShowOpponentAvailableLabel(false);

    const std::string tickets = TicketsLine("join_and_get", inDetails);
    view.Label("tickets").SetText(tickets);
    view.Item("ticketLine").SetVisible(!tickets.empty());
    // The card grows only to make room for the ticket line: 350 high with tickets, 286 when the
    // text is empty and the line is hidden.
    RootWidget().SetHeight(tickets.empty() ? kCardHeight : kCardWithTicketsHeight);
}

void ChallengesScrollItem::ShowEntryFee() {
    const ui::View view = GetView();
    const double fee = mChallengeDetails.EntryCount();
    // A fee of 0 turns the card to its free state, hides the currency icon and replaces the amount
    // with a word.
    RootWidget().Set("free", fee == 0);
    view.Image("feeIcon").SetPicture(Host().MirvoUISettings().GetEntryVariantSprite(mChallengeDetails.EntryType()));
    view.Image("feeIcon").SetVisible(fee != 0);
    view.Label("fee").SetText(fee == 0 ? GetLocalizedString("chlng_free") : PlainAmount(fee));
}

void ChallengesScrollItem::ShowPrize() {
    const ui::View view = GetView();
    const VirtualCurrency currency = mChallengeDetails.RewardType();
    RootWidget().Set("cashPrize", currency == VirtualCurrency::eCash);
    view.Image("prizeIcon").SetPicture(Host().MirvoUISettings().GetEntryVariantSprite(currency));
    view.Label("prize").SetText(PlainAmount(mChallengeDetails.RewardCount()));
}

void ChallengesScrollItem::OnClickMainItem() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eEntryConfirmationChallengeUI, mChallengeDetails);
}

}  // namespace wb::platform

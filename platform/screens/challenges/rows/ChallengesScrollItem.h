#pragma once

#include "engine/ui/View.h"
#include "platform/client/features/challenges/ChallengeRecords.h"

namespace wb::platform {

/// The card of a challenge that can be started. It opens the entry confirmation.
class ChallengesScrollItem : public ui::Controller {
public:
    void Initialize(const ChallengeDetails& inDetails);
    void ShowOpponentAvailableLabel(bool show) { GetView().Item("waiting").SetVisible(show); }
    const ChallengeDetails& Challenge_Details() const { return mChallengeDetails; }

private:
    void Bind(ui::View& view) override;
    void ShowEntryFee();
    void ShowPrize();
    void OnClickMainItem();

    ChallengeDetails mChallengeDetails;
};

}  // namespace wb::platform

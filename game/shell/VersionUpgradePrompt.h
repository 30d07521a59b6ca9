#pragma once

#include "engine/ui/View.h"

#include "platform/client/core/config/AppConfig.h"

namespace wb::game {

/// Offers a newer store version. An offer is kept in the preferences, so it also shows on a start without network.
class VersionUpgradePrompt : public ui::Controller {
public:
    /// Asks the platform server, then shows or hides the prompt.
    void Check();
    bool IsInView() const { return mIsVersionUpgradeInView; }

    void OnClickCloseVersionUpgrade();
    void OnVersionUpgradeInstallClick();

private:
    void Bind(ui::View& view) override;
    // Without network a check may wait for a retry that never comes, so a stored offer does not wait for its answer.
    void OnStart() override { ShouldDisplayVrsionUpgrade(); }
    void OnFrame() override;

    void OnAnswer(const platform::AppConfigInfo& answer);
    void StoreOffer(const platform::VersionUpgradeInfo& offer);
    void ShouldDisplayVrsionUpgrade();
    bool IsDismissable() const { return mVersionUpgradeType == platform::VersionUpgradeType::eGeneral; }

    Handle<ui::Widget> mVersionUpgradeDialog;
    Handle<ui::Label> mVersionUpgradeHeader;
    Handle<ui::Label> mVersionUpgradeDescription;
    Handle<ui::Label> mVersionRewardDesc;
    Handle<ui::Button> mVersionInstall;
    Handle<ui::Button> mVersionUpgradeCloseBtn;
    bool mIsVersionUpgradeInView = false;
    bool mShouldIncentivise = false;
    // Held for this run only: a stored offer that is shown before a check has answered may be dismissed.
    platform::VersionUpgradeType mVersionUpgradeType = platform::VersionUpgradeType::eGeneral;
};

}  // namespace wb::game

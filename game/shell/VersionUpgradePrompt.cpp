/*
 * Decides whether the player is told of a newer version, and runs the prompt that says so. Check
 * asks the server; an offer for this build is written to the preferences, and a failed request
 * leaves them alone. ShouldDisplayVrsionUpgrade reads the texts and the due version back from
 * there, so a stored offer and a fresh one take the same path. Whether the prompt can be closed
 * and whether it names a reward are held in members and not stored.
 */
#include "game/shell/VersionUpgradePrompt.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "game/shell/KSGameConstants.h"
#include "game/shell/KSUtilities.h"
#include "game/shell/UserInterfaces/KSDialogManager.h"
#include "game/shell/UserInterfaces/KSHomeDialog.h"
#include "game/shell/config/KSLocalizationManager.h"
#include "platform/client/core/config/AppConfig.h"
#include "platform/client/core/config/ConfigClient.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::game {
namespace {

namespace prefs = storage::prefs;
using KSGameConstants::kStoreVersion;

constexpr char kDueVersionKey[] = "version_to_upgrade";
constexpr char kLinkKey[] = "version_upgrade_url";
constexpr char kTitleKey[] = "version_upgrade_title";
constexpr char kDescriptionKey[] = "version_upgrade_desc";
constexpr char kRewardCountKey[] = "reward_count";
constexpr char kRewardTextKey[] = "reward_desc";

// The prompt still counts as shown for this long, so that the menu does not take the same press of the back key.
constexpr float kBackKeyGraceSeconds = 0.1f;
constexpr char kResetInViewCall[] = "ResetIsVersionUpgradeInView";

// With kDueVersionKey gone, ShouldDisplayVrsionUpgrade finds nothing due and hides the prompt. The
// reward keys are left in place.
void ForgetOffer() {
    for (const char* key : {kDueVersionKey, kLinkKey, kTitleKey, kDescriptionKey, "version_upgrade_install"}) {
        prefs::Remove(key);
    }
}

std::string Localized(const std::string& key) {
    return KSLocalizationManager::SharedInstance().GetStringForKey(key);
}

}  // namespace

void VersionUpgradePrompt::Bind(ui::View& view) {
    mVersionUpgradeDialog = view.Item("prompt");
    mVersionUpgradeHeader = view.Label("header");
    mVersionUpgradeDescription = view.Label("description");
    mVersionRewardDesc = view.Label("reward");
    mVersionInstall = view.Button("install").OnClick(this, &VersionUpgradePrompt::OnVersionUpgradeInstallClick);
    mVersionUpgradeCloseBtn = view.Button("close").OnClick(this, &VersionUpgradePrompt::OnClickCloseVersionUpgrade);
}

void VersionUpgradePrompt::Check() {
    const auto onReply = [this](platform::RequestStatus status, const platform::AppConfigInfo* answer) {
        status == platform::RequestStatus::eSuccess&& answer ? OnAnswer(*answer) : ShouldDisplayVrsionUpgrade();
    };
    platform::Host().GetRallAppConfig(Loop::AppVersion(), std::nullopt, {this, onReply});
}

void VersionUpgradePrompt::OnAnswer(const platform::AppConfigInfo& answer) {
    const auto& offer = answer.UpgradeDetails();
    if (offer) {
        mVersionUpgradeType = offer->UpgradeType();
        if (!offer->StoreVersions()) return;
    }
    // An absent offer counts as not concerning this build, so it clears the stored one. The list
    // has to hold kStoreVersion as exactly the same text.
    const bool concernsThisBuild = offer && std::ranges::count(*offer->StoreVersions(), std::string(kStoreVersion)) > 0;
    concernsThisBuild ? StoreOffer(*offer) : ForgetOffer();
    ShouldDisplayVrsionUpgrade();
}

void VersionUpgradePrompt::StoreOffer(const platform::VersionUpgradeInfo& offer) {
    prefs::SetString(kDueVersionKey, offer.NextVersion());
    prefs::SetString("version_upgrade", offer.NextVersion());
    prefs::SetString(kLinkKey, offer.Link());
    prefs::SetString(kTitleKey, offer.Title());
    prefs::SetString(kDescriptionKey, offer.UpgradeDesc());

    // Kept for this run only, so a stored offer shown before an answer has come hides its reward
    // line.
    mShouldIncentivise = offer.ShouldIncentivise() == 1;
    if (!mShouldIncentivise) return;
    prefs::SetInt("reward_currency", offer.RewardCurrency());
    prefs::SetInt(kRewardCountKey, offer.RewardCount());
    prefs::SetString(kRewardTextKey, offer.RewardDesc());
}

void VersionUpgradePrompt::ShouldDisplayVrsionUpgrade() {
    mVersionUpgradeHeader->SetText(Localized(prefs::GetString(kTitleKey)));
    mVersionUpgradeDescription->SetText(Localized(prefs::GetString(kDescriptionKey)));
    const std::string install = Localized("upgrade_text");
    // Getting the key back means that no translation was found, and the button falls back to
    // English.
    mVersionInstall->SetText(install == "upgrade_text" ? "Upgrade" : install);
    mVersionRewardDesc->SetText(
        text::Format(Localized(prefs::GetString(kRewardTextKey)), prefs::GetInt(kRewardCountKey)));
    mVersionRewardDesc->SetVisible(mShouldIncentivise);
    mVersionUpgradeCloseBtn->SetVisible(IsDismissable());

    const std::string dueVersion = prefs::GetString(kDueVersionKey);
    // Once the offered version is installed the two texts match and the offer is dropped: "2.1"
    // stored in a "2.0" build shows the prompt, and in a "2.1" build the key is removed.
    const bool isDue = !dueVersion.empty() && dueVersion != kStoreVersion;
    if (!isDue) prefs::Remove(kDueVersionKey);
    if (isDue && platform::Host().IsSDKUIVisible()) platform::Host().CloseSDKUI();
    // A prompt closed by the back key may still have its delayed reset waiting, which would mark a
    // prompt shown again here as out of view.
    CancelCall(kResetInViewCall);
    mIsVersionUpgradeInView = isDue;
    mVersionUpgradeDialog->SetVisible(isDue);
}

void VersionUpgradePrompt::OnFrame() {
    if (!mIsVersionUpgradeInView || !input::WasPressed(input::Key::Back) || !IsDismissable()) return;
    // With a dialog other than the home dialog current, the press is left alone and the prompt
    // stays.
    if (KSDialogManager::SharedInstance().CurrentDialog() && !KSHomeDialog::Current()) return;
    mVersionUpgradeDialog->Hide();
    CallLater(kResetInViewCall, kBackKeyGraceSeconds, [this] { mIsVersionUpgradeInView = false; });
}

void VersionUpgradePrompt::OnClickCloseVersionUpgrade() {
    if (!IsDismissable()) return;
    mVersionUpgradeDialog->Hide();
    mIsVersionUpgradeInView = false;
}

void VersionUpgradePrompt::OnVersionUpgradeInstallClick() {
    // The prompt stays open, and the link comes from the preferences, so it works for an offer
    // stored in an earlier run too.
    KSUtilities::OpenWebOrStoreLink(prefs::GetString(kLinkKey));
}

}  // namespace wb::game

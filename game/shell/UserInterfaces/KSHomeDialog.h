#pragma once

#include "game/shell/UserInterfaces/Dialog.h"

namespace wb::game {

class KSContestPanel;
class WinnersStrip;

/// The menu scene's first screen, over the main menu: the ways into a practice race and into the platform's contests.
class KSHomeDialog : public Dialog {
public:
    /// Null unless the home dialog is the current dialog, which it stays while its object is hidden.
    static KSHomeDialog* Current();

    void OnClickPracticePlay();
    void OnClickContestMode();
    void OnSettingsClicked();
    void OnUpgradeClicked();
    void OnClickRalloonBanner();
    void OnScreenClicked() { CloseDialog(); }
    void OnClickMenuButton() {}
    void CloseDialog() { OnCloseDialog(CloseDialogType::eCloseCurrentDialog); }

    void FetchWinnerDetails();
    void UpdateLabels();
    void UpdateDetails(const std::any& inData) override;

private:
    void Bind(ui::View& view) override;
    void OnCreated() override;
    void OnStart() override { ShowDialog(); }
    void OnForeground() override { CheckNetwork(); }

    void OnEntryAnimationStart() override;
    void OnEntryAnimationComplete() override;
    void OnExitAnimationStart() override;

    void CheckNetwork();
    Routine NetworkAvailablity();
    void CheckForPracticePlayMode(bool isNetworkAvailable);
    void OnOffline();
    /// Its picture, press and label go together.
    void ShowPracticeModeButton(bool showBtn);
    void StartMultiplayerGameMode(int patternId);
    void StepAside();

    void RalloonBannerRelatedLocalization();
    void OnGameSettingConfigUpdated();
    void UpdateBanner();
    void AnimateShine();
    void SweepShine();
    void MoveShine(float inBannerWidths);
    void AnimateTapToPlay();
    void AnimateRegisterNow();

    Handle<WinnersStrip> mWinnerDetails;
    Handle<KSContestPanel> mContestPanel;
    Handle<ui::Button> mPracticeModeBtn;
    Handle<ui::Button> mRegisterNowButton;
    Handle<ui::Label> mZorvaneContestTitle;
    Handle<ui::Label> mContextDescription;
    Handle<ui::Label> mContestPrizeAmmount;
    Handle<ui::Label> mWinnerIconText;
    Handle<ui::Label> mTapToPlayText;
    Handle<ui::Button> mRalloonBanner;
    Handle<ui::Widget> mShine;
    Handle<ui::Label> mRallBannerText;
    Handle<ui::Label> mPoweredByText;
};

}  // namespace wb::game

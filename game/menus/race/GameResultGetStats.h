#pragma once

#include "game/menus/race/RaceScreen.h"

namespace wb::game {

/// The result panel's figures. In a contest it has no buttons: a bar fills, and then the score goes to the platform.
class GameResultGetStats : public RaceScreen {
public:
    void UpdateTimeoutFiller(float fillValue) { uilbl_timerFill->SetFill(fillValue); }

    /// Without an active tournament or challenge it returns to the menu.
    void SubmitScore();

    void SetFBSharePostedStatus(bool status);
    void OnClickFaceBookBtn();
    void OnFacebookBtnClickCallback();
    void UpdateStandardTile(int) {}

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnFrame() override;
    Routine FillAndSubmit();
    void ShowCounts();

    Handle<ui::Label> uilbl_Score;
    Handle<ui::Label> uilbl_DistanceCovered;
    Handle<ui::Label> uilbl_Coins;
    Handle<ui::Label> uilbl_Bonus;
    Handle<ui::Bar> uilbl_timerFill;
    Handle<ui::Widget> mSubmitting;
    Handle<ui::Widget> m_buttons;
    Handle<ui::Button> m_facebookBtn;
    float time = 0;                // real seconds the panel has counted up, as of the previous frame
    double oldTimeSinceStart = 0;  // the real clock at the previous frame

    // The run, as it stood when the panel was shown.
    int score = 0;
    int distanceCovered = 0;
    int coins = 0;
    int bonus = 0;
};

}  // namespace wb::game

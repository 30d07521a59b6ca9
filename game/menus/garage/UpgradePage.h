#pragma once

#include <array>

#include "game/menus/framework/UIPageBase.h"
#include "game/shell/save/SaveValue.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::game {

class Showroom;

/// One quality of a jet ski: its bar, and the cost and gain of its next level.
class UpgradeCell final : public ui::Controller {
public:
    static constexpr int kBarMaxLength = 175;

    void SetCost(std::string_view cost) { GetView().Label("cost").SetText(cost); }
    void SetUpgradeBy(std::string_view gain) { GetView().Label("gain").SetText(gain); }
    /// The bar grows or shrinks to that level, 0 to 4.
    void SetLevel(float level);
    bool IsMoving() const { return m_width != m_targetWidth; }
    bool IsFull() const;
    /// The next level's cost and gain, or the mark of a full bar in their place.
    void ShowUpgradeValue(bool isShown);

private:
    void OnFrame() override;

    int m_width = 0;
    int m_targetWidth = 0;
};

/// The garage: shows the jet skis one at a time and lets the player equip one. All of them are owned.
class UpgradePage final : public UIPageBase {
public:
    void Configure(Fields& field) override;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void RegisterButtons(ui::View& view) override;
    void OnBackButtonClick() override { RequestPageOnBackButton(); }

    void OnControlSystemUpdate(ControlSystemNotificationType type, const SaveTable& info);
    // A cell tells the next level's cost and gain; upgrades are not bought on this page.
    void OnClickAcceleration() {}
    void OnClickTopSpeed() {}
    void OnClickHealth() {}
    void OnClickNitro() {}
    // Every jet ski is owned, so the buy button is never shown.
    void OnClickBuyBoatButton() {}
    void OnClickChangeBoatLeft() { OnClickArrow(-1); }
    void OnClickChangeBoatRight() { OnClickArrow(1); }
    void OnClickArrow(int step);
    void OnClickOwnedButton();
    void RequestPageOnBackButton();
    void Leave();

    bool IsBusy() const;
    void CheckSwipe();
    Routine ChangeBoat(int step);
    /// The one entered with is the selected jet ski; one browsed to is marked as its stored status says.
    void ShowBoat(int index, bool isEquipped);
    void ShowEquipped(bool isEquipped);
    void UpdateUpgradePage();
    void DisableUpgradeValue();
    void DisableUpgradeValueOnFullLength();

    Handle<Showroom> m_boats;
    Handle<Object> m_boatCamera;
    Vec3 zoomInPosition;
    Vec3 zoomInPositionIPad;  // for screens of about 4:3

    std::array<Handle<UpgradeCell>, 4> m_cells;
    tween::Reversible tweenPos_Camera;
    int activeboat = 0;
    bool b_bikeChangeInProgress = false;
    bool m_onclickbackbutton = false;
    float m_touchBegan = 0;
};

}  // namespace wb::game

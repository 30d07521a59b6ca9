/*
 * Declares the scrolling list of check-point levels and the cell that shows one of them. The page
 * creates the cells and hands each its record through SetContent; after that a cell handles its
 * own taps.
 */
#pragma once

#include "game/menus/framework/PanelSpring.h"
#include "game/menus/framework/UIPageBase.h"
#include "game/shell/save/SaveValue.h"

namespace wb::game {

/// One check-point level in the list. A tap starts its race, once it is unlocked.
class CheckPointCell final : public ui::Controller {
public:
    void SetContent(const SaveTable& record);
    // The text setters go through SetLabel, which lowers the case of whatever they are given.
    void SetTitle(std::string_view title) { SetLabel("title", title); }
    void SetDistanceText(std::string_view distance) { SetLabel("distance", distance); }
    void SetTimeText(std::string_view time) { SetLabel("time", time); }
    void SetIndexText(std::string_view index) { SetLabel("index", index); }
    void SetStars(int count);
    void SetUnlockStatus(bool isUnlocked);

private:
    void Bind(ui::View& view) override;
    void OnClick();
    void SetLabel(std::string_view name, std::string_view value);

    // Counts from 0. It is compared with the unlocked level and passed on as the level to race.
    int m_cellIndex = 0;
};

class CheckPointPage final : public UIPageBase {
public:
    void OnEnter() override;
    void OnEnterComplete() override;
    void OnClickButtonUp();
    void OnClickButtonDown();

private:
    void OnStart() override { Init(MS_CHECKPOINT_PAGE, "Escape Mode"); }
    void RegisterButtons(ui::View& view) override;
    void OnBackButtonClick() override { GoTo(MS_MAIN_MENU); }
    void OnFrame() override;
    void BuildCells();

    Handle<ui::Widget> m_scrollViewGrid;
    Handle<ui::ScrollView> m_scrollView;
    Handle<ui::Button> m_buttonUp;
    Handle<ui::Button> m_buttonDown;
    // Scroll offset of the list's top, read again at each OnEnterComplete.
    float m_initialposY = 0;
    // How many row steps the up button allows; OnEnterComplete sets the value in use.
    int m_totalelement = 2;
    PanelSpring flag;  // moving while a step is
};

}  // namespace wb::game

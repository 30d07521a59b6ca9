#pragma once

#include <string>

#include "engine/tween/Reversible.h"
#include "engine/ui/View.h"
#include "game/menus/framework/MenuStates.h"

namespace wb::game {

/// A page of the menu scene. It calls `Init` from its start hook and is hidden until `MenuHandler` enters it.
/// Its view is usually a `MenuPage`. A switch fades the old page out, moves the title strip, and fades the new one in.
class UIPageBase : public ui::Controller {
public:
    enum class eMenuPageState { MPS_ON_ENTER, MPS_ENABLED, MPS_ON_EXIT, MPS_DISABLED };
    using enum eMenuStates;

    void Configure(Fields& field) override;

    eMenuStates PageID() const { return m_pageID; }
    eMenuPageState CurrentState() const { return m_currentState; }
    eMenuPageState GetLastState() const { return m_lastState; }

    virtual void Enable(bool isShown) { Owner().SetActive(isShown); }
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnMainStripAnimComplete();

protected:
    void Init(eMenuStates id, std::string title);
    virtual void RegisterButtons(ui::View&) {}

    /// The button named "BackButton". By default it returns to the previous page.
    virtual void OnBackButtonClick();
    /// The device's back key. By default it does what the back button does.
    virtual void OnBackKey() { OnBackButtonClick(); }

    virtual void OnEnterComplete();
    virtual void OnExitComplete();

    /// Takes effect on the page's next frame.
    void RequestState(eMenuPageState state);

    /// Asks for a page, with a click.
    static void GoTo(eMenuStates id);
    static void PlayClick();

    // For each phase: every frame, on arriving and on leaving.
    virtual void UpdateOnEnter() {}
    virtual void UpdateEnabled() {}
    virtual void UpdateOnExit() {}
    virtual void SetOnEnter();
    virtual void SetEnabled();
    virtual void SetOnExit();
    virtual void SetDisabled() {}
    virtual void ExitOnEnter() {}
    virtual void ExitEnabled() {}
    virtual void ExitOnExit() {}
    virtual void ExitDisabled() {}

    void OnCreated() override;
    /// An override calls this one.
    void OnFrame() override;

private:
    bool Fades() const { return m_pageID != MS_MAIN_MENU; }
    void UpdatePhase();
    void LeavePhase();
    void ArriveInPhase();

    bool m_showTopBar = false;
    eMainStripTypes m_mainStripType = eMainStripTypes::MST_DISABLE;
    eMenuStates m_pageID = MS_UNKNOWN;
    std::string m_title;
    tween::Reversible m_tweenAlpha;
    eMenuPageState m_currentState = eMenuPageState::MPS_DISABLED;
    eMenuPageState m_requestedState = eMenuPageState::MPS_DISABLED;
    eMenuPageState m_lastState = eMenuPageState::MPS_DISABLED;
    bool m_isPhaseDue = false;
};

}  // namespace wb::game

/*
 * Takes a menu page through its phases of entering, being enabled and leaving. RequestState only
 * notes a phase, and OnFrame later leaves the old one and arrives in the new one. Entering hands
 * the title and band type to MainStrip, whose callback asks for the enabled phase, where the page
 * fades in. Leaving fades it out, and a delayed call then deactivates it and lets MenuHandler
 * enter the next page.
 */
#include "game/menus/framework/UIPageBase.h"

#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "game/menus/framework/MainStrip.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/menus/framework/TopBar.h"
#include "game/race/audio/AudioLibrary.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/audio/AudioSourceComponent.h"

namespace wb::game {
namespace {

using enum UIPageBase::eMenuPageState;

constexpr float kFadeSeconds = 0.5f;
constexpr float kExitPauseSeconds = 0.1f;

// The old page raises the flag in OnExit and the new one lowers it in OnEnterComplete, so it spans
// the whole switch.
void HoldClickSound(bool isHeld) {
    const Handle<AudioManager> manager = AudioManager::SharedInstance();
    const Object* object = manager ? manager->Owner().Find(AudioLibrary::c_Button) : nullptr;
    if (auto* source = object ? object->Get<AudioSourceComponent>() : nullptr) source->m_playAudio = isHeld;
}

}  // namespace

void UIPageBase::Configure(Fields& field) {
    field("m_showTopBar", m_showTopBar);
    field("m_mainStripType", m_mainStripType,
          {"MST_MID_BOTTOM", "MST_MID_CENTERBOTTOM", "MST_BIG_CENTER", "MST_LARGE_CENTER", "MST_SML_BOTTOM",
           "MST_DISABLE"});
}

// Every page is active when the scene comes up, and would show for one frame.
void UIPageBase::OnCreated() {
    RootWidget().SetAlpha(0);
}

void UIPageBase::Init(eMenuStates id, std::string title) {
    m_pageID = id;
    m_title = std::move(title);
    // The handler files the page under PageID(), and Fades() below depends on it too, so the id
    // has to be set first.
    MenuHandler::GetInstance().RegisterPage(*this);

    m_tweenAlpha.Set(kFadeSeconds, [this](float alpha) { RootWidget().SetAlpha(alpha); });
    RootWidget().SetAlpha(Fades() ? 0 : 1);

    ui::View view = GetView();
    RegisterButtons(view);
    if (view.Has("BackButton")) view.Button("BackButton").OnClick(this, &UIPageBase::OnBackButtonClick);
    Enable(false);
}

void UIPageBase::GoTo(eMenuStates id) {
    MenuHandler::GetInstance().RequestState(id);
    PlayClick();
}

void UIPageBase::PlayClick() {
    AudioManager::PlaySFX(AudioLibrary::c_Button);
}

void UIPageBase::OnBackButtonClick() {
    MenuHandler::GetInstance().RequestPreviousState();
    PlayClick();
}

void UIPageBase::OnEnter() {
    // A page that fades is active but still transparent at this point; it becomes visible in
    // SetEnabled, after the strip has arrived.
    Enable(true);
    RequestState(MPS_ON_ENTER);
}

void UIPageBase::OnMainStripAnimComplete() {
    // A page that was told to leave in this very frame must not be brought back.
    if (m_currentState == MPS_ON_ENTER && m_requestedState != MPS_ON_EXIT) OnEnterComplete();
}

void UIPageBase::OnEnterComplete() {
    RequestState(MPS_ENABLED);
    HoldClickSound(false);
}

void UIPageBase::OnExit() {
    HoldClickSound(true);
    RequestState(MPS_ON_EXIT);
}

void UIPageBase::OnExitComplete() {
    Enable(false);
    // The handler waits for this call before it enters the next page, so an override of
    // OnExitComplete has to lead here as well.
    MenuHandler::GetInstance().OnStateExitComplete();
}

void UIPageBase::SetOnEnter() {
    const MenuHandler& menu = MenuHandler::GetInstance();
    const Handle<MainStrip> strip = menu.GetMainStrip();
    strip->SetTitle(m_title);
    // The strip may call OnMainStripAnimComplete before Set returns. The page accepts that because
    // OnFrame has already made MPS_ON_ENTER the current phase.
    strip->Set(m_mainStripType, this);
    if (TopBar* topBar = menu.GetTopBar()) topBar->Enable(m_showTopBar);
}

void UIPageBase::SetEnabled() {
    if (Fades()) m_tweenAlpha.PlayForward();
}

void UIPageBase::SetOnExit() {
    if (Fades()) m_tweenAlpha.PlayBackward();
    // That makes 0.6 seconds for a page that fades and 0.1 for the main menu, which does not; the
    // pause lets the fade run out before the page is deactivated.
    CallLater("OnExitComplete", (Fades() ? kFadeSeconds : 0) + kExitPauseSeconds, [this] { OnExitComplete(); });
}

// Noting the change, not comparing with the phase later, lets a page leave that was entered only a moment ago and
// still stands in the phase of its last exit.
void UIPageBase::RequestState(eMenuPageState state) {
    // The |= keeps a change that an earlier request noted. A hidden page still stands in
    // MPS_ON_EXIT; if it is entered and told to leave within one frame, it ends at MPS_ON_EXIT
    // again, yet SetOnExit has to run so that the handler gets its report.
    m_isPhaseDue |= state != m_requestedState;
    m_requestedState = state;
}

void UIPageBase::OnFrame() {
    if (input::WasPressed(input::Key::Back)) OnBackKey();
    UpdatePhase();
    // The flag is cleared before the hooks run, so a phase requested from within one of them stays
    // due for the next frame.
    if (!std::exchange(m_isPhaseDue, false)) return;
    LeavePhase();
    m_lastState = std::exchange(m_currentState, m_requestedState);
    ArriveInPhase();
}

void UIPageBase::UpdatePhase() {
    switch (m_currentState) {
        case MPS_ON_ENTER: return UpdateOnEnter();
        case MPS_ENABLED: return UpdateEnabled();
        case MPS_ON_EXIT: return UpdateOnExit();
        case MPS_DISABLED: return;
    }
}

void UIPageBase::LeavePhase() {
    switch (m_currentState) {
        case MPS_ON_ENTER: return ExitOnEnter();
        case MPS_ENABLED: return ExitEnabled();
        case MPS_ON_EXIT: return ExitOnExit();
        case MPS_DISABLED: return ExitDisabled();
    }
}

void UIPageBase::ArriveInPhase() {
    switch (m_currentState) {
        case MPS_ON_ENTER: return SetOnEnter();
        case MPS_ENABLED: return SetEnabled();
        case MPS_ON_EXIT: return SetOnExit();
        case MPS_DISABLED: return SetDisabled();
    }
}

}  // namespace wb::game

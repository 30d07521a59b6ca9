/*
 * Keeps the registered pages and runs the switches between them. RequestState only notes the
 * wanted page; SelectState makes it the current one and tells the old page to leave. The new page
 * is entered when the old one reports through OnStateExitComplete, or at once if there was no old
 * page.
 */
#include "game/menus/framework/MenuHandler.h"

#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"
#include "game/menus/framework/MainStrip.h"
#include "game/menus/framework/TopBar.h"
#include "game/menus/framework/UIPageBase.h"

namespace wb::game {
namespace {

RunLocal<std::optional<MenuHandler>> m_instance;

template <class T>
T* FindNamed(std::string_view name) {
    const Object* object = Object::FindByName(name);
    return object ? object->Get<T>() : nullptr;
}

eMenuStates IdOf(const UIPageBase* page) {
    return page ? page->PageID() : eMenuStates::MS_UNKNOWN;
}

}  // namespace

std::string_view NameOf(eMenuStates id) {
    constexpr std::array kNames{"MS_MAIN_MENU",
                                "MS_OPTIONS",
                                "MS_UPGRADE_PAGE",
                                "MS_PROFILE_PAGE",
                                "MS_OBJECTIVE_PAGE",
                                "MS_STATES_PAGE",
                                "MS_POWERUPS",
                                "MS_STORE_PAGE",
                                "MS_CHECKPOINT_PAGE",
                                "MS_AIRACE_PAGE",
                                "MS_FACEBOOKCHALLENGE_PAGE",
                                "MS_FACEBOOKSENTCHALLENGE_PAGE",
                                "MS_FACEBOOKSENTCHALLENGERESULT_PAGE",
                                "MS_CREDIT_PAGE",
                                "MS_ABOUT_PAGE",
                                "MS_LEADERBOARD",
                                "MS_LEADERBOARDFRIEND",
                                "MS_LEADERBOARDGLOBAL",
                                "MS_PAUSE",
                                "MS_HUD",
                                "MS_LEADERBOARDDAILY",
                                "MS_UIALERT",
                                "MS_ENOUGHCOINALERT",
                                "MS_EXITGAME",
                                "MS_FACEBOOKLOGINALART",
                                "MS_SENDCHALLANGEFRIENDALART",
                                "MS_FACEBOOKHISTORYALART",
                                "MS_COUNT",
                                "MS_UNKNOWN"};
    // Names are looked up by number, so they have to stand in the order of eMenuStates. The
    // assertion checks only their count: MS_UNKNOWN is 28, which calls for 29 names.
    static_assert(kNames.size() == static_cast<std::size_t>(eMenuStates::MS_UNKNOWN) + 1);
    return kNames.at(static_cast<std::size_t>(id));
}

MenuHandler& MenuHandler::GetInstance() {
    std::optional<MenuHandler>& instance = *m_instance;
    // After Destroy the optional is empty, and the next call makes a new handler that has no pages
    // and looks up the strip and the top bar again.
    return instance ? *instance : instance.emplace();
}

void MenuHandler::Destroy() {
    if (auto* instance = m_instance.Peek()) instance->reset();
}

// Both are looked up once, by object name, so they have to exist by the time of the first
// GetInstance call.
MenuHandler::MenuHandler() : m_mainStrip(FindNamed<MainStrip>("MainStrip")), m_topBar(FindNamed<TopBar>("TopBar")) {}

void MenuHandler::RegisterPage(UIPageBase& page) {
    if (IsStateThere(page.PageID())) return log::Warning("Page already there {}", NameOf(page.PageID()));
    m_pages.emplace_back(page);
}

UIPageBase* MenuHandler::GetState(eMenuStates id) const {
    for (UIPageBase* page : m_pages) {
        if (page && page->PageID() == id) return page;
    }
    return nullptr;
}

void MenuHandler::RequestState(eMenuStates id) {
    // A later request replaces an earlier one, so the last one before SelectState wins.
    m_requestedState = GetState(id);
}

void MenuHandler::RequestPreviousState() {
    // The history is one step deep. After going from the main menu to the options, the first call
    // leads back to the main menu, and a second one, once that switch has begun, to the options
    // again.
    if (m_lastPage) RequestState(m_lastPage->PageID());
}

eMenuStates MenuHandler::GetCurrentPageID() const {
    return IdOf(m_currentState);
}

eMenuStates MenuHandler::GetLastPageID() const {
    return IdOf(m_lastPage);
}

TopBar* MenuHandler::GetTopBar() const {
    return m_topBar;
}

MainStrip* MenuHandler::GetMainStrip() const {
    return m_mainStrip;
}

void MenuHandler::SelectState() {
    // A request is not cleared after its switch, so this comparison keeps the current page from
    // being left and entered anew each frame.
    if (!m_requestedState || m_requestedState->PageID() == GetCurrentPageID()) return;
    m_lastPage = m_currentState;
    // The current page changes only after this call, so the report that the exit is complete has
    // to come later, or the old page would be entered again. UIPageBase meets this by finishing
    // its exit from a delayed call.
    if (m_lastPage) m_lastPage->OnExit();
    m_currentState = m_requestedState;
    if (!m_lastPage) m_currentState->OnEnter();
}

void MenuHandler::OnStateExitComplete() {
    // Enters the page that is current by now, which need not be the one for which the exit began.
    if (m_currentState) m_currentState->OnEnter();
}

}  // namespace wb::game

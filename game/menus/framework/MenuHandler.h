#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/menus/framework/MenuStates.h"

namespace wb::game {

class MainStrip;
class TopBar;
class UIPageBase;

/// The menu scene's pages, and which of them is shown. It is made on first use and goes with the scene.
class MenuHandler {
public:
    static MenuHandler& GetInstance();
    MenuHandler();

    /// The first page to register keeps an id.
    void RegisterPage(UIPageBase& page);
    bool IsStateThere(eMenuStates id) const { return GetState(id) != nullptr; }
    /// Null when no page has that id.
    UIPageBase* GetState(eMenuStates id) const;
    UIPageBase* GetCurrentPage(eMenuStates id) const { return GetState(id); }

    /// The switch begins on the next frame. An id without a page only drops an earlier request.
    void RequestState(eMenuStates id);
    void RequestPreviousState();

    /// `MS_UNKNOWN` when there is none. A page is the current one from the moment that the last begins to leave.
    eMenuStates GetCurrentPageID() const;
    eMenuStates GetLastPageID() const;

    /// Null in a scene without one.
    TopBar* GetTopBar() const;
    MainStrip* GetMainStrip() const;

    /// Once a frame: begins a switch that was asked for.
    void SelectState();
    void OnStateExitComplete();
    void OnStateEnterComplete() {}
    void Reset() {}
    static void Destroy();

private:
    std::vector<Handle<UIPageBase>> m_pages;
    Handle<UIPageBase> m_currentState;
    Handle<UIPageBase> m_requestedState;
    Handle<UIPageBase> m_lastPage;
    Handle<MainStrip> m_mainStrip;
    Handle<TopBar> m_topBar;
};

}  // namespace wb::game

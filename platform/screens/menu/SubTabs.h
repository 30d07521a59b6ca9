#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/View.h"

namespace wb::platform {

/// The sub-tabs of a tab: for each name the button "<name>Tab" and the item "<name>Page".
template <class Type>
class SubTabs {
public:
    /// A tap calls `inOnClick` on the owner, which in turn calls `Show`.
    template <class Owner>
    void Bind(const ui::View& inView, std::initializer_list<std::pair<Type, std::string>> inTabs, Owner* inOwner,
              void (Owner::*inOnClick)(Type)) {
        for (const auto& [type, name] : inTabs) {
            ui::Button& button = inView.Button(name + "Tab");
            button.OnClick(inOwner, [inOwner, inOnClick, type = type] { (inOwner->*inOnClick)(type); });
            mTabs.push_back({type, button, inView.Item(name + "Page")});
        }
    }

    void Show(Type inType) const {
        for (const Tab& tab : mTabs) {
            tab.button->SetSelected(tab.type == inType);
            tab.page->SetVisible(tab.type == inType);
        }
    }

private:
    struct Tab {
        Type type;
        Handle<ui::Button> button;
        Handle<ui::Widget> page;
    };

    std::vector<Tab> mTabs;
};

}  // namespace wb::platform

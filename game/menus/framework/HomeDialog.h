#pragma once

namespace wb {
class Component;
}

/// Hides and shows the home dialog, which lies over the main menu. These do nothing unless it is the dialog on top.
namespace wb::game::home {

void Hide();
/// Only while the main menu is the current page.
void Show();
void ShowLater(Component& caller, float seconds);

}  // namespace wb::game::home

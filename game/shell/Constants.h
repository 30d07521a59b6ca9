#pragma once

#include <array>

namespace wb::game::Constants {

/// The preference with the page that the menu scene opens first.
inline constexpr char kStartWithPage[] = "StartWithPage";

// The stores' product ids: the five coin packs, then the five gem packs.
inline constexpr std::array CInapp_Android_ProductIds{
    "com.velquin.zorvanewakeblitz.coinpack1", "com.velquin.zorvanewakeblitz.coinpack2",
    "com.velquin.zorvanewakeblitz.coinpack3", "com.velquin.zorvanewakeblitz.coinpack4",
    "com.velquin.zorvanewakeblitz.coinpack5", "com.velquin.zorvanewakeblitz.gempack1",
    "com.velquin.zorvanewakeblitz.gempack2",  "com.velquin.zorvanewakeblitz.gempack3",
    "com.velquin.zorvanewakeblitz.gempack4",  "com.velquin.zorvanewakeblitz.gempack5",
};
inline constexpr std::array CInapp_Ios_ProductIds{
    "com.Velquin.zorvane3wakeblitz.coinpack1", "com.Velquin.zorvane3wakeblitz.coinpack2",
    "com.Velquin.zorvane3wakeblitz.coinpack3", "com.Velquin.zorvane3wakeblitz.coinpack4",
    "com.Velquin.zorvane3wakeblitz.coinpack5", "com.Velquin.zorvane3wakeblitz.gempack1",
    "com.Velquin.zorvane3wakeblitz.gempack2",  "com.Velquin.zorvane3wakeblitz.gempack3",
    "com.Velquin.zorvane3wakeblitz.gempack4",  "com.Velquin.zorvane3wakeblitz.gempack5",
};

}  // namespace wb::game::Constants

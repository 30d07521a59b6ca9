#pragma once

#include <array>
#include <string_view>

namespace wb::game {

enum class eChunkType {
    eChunkType_StPlain,
    eChunkType_StBendSingle,
    eChunkType_StBendDouble,
    eChunkType_LtPlain,
    eChunkType_LtCenterUp,
    eChunkType_RtPlain,
    eChunkType_StBendDoubleRev,
    eChunkType_StPlainBridge1,
    eChunkType_StPlainBridge2,
    eChunkType_StPlainBridge3,
    eChunkType_StPlainBridge4,
    eChunkType_StPlainClamp,
    eChunkType_Unknown = 111,
};

/// By the index that the track sequence uses, which is also the number of the chunk's type.
inline constexpr std::array<std::string_view, 12> kChunkNames{
    "St_Plain",           "St_Bend_Single",     "St_Bend_Double",     "Lt_Plain",
    "Lt_Center_Up",       "Rt_Plain",           "St_Bend_Double_Rev", "St_Plain_Bridge_01",
    "St_Plain_Bridge_02", "St_Plain_Bridge_03", "St_Plain_Bridge_04", "St_Plain_Clamp",
};

constexpr bool IsChunkIndex(int index) {
    return index >= 0 && index < static_cast<int>(kChunkNames.size());
}

/// The number in the names of the element sets for that type; -1 for an unknown type.
constexpr int ElementSetTypeCode(eChunkType type) {
    constexpr std::array<int, kChunkNames.size()> kCodes{0, 3, 4, 1, 5, 2, 6, 7, 8, 9, 10, 11};
    return IsChunkIndex(static_cast<int>(type)) ? kCodes[static_cast<int>(type)] : -1;
}

/// An obstacle category, and the name of a chunk's own group of obstacles for it.
struct ObstacleCategory {
    std::string_view letter;
    std::string_view group;
};

inline constexpr std::array<ObstacleCategory, 4> kObstacleCategories{{
    {"E", "ObstaclesEasy"},
    {"M", "ObstaclesMedium"},
    {"H", "ObstaclesHard"},
    {"B", "ObstaclesBeginner"},
}};

}  // namespace wb::game

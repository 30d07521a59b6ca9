#include "sandbox/server/pictures/Avatar.h"

#include <array>

#include <fmt/format.h>

namespace wb::sandbox {
namespace {

struct Tones {
    const char* light;
    const char* dark;
};

constexpr std::array<Tones, 7> kBackdrops{{{"#5EE0D8", "#1596B8"},
                                           {"#FFD98A", "#F5973B"},
                                           {"#C3B2FF", "#7561E0"},
                                           {"#FFB3B8", "#EC5F83"},
                                           {"#B4EE9B", "#37AE78"},
                                           {"#9ED3FF", "#3F7FE8"},
                                           {"#FFC7A1", "#F0694E"}}};
constexpr std::array<Tones, 5> kSkins{{{"#F2C9A0", "#DDAB7E"},
                                       {"#D9A273", "#C08757"},
                                       {"#B97C50", "#9E643C"},
                                       {"#E7B589", "#CF9868"},
                                       {"#96603C", "#7C4A2B"}}};
constexpr std::array kHairColours{"#23191A", "#3D2720", "#151824", "#5A3423"};
constexpr std::array kShirts{"#16305C", "#F7F9FC", "#E8453C", "#0E7C66", "#FFC83D",
                             "#2B2F3A", "#5B3FC4", "#0F6FDE", "#FF7A1A"};

/// Shapes in the hair's colour, behind and in front of the head.
struct Hair {
    const char* behind;
    const char* inFront;
};

constexpr std::array<Hair, 4> kMensHair{{
    {"", R"(<path d="M30 46C25 22 40 16 52 17C68 15 76 28 70 46L67 35C58 36 44 33 38 29C35 33 33 37 30 46Z"/>)"},
    {"", R"(<path d="M30 45C26 32 29 25 33 23L33 16L41 19L46 11L52 17L60 12L62 19L70 19C74 28 73 36 70 45L66 32
             C56 29 44 29 34 32Z"/>)"},
    {R"(<circle cx="34" cy="32" r="10"/><circle cx="66" cy="32" r="10"/>)",
     R"(<circle cx="39" cy="25" r="9"/><circle cx="50" cy="22" r="10"/><circle cx="61" cy="25" r="9"/>)"},
    {"", R"(<path d="M30 46C27 26 38 20 50 20C62 20 73 26 70 46L66 32C56 28 44 28 34 32Z"/>
            <path d="M30.5 48C31 64 40 73 50 73C60 73 69 64 69.5 48C66 57 62 58 58 55.500C54 54 46 54 42 55.5
             C38 58 34 57 30.5 48Z"/>)"},
}};

constexpr std::array<Hair, 4> kWomensHair{{
    {R"(<path d="M25 46C23 10 77 10 75 46L79 82H21Z"/>)",
     R"(<path d="M29 48C24 12 76 12 71 48C64 42 55 36 50 27C45 36 36 42 29 48Z"/>)"},
    {R"(<circle cx="50" cy="16" r="10"/>)",
     R"(<path d="M29 47C24 12 76 12 71 47C68 39 64 33 58 30C50 36 36 36 29 47Z"/>)"},
    {R"(<path d="M24 46C22 10 78 10 76 46C79 62 74 70 64 70H36C26 70 21 62 24 46Z"/>)",
     R"(<path d="M29 44C24 12 76 12 71 44L66 36H45L42 30L39 36H34Z"/>)"},
    {R"(<path d="M62 22C82 14 88 40 80 56C77 64 80 70 83 74C68 72 68 56 70 44Z"/>)",
     R"(<path d="M29 47C24 13 76 13 71 47C66 37 50 37 40 29C35 34 32 39 29 47Z"/>)"},
}};

constexpr const char* kEyes = R"(<g fill="#23191A"><ellipse cx="42" cy="46" rx="2" ry="2.5"/>
    <ellipse cx="58" cy="46" rx="2" ry="2.5"/></g>
    <path d="M38 40.500Q42 38.5 45.5 40.300M54.5 40.300Q58 38.5 62 40.5" fill="none" stroke="#23191A"
     stroke-width="1.5" stroke-linecap="round"/>)";
constexpr const char* kSunglasses = R"(<path d="M32 41H68V44L66 45C66 55 53 55 52 45H48C47 55 34 55 34 45L32 44Z"
     fill="#141A2B"/><path d="M38 48L42 43.500M56 48L60 43.5" stroke="#7FE6FF" stroke-width="1.4"
     stroke-linecap="round"/>)";
constexpr const char* kSpectacles = R"(<path d="M48 45.500H52" stroke="#23191A" stroke-width="1.3"/>
    <g fill="#FFFFFF" fill-opacity="0.18" stroke="#23191A" stroke-width="1.3"><circle cx="41.5" cy="46" r="6.3"/>
    <circle cx="58.5" cy="46" r="6.3"/></g>)";
constexpr const char* kEarrings = R"(<g fill="#FFD24A"><circle cx="29.5" cy="55" r="2.2"/>
    <circle cx="70.5" cy="55" r="2.2"/></g>)";

constexpr const char* kPortrait =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="4 4 92 92">
  <linearGradient id="backdrop" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>
  </linearGradient>
  <rect width="100" height="100" fill="url(#backdrop)"/>
  <path d="M0 72Q13 64 25 72T50 72T75 72T100 72V100H0Z" fill="#FFFFFF" fill-opacity="0.2"/>
  <g fill="{hair}">{behind}</g>
  <path d="M14 100C14 82 30 76 50 76C70 76 86 82 86 100Z" fill="{shirt}"/>
  <path d="M42 62H58V77C56 86 44 86 42 77Z" fill="{shade}"/>
  <g fill="{shade}"><circle cx="30" cy="49" r="4.2"/><circle cx="70" cy="49" r="4.2"/></g>
  <path d="M31 42C31 16 69 16 69 42V49C69 62 60 70 50 70C40 70 31 62 31 49Z" fill="{skin}"/>
  <g fill="{hair}">{inFront}</g>
  <path d="M50 48L47.6 53.6Q50 55.2 52.4 53.6Z" fill="{shade}"/>
  <path d="M43 58.5H57C56 66 44 66 43 58.5Z" fill="#FFFFFF"/>
  {eyes}{glasses}{earrings}
</svg>)svg";

template <class Choices>
const auto& Pick(const Choices& choices, unsigned number) {
    return choices[number % choices.size()];
}

}  // namespace

std::string DrawAvatar(unsigned number) {
    using namespace fmt::literals;
    const bool isWoman = number % 2 == 1;
    const Tones& backdrop = Pick(kBackdrops, number);
    const Tones& skin = Pick(kSkins, number);
    const Hair& hair = Pick(isWoman ? kWomensHair : kMensHair, number / 2);
    const char* glasses = number % 11 % 5 == 2 ? kSunglasses : number % 13 % 6 == 5 ? kSpectacles : "";
    return fmt::format(fmt::runtime(kPortrait), "top"_a = backdrop.light, "bottom"_a = backdrop.dark,
                       "skin"_a = skin.light, "shade"_a = skin.dark, "hair"_a = Pick(kHairColours, number / 3),
                       "behind"_a = hair.behind, "inFront"_a = hair.inFront, "shirt"_a = Pick(kShirts, number),
                       "eyes"_a = kEyes, "glasses"_a = glasses, "earrings"_a = isWoman ? kEarrings : "");
}

}  // namespace wb::sandbox

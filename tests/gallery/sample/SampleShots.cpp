/*
 * Photographs the sample host's first screen, then its practice game after twelve clicks and eight
 * seconds of play.
 */
#include "tests/app/sample/SampleHostTest.h"

namespace wb::test {
namespace {

using SampleShots = SampleHostTest;

TEST_F(SampleShots, MenuAndGame) {
    Shoot("SampleTest", ui::Theme::Game);
    Tap("practice");
    for (int i = 0; i < 12; ++i) Tap("clickMe");
    RunFor(8);
    Shoot("SampleTest-Game", ui::Theme::Game);
}

}  // namespace
}  // namespace wb::test

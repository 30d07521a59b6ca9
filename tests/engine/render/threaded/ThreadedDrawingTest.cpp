#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/render/detail/Display.h"
#include "engine/ui/Window.h"
#include "tests/support/render/SampleScenes.h"
#include "tests/support/render/VirtualDisplay.h"

// Qt's threaded render loop, as the game draws: the process's first window decides, so these tests have a process of
// their own.
namespace wb::render {
namespace {

constexpr double kFrameSeconds = 1.0 / 30;

// Each window goes while its last frame may still be being drawn on Qt's drawing thread, which reads the 3D views'
// objects as it draws them. Before the window waited for it, the drawing thread died in nearly every run.
TEST(ThreadedDrawing, WindowsComeAndGoWhileTheirFramesAreDrawn) {
    test::UseVirtualDisplay();
    for (int run = 0; run < 32; ++run) {
        SCOPED_TRACE(run);
        Loop loop;
        ui::Window window({.width = 640, .height = 360, .drawsOnItsOwnThread = true});
        test::BuildSampleCanal();
        for (int frame = 0; frame < 5; ++frame) loop.RunFrame(kFrameSeconds);
        EXPECT_GT(detail::LastFrame().triangles, 0u);
    }
}

}  // namespace
}  // namespace wb::render

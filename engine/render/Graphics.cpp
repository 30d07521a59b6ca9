/*
 * Keeps the chosen quality level and hands out the matching row of a table, with a frame format
 * that may lag behind the level. Setting a level only records it with a due time; the format moves
 * over when the quality is next read after that time. Separately, it asks the driver for its facts
 * through a short-lived context of its own.
 */
#include "engine/render/Graphics.h"

#include <array>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/detail/Display.h"
#include "engine/render/detail/Quality.h"

namespace wb::render {
namespace {

constexpr std::array<detail::Quality, kHighestQuality + 1> kLevels{{
    // view, ornaments, details, particles, reflection, a fine one, frame format
    {0.65f, 40, 0, 0.4f, 0, false, {.resolution = 0.6f}},
    {0.85f, 70, 25, 0.7f, 0, false, {}},
    {1, 90, 35, 1, 0.25f, false, {}},
    {1.25f, 250, 120, 1, 0.5f, true, {.smoothEdges = true}},
}};

constexpr double kSettleSeconds = 0.5;
constexpr GLenum kTotalVideoMemoryKb = 0x9048;  // from GL_NVX_gpu_memory_info

struct Choice {
    int level = kDefaultQuality;
    int formatLevel = kDefaultQuality;
    double formatDueAt = 0;
};

RunLocal<Choice> sChoice;

}  // namespace

int QualityLevel() {
    return sChoice->level;
}

void SetQualityLevel(int level, bool applyExpensiveChanges) {
    sChoice->level = std::clamp(level, kLowestQuality, kHighestQuality);
    sChoice->formatDueAt = applyExpensiveChanges ? 0 : Time::Unscaled() + kSettleSeconds;
}

detail::Quality detail::CurrentQuality() {
    // The format catches up only here. A change at 10 s is due at 10.5 s; another at 10.3 s moves
    // that to 10.8 s, so a quick run through the levels changes the format once.
    if (Time::Unscaled() >= sChoice->formatDueAt) sChoice->formatLevel = sChoice->level;
    Quality quality = kLevels[sChoice->level];
    quality.format = kLevels[sChoice->formatLevel].format;
    return quality;
}

GraphicsFacts GraphicsDevice() {
    GraphicsFacts facts;
    if (!detail::DisplaySize()) return facts;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return facts;

    QOpenGLFunctions& gl = *context.functions();
    const auto text = [&](GLenum name) { return QByteArray(reinterpret_cast<const char*>(gl.glGetString(name))); };
    facts.deviceVersion = ("OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER)).toStdString();
    // Drivers may add words after the number: "4.60 some text" is cut at the space, read as 4.6
    // and kept as 46.
    facts.shaderLevel = qRound(text(GL_SHADING_LANGUAGE_VERSION).split(' ').front().toDouble() * 10);
    if (context.hasExtension("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        gl.glGetIntegerv(kTotalVideoMemoryKb, &kilobytes);
        facts.memoryMegabytes = kilobytes / 1024;
    }
    context.doneCurrent();
    return facts;
}

}  // namespace wb::render

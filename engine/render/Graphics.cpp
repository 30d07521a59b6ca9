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
    {.viewScale = 0.65f, .detailDistance = 0, .particleDensity = 0.4f, .reflectionResolution = 0, .format = {0.6f}},
    {.viewScale = 0.85f, .detailDistance = 40, .particleDensity = 0.7f, .reflectionResolution = 0, .format = {}},
    {.viewScale = 1, .detailDistance = 60, .particleDensity = 1, .reflectionResolution = 0.25f, .format = {}},
    {.viewScale = 1.25f,
     .detailDistance = 160,
     .particleDensity = 1,
     .reflectionResolution = 0.5f,
     .format = {1, true}},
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

#include "engine/ui/detail/Application.h"

#include <cstdio>
#include <cstdlib>

#include <QPixmap>
#include <QSurfaceFormat>

#include "engine/log/Log.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Window.h"

#ifdef __SANITIZE_ADDRESS__
// What the libraries below keep until the process ends: font patterns, the desktop bus and, in Qt 6.4, the renderer
// of a 3D view that draws straight into the window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:QQuick3DViewport::setupDirectRenderer\n";
}
#endif

namespace wb::ui::detail {
namespace {

constexpr const char* kNoDisplay = "Cannot open a window: there is no display.";

void LogMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.toStdString();
    // The kit's font is said to lack OpenType before Qt falls back to another for Hindi, and the threaded render loop's
    // own animation driver gives way to the window's clock, which was there first.
    if (type == QtDebugMsg || type == QtInfoMsg || message.contains("OpenType support missing") ||
        message.startsWith("QUnifiedTimer: animation driver already installed")) {
        log::Debug("Qt: {}", text);
    } else if (message.contains(".qml") || QByteArrayView(context.file).endsWith(".qml")) {
        log::Error("{}{}", kQmlWarning, text);
    } else {
        log::Write(type == QtWarningMsg ? log::Level::Warning : log::Level::Error, "Qt: " + text);
    }
}

// Qt aborts when it cannot reach the display that the environment names, and offers no way to ask first.
void ExitOnFailedStart(QtMsgType type, const QMessageLogContext&, const QString& message) {
    log::Debug("Qt: {}", message.toStdString());
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "wakeblitz: %s\n", kNoDisplay);
    std::_Exit(EXIT_FAILURE);
}

bool sDrawsOnItsOwnThread = false;

bool IsDisplayNamed() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

void StartApplication(bool headless, bool threaded) {
    if (qGuiApp) return;
    if (!headless && !IsDisplayNamed()) throw NoDisplayError(kNoDisplay);
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_NO_GLIB", "1");  // only a desktop needs that event loop, and polling it is slow
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    // Everything stays on one thread unless the window asks for drawing on a thread of its own; either way a change
    // asks for its frame without delay.
    sDrawsOnItsOwnThread = threaded && !headless;
    qputenv("QSG_RENDER_LOOP", sDrawsOnItsOwnThread ? "threaded" : "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Small pictures share one texture, which a software rasteriser keeps in memory whole: sized to the window it
    // would be 2048 by 1024, twice what the pictures of a screen fill.
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH")) qputenv("QSG_ATLAS_WIDTH", "1024");
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) qputenv("QSG_ATLAS_HEIGHT", "1024");

    static int argumentCount = 1;
    static char name[] = "wakeblitz";
    static char* arguments[] = {name, nullptr};
    qInstallMessageHandler(ExitOnFailedStart);
    // Never destroyed: Qt does not start cleanly a second time, and tests have several runs in one process.
    new QGuiApplication(argumentCount, arguments);
    qInstallMessageHandler(LogMessage);
    QGuiApplication::setDesktopFileName(name);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Qt adopts the user's locale for the C library, which would change how numbers are read and written.
    std::setlocale(LC_NUMERIC, "C");
}

bool DrawsOnItsOwnThread() {
    return sDrawsOnItsOwnThread;
}

}  // namespace wb::ui::detail

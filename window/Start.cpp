#include "window/Start.h"

#include "platform/Precision.h"
#include "window/LazyIconStyle.h"

#include <QFontDatabase>

#include <cstdio>
#include <cstdlib>
#include <thread>

#ifdef ZACKENSTERN_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zackenstern {

namespace {

// While the application object starts, a fatal message can only mean that no window system
// could be reached (Qt then aborts with a long text about platform plugins). Say it plainly and
// end with status 1 instead of a crash.
void startupMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QByteArray text = message.toLocal8Bit();
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", text.constData());
        return;
    }
    std::fprintf(stderr,
                 "zackenstern: no window system could be started. Start it on a desktop, or "
                 "without one as 'xvfb-run zackenstern' or 'zackenstern -platform offscreen'.\n"
                 "(%s)\n",
                 text.constData());
    std::_Exit(1);
}

// Loads fontconfig's process-wide configuration. Safe beside any other first use: fontconfig
// installs its configuration with an atomic compare-and-swap, so a concurrent first use either
// finds it or builds its own and drops the loser.
void readFontConfiguration()
{
#ifdef ZACKENSTERN_FONTCONFIG
    FcInit();
#endif
}

} // namespace

Start::Start(int& argc, char** argv)
{
    // The figures need extended precision from the first computation on.
    setExtendedPrecision();

    std::jthread configuration(readFontConfiguration);
    qInstallMessageHandler(startupMessage);
    application_.emplace(argc, argv);
    qInstallMessageHandler(nullptr);
    configuration.join();
    // QFontDatabase may be used from any thread; it fills its list once, under its own lock.
    fontList_ = std::jthread([] { QFontDatabase::families(); });

    QApplication::setStyle(new LazyIconStyle(QApplication::style()));
    // Lets Wayland compositors match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zackenstern.zackenstern"));
}

} // namespace zackenstern

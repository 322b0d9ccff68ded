// Zackenstern: the Koch construction of a snowflake, step by step, with its exact figures.

#include "platform/Precision.h"
#include "window/Program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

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

} // namespace

int main(int argc, char** argv)
{
    // The figures need extended precision from the first computation on.
    zackenstern::setExtendedPrecision();

    qInstallMessageHandler(startupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    // Lets Wayland compositors match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zackenstern.zackenstern"));

    zackenstern::Program program;
    program.window.show();
    return application.exec();
}

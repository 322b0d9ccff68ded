#include "platform/script/QtBild.h"

#include "platform/qt/Arbeitsblatt.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <memory>

namespace zackenstern {

namespace {

QtMessageHandler qtsOwnHandler = nullptr;

// The driver's standard error holds the driver's own messages, which it writes itself and never
// through Qt's log. Qt's notes on its own set-up (debug, info and warnings, such as
// "QStandardPaths: XDG_RUNTIME_DIR not set" under cron or in CI) would only stray among them, so
// they are dropped, unless QT_LOGGING_RULES asks for Qt's log. A critical or fatal message says
// that Qt cannot do its work; it goes to Qt's own handler.
void qtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg || qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
        qtsOwnHandler(type, context, message);
    }
}

} // namespace

void dropQtNotes()
{
    if (qtsOwnHandler == nullptr) {
        qtsOwnHandler = qInstallMessageHandler(qtMessage);
    }
}

std::optional<std::string> QtBild::arbeitsblatt(const TForm1& form) const
{
    // Text needs Qt's fonts, which need an application object: made at the first worksheet, on
    // the platform that shows nothing, and kept to the end of the run. Made here, it is
    // destroyed at exit before what Qt made while it was made, as one in main() would be.
    if (QGuiApplication::instance() == nullptr) {
        static int argc = 3;
        static char name[] = "zackenstern-headless";
        static char option[] = "-platform";
        static char platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        static const std::unique_ptr<QGuiApplication> application(new QGuiApplication(argc, argv));
    }
    return arbeitsblattPdf(form, Bildform::Fenster).toStdString();
}

} // namespace zackenstern

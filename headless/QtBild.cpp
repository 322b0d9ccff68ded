#include "headless/QtBild.h"

#include "platform/qt/Arbeitsblatt.h"

#include <QGuiApplication>

#include <memory>

namespace zackenstern::headless {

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

} // namespace zackenstern::headless

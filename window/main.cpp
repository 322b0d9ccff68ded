// Zackenstern: the Koch construction of a snowflake, step by step, with its exact figures.

#include "platform/Precision.h"
#include "window/Program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool hasDisplay()
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // The figures need extended precision from the first computation on.
    zackenstern::setExtendedPrecision();
    if (!hasDisplay()) {
        std::fputs("zackenstern: no display found; start it on a desktop, or without one as "
                   "'xvfb-run zackenstern'.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    zackenstern::Program program;
    program.window.show();
    return application.exec();
}

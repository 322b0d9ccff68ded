#include "window/Program.h"

#include "platform/UserSeparators.h"

#include <QGuiApplication>

namespace zackenstern {

Program::Program(int tickIntervalMs)
    : picture(qGuiApp->devicePixelRatio()), timer1(tickIntervalMs)
{
    kennzahlen.setTrennzeichen(leseBenutzerTrennzeichen());
}

} // namespace zackenstern

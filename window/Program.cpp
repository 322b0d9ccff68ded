#include "window/Program.h"

#include "platform/UserSeparators.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

namespace zackenstern {

SeparatorWatcher::SeparatorWatcher(Kennzahlen& kennzahlen) : kennzahlen_(kennzahlen)
{
    kennzahlen_.setTrennzeichen(leseBenutzerTrennzeichen());
    QCoreApplication::instance()->installEventFilter(this);
}

bool SeparatorWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance()) {
        kennzahlen_.setTrennzeichen(leseBenutzerTrennzeichen());
    }
    return false;
}

Program::Program(int tickIntervalMs) : picture(qApp->devicePixelRatio()), timer1(tickIntervalMs) {}

} // namespace zackenstern

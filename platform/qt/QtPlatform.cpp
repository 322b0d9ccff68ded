#include "platform/qt/QtPlatform.h"

#include "form/PlatformError.h"

#include <QCoreApplication>

namespace zackenstern {

QtTimer::QtTimer(int intervalMs)
{
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { deliverTick(); });
}

void QtTimer::start()
{
    if (running()) {
        return;
    }
    timer_.start();
    // isActive() may report true although no system timer was obtained; timerId() tells.
    if (timer_.timerId() <= 0) {
        timer_.stop();
        throw PlatformError(kKeinTimerFrei);
    }
}

void QtTimer::deliverTick()
{
    if (onTick_) {
        onTick_();
    }
}

void QtEventPump::processWaitingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace zackenstern

/*
 * Turns raw mouse events into the label's clicked, entered and left signals. A left press sets
 * pressed_ and klickzahl_ to 1, and a double-click event sets it to 2. The release emits clicked
 * with that count and the pointer's kind, but only if the label is visible and the pointer is back
 * inside it.
 */
#include "window/ClickableLabel.h"

#include <QInputDevice>
#include <QMouseEvent>
#include <QPointingDevice>

namespace zackenstern {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
}

namespace {

ZeigerArt zeigerArt(const QMouseEvent& event)
{
    // The device's type picks the kind: touch screen gives Finger, stylus and airbrush give Stift,
    // and every other type counts as Maus.
    switch (event.pointingDevice()->type()) {
    case QInputDevice::DeviceType::TouchScreen:
        return ZeigerArt::Finger;
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
        return ZeigerArt::Stift;
    default: // a mouse, a touch pad, or whatever Qt adds
        return ZeigerArt::Maus;
    }
}

} // namespace

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        klickzahl_ = 1;
    }
    // Every press is accepted, whatever the button, so it is not passed on to the parent widget.
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // Pressed on the label and released on it, wherever the pointer went in between.
    const bool click = pressed_ && isVisible() && rect().contains(event->position().toPoint());
    // Cleared on each left release, so a later release without a fresh press emits nothing.
    pressed_ = false;
    event->accept();
    if (click) {
        // klickzahl_ is the count of the press being released: the second press of a double click
        // reports 2.
        emit clicked(klickzahl_, zeigerArt(*event));
    }
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        klickzahl_ = 2;
    }
    event->accept();
}

void ClickableLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void ClickableLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit left();
}

} // namespace zackenstern

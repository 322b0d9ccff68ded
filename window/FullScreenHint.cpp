/*
 * Shows a hint label at the top of the window that fades out. The label, its opacity effect, the
 * fade animation and the wait timer are made together on the first show(). The timer fires once
 * and starts the fade, and the fade's end hides the label. setZoom() records the zoom even before
 * the label exists, so that place() and the first show() use it.
 */
#include "window/FullScreenHint.h"

#include "form/Ansicht.h"
#include "form/Fenster.h"
#include "platform/qt/QtText.h"
#include "window/Aussehen.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

namespace zackenstern {

void FullScreenHint::show(double zoom)
{
    // The animation and timer are children of the label, which belongs to the window.
    if (label_ == nullptr) {
        label_ = new QLabel(fromUtf8(kVollbildHinweis), &window_);
        label_->setObjectName(QStringLiteral("VollbildHinweis"));
        setBackground(label_, kFarbePanel);
        label_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label_->setGraphicsEffect(new QGraphicsOpacityEffect(label_));
        vergehen_ = new QPropertyAnimation(label_->graphicsEffect(), "opacity", label_);
        vergehen_->setDuration(kVollbildHinweisVergehenMs);
        vergehen_->setStartValue(1.0);
        vergehen_->setEndValue(0.0);
        QObject::connect(vergehen_, &QPropertyAnimation::finished, label_, &QWidget::hide);
        warten_ = new QTimer(label_);
        warten_->setSingleShot(true);
        QObject::connect(warten_, &QTimer::timeout, vergehen_, [this] { vergehen_->start(); });
    }
    setZoom(zoom);
    // A fade already running is stopped and the opacity is reset, so a repeated show starts fully
    // visible and the timer's start() counts again from the beginning.
    vergehen_->stop();
    static_cast<QGraphicsOpacityEffect*>(label_->graphicsEffect())->setOpacity(1.0);
    label_->show();
    label_->raise();
    // Runs after setZoom's adjustSize, so centring uses the label's new width.
    place();
    warten_->start(kVollbildHinweisMs);
}

void FullScreenHint::hide()
{
    if (label_ != nullptr) {
        label_->hide();
    }
}

void FullScreenHint::setZoom(double zoom)
{
    zoom_ = zoom;
    if (label_ != nullptr) {
        label_->setFont(schrift(kVollbildHinweisSchrift, zoom_));
        label_->setMargin(qRound(kVollbildHinweisAbstand * zoom_ / 100));
        label_->adjustSize();
    }
}

void FullScreenHint::place()
{
    if (label_ != nullptr) {
        // A window 1920 wide and a label 400 wide give x = 760; the top gap scales like the
        // margin.
        label_->move((window_.width() - label_->width()) / 2, qRound(kVollbildHinweisAbstand * zoom_ / 100));
    }
}

} // namespace zackenstern

/*
 * Paints either a caller-supplied image or the shared canvas at the widget's origin, and turns a
 * left click into a signal. The click position is moved to a pixel centre.
 */
#include "window/PictureView.h"

#include "platform/qt/ImageCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace zackenstern {

PictureView::PictureView(const ImageCanvas* picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    // Qt does not clear the background before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::showCanvas()
{
    // A null image is the mark for canvas mode in paintEvent.
    image_ = QImage();
    update();
}

void PictureView::showImage(QImage image)
{
    image_ = std::move(image);
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!image_.isNull()) {
        painter.drawImage(0, 0, image_);
    } else if (picture_ != nullptr) {
        picture_->drawOn(painter);
    }
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    // A release counts only after a left press on this view.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // The platform names the pixel under the pointer by its top-left corner.
        const qreal halb = 0.5 / devicePixelRatioF();
        emit clicked(event->position() + QPointF(halb, halb));
    }
    pressed_ = false;
    event->accept();
}

} // namespace zackenstern

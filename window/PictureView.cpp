#include "window/PictureView.h"

#include "platform/qt/ImageCanvas.h"

#include <QPainter>

#include <utility>

namespace zackenstern {

PictureView::PictureView(const ImageCanvas& picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::showCanvas()
{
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
    if (image_.isNull()) {
        picture_.drawOn(painter);
    } else {
        painter.drawImage(0, 0, image_);
    }
}

} // namespace zackenstern

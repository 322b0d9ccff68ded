#include "window/PictureView.h"

#include <QImage>
#include <QPainter>

namespace zackenstern {

PictureView::PictureView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

} // namespace zackenstern

#include "window/PictureView.h"

#include "platform/qt/ImageCanvas.h"

#include <QPainter>

namespace zackenstern {

PictureView::PictureView(const ImageCanvas& picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.drawOn(painter);
}

} // namespace zackenstern

#include "platform/qt/ImageCanvas.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

namespace zackenstern {

QColor toQColor(TColor color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

namespace {
// The colour of a new canvas.
constexpr TColor kSchwarz = 0x000000;
} // namespace

ImageCanvas::ImageCanvas(qreal devicePixelRatio) : devicePixelRatio_(devicePixelRatio), einfarbig_(kSchwarz) {}

QImage& ImageCanvas::raster() const
{
    if (einfarbig_) {
        image_ = QImage(QSize(kBildSeite, kBildSeite) * devicePixelRatio_, QImage::Format_RGB32);
        image_.setDevicePixelRatio(devicePixelRatio_);
        image_.fill(toQColor(*einfarbig_));
        einfarbig_.reset();
    }
    return image_;
}

const QImage& ImageCanvas::image() const
{
    return raster();
}

void ImageCanvas::drawOn(QPainter& painter) const
{
    if (einfarbig_) {
        painter.fillRect(QRect(0, 0, kBildSeite, kBildSeite), toQColor(*einfarbig_));
    } else {
        painter.drawImage(0, 0, image_);
    }
}

void ImageCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    ++changes_;
    const int rand = std::max(penWidth_, 0);
    const bool ueberAlles = x1 <= 0 && y1 <= 0 && x2 >= kBildSeite && y2 >= kBildSeite;
    if (einfarbig_ && ueberAlles && (rand == 0 || pen_ == fill_)) {
        einfarbig_ = fill_;
        return;
    }
    QPainter painter(&raster());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect aussen(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); // QRect's corners are inclusive
    painter.fillRect(aussen, toQColor(pen_));
    const QRect innen = aussen.adjusted(rand, rand, -rand, -rand);
    if (innen.isValid()) {
        painter.fillRect(innen, toQColor(fill_));
    }
}

void ImageCanvas::polygon(std::span<const TPoint> points)
{
    ++changes_;
    points_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        points_[i] = QPoint(points[i].x, points[i].y);
    }
    QPainter painter(&raster());
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(toQColor(pen_));
    pen.setWidth(penWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(toQColor(fill_));
    painter.drawPolygon(points_.data(), static_cast<int>(points_.size()), Qt::OddEvenFill);
}

} // namespace zackenstern

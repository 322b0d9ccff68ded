/*
 * Shows the engine's raster to Qt: image() wraps the raster's own pixel words in a QImage made
 * once on first use, and drawOn() paints that image, or only a fill while the raster reports a
 * single colour.
 */
#include "platform/qt/ImageCanvas.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace zackenstern {

QColor toQColor(TColor color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

ImageCanvas::ImageCanvas(qreal devicePixelRatio) : CanvasUeber<Raster>(devicePixelRatio) {}

const QImage& ImageCanvas::image() const
{
    // A null image means none was made yet; since the QImage views the raster's storage, later
    // drawing shows in it without rebuilding.
    if (image_.isNull()) {
        // The raster's words are Format_RGB32's 0xFFRRGGBB, and its storage never moves.
        const std::span<const std::uint32_t> pixels = raster().pixels();
        const int seite = raster().seite();
        image_ = QImage(reinterpret_cast<const uchar*>(pixels.data()), seite, seite,
                        static_cast<qsizetype>(seite) * 4, QImage::Format_RGB32);
        image_.setDevicePixelRatio(raster().ratio());
    }
    return image_;
}

void ImageCanvas::drawOn(QPainter& painter) const
{
    // A one-colour raster is filled over kBildSeite logical pixels instead, which skips making the
    // image.
    if (const std::optional<TColor> farbe = raster().einfarbig()) {
        painter.fillRect(QRect(0, 0, kBildSeite, kBildSeite), toQColor(*farbe));
    } else {
        painter.drawImage(0, 0, image());
    }
}

} // namespace zackenstern

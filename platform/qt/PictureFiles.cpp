#include "platform/qt/PictureFiles.h"

#include "geometry/Umriss.h"
#include "platform/qt/ImageCanvas.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>

namespace zackenstern {

QImage pictureAfterStep(std::uint32_t step, qreal ratio)
{
    // The picture is everything painted since the reset: replaying each step's polygon keeps
    // the pixels that a later, rounded outline would not cover again.
    ImageCanvas canvas(ratio);
    Umriss umriss(canvas);
    umriss.UmrissZuruecksetzen();
    for (std::uint32_t n = 1; n <= std::min(step, Umriss::kLetzterZeichenschritt); ++n) {
        umriss.UmrissSchritt(n);
    }
    QImage image = canvas.image();
    constexpr qreal kPunkteJeMeterBei96dpi = 96 / 0.0254;
    const int dotsPerMeter = static_cast<int>(std::lround(kPunkteJeMeterBei96dpi * ratio));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace zackenstern

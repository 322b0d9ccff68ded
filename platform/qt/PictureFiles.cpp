#include "platform/qt/PictureFiles.h"

#include "geometry/NullCanvas.h"
#include "geometry/Umriss.h"
#include "platform/qt/ImageCanvas.h"

#include <QBuffer>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace zackenstern {

namespace {

QImage umrissBild(std::uint32_t step, qreal ratio)
{
    NullCanvas keinBild;
    Umriss umriss(keinBild);
    umriss.UmrissZuruecksetzen();
    const std::uint32_t letzter = std::min(step, Umriss::kLetzterZeichenschritt);
    for (std::uint32_t n = 1; n <= letzter; ++n) {
        umriss.UmrissSchritt(n);
    }
    QImage image(QSize(kBildSeite, kBildSeite) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    bildZeichnen(painter, letzter > 0 ? umriss.ecken(letzter) : std::span<const TPoint>(), Bildform::Umriss,
                 QRectF(0, 0, kBildSeite, kBildSeite));
    return image;
}

// 96 dpi times `ratio`, so that the image prints at the same size at every ratio.
void mitAufloesung(QImage& image, qreal ratio)
{
    constexpr qreal kPunkteJeMeterBei96dpi = 96 / 0.0254;
    const int dotsPerMeter = static_cast<int>(std::lround(kPunkteJeMeterBei96dpi * ratio));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

} // namespace

QImage pictureAfterStep(std::uint32_t step, qreal ratio, Bildform form)
{
    QImage image;
    if (form == Bildform::Umriss) {
        image = umrissBild(step, ratio);
    } else {
        ImageCanvas canvas(ratio);
        bildNachSchritt(canvas, step, form);
        image = canvas.image();
    }
    mitAufloesung(image, ratio);
    return image;
}

void bildZeichnen(QPainter& painter, std::span<const TPoint> ecken, Bildform form, const QRectF& wo)
{
    const double massstab = wo.width() / kBildSeite;
    const BildformFarben farben = bildformFarben(form);
    painter.save();
    painter.fillRect(wo, toQColor(farben.grund));
    if (!ecken.empty()) {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(ecken.size()));
        for (const TPoint& ecke : ecken) {
            polygon << QPointF(wo.left() + (ecke.x + 0.5) * massstab, wo.top() + (ecke.y + 0.5) * massstab);
        }
        if (farben.fuellung) {
            // Filled, as the window shows it: the edge is the fill's own.
            painter.setPen(Qt::NoPen);
            painter.setBrush(toQColor(*farben.fuellung));
        } else {
            QPen linie(toQColor(farben.linie), farben.linienbreite * massstab);
            linie.setJoinStyle(Qt::MiterJoin);
            painter.setPen(linie);
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    painter.restore();
}

void lupeZeichnen(QPainter& painter, const LupenBild& bild, const QRectF& wo)
{
    const BildformFarben farben = bildformFarben(Bildform::Fenster);
    const double massstab = wo.width() / kLupenSeite;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(wo, toQColor(farben.grund));
    if (bild.umriss.empty()) {
        if (bild.innen) {
            painter.fillRect(wo, toQColor(*farben.fuellung));
        }
        painter.restore();
        return;
    }
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(bild.umriss.size()));
    for (const LupenPunkt& p : bild.umriss) {
        polygon << QPointF(wo.left() + p.x * massstab, wo.top() + p.y * massstab);
    }
    // The polygon reaches a few units past the view, so that its clipped edges stay outside.
    painter.setClipRect(wo);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(*farben.fuellung));
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    painter.restore();
}

QImage lupenAufnahme(LupenSicht sicht, qreal ratio)
{
    sicht.geraetepixel = ratio;
    QImage image(QSize(kLupenSeite, kLupenSeite) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    lupeZeichnen(painter, lupenBild(sicht), QRectF(0, 0, kLupenSeite, kLupenSeite));
    painter.end();
    mitAufloesung(image, ratio);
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

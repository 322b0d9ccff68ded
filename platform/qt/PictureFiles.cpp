/*
 * Turns pictures into Qt images, painted pages and PNG bytes. pictureAfterStep hands a rendered
 * raster's pixels to a QImage without copying them. bildZeichnen and lupeZeichnen paint an outline
 * scaled into a given rectangle with the colours of a Bildform. lupenAufnahme renders the
 * magnifier view into an image at a device pixel ratio. mitAufloesung and pngBytes carry each
 * image's resolution into the PNG file, so that the printed size stays the same at every ratio.
 */
#include "platform/qt/PictureFiles.h"

#include "geometry/BildDatei.h"
#include "geometry/Png.h"
#include "platform/qt/ImageCanvas.h"

#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include <vector>

namespace zackenstern {

namespace {

// 96 dpi times `ratio` (punkteJeMeter), so that the image prints at the same size at every ratio.
void mitAufloesung(QImage& image, qreal ratio)
{
    // The resolution is cut to a whole number, which is all that QImage stores.
    const int dotsPerMeter = static_cast<int>(punkteJeMeter(ratio));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

} // namespace

QImage pictureAfterStep(const Bildinhalt& inhalt, qreal ratio, Bildform form)
{
    Raster bild = bildNachSchritt(inhalt, ratio, form);
    const int seite = bild.seite();
    // The image takes over the raster's pixels, which are Format_RGB32's words already.
    auto* pixels = new std::vector<std::uint32_t>(std::move(bild).pixelsNehmen());
    // The vector lives on the heap, and the cleanup function deletes it when the image's last copy
    // lets go, so the pixels live exactly as long as the image; each row is seite words of 4
    // bytes.
    QImage image(reinterpret_cast<uchar*>(pixels->data()), seite, seite, static_cast<qsizetype>(seite) * 4,
                 QImage::Format_RGB32, [](void* p) { delete static_cast<std::vector<std::uint32_t>*>(p); }, pixels);
    image.setDevicePixelRatio(ratio);
    mitAufloesung(image, ratio);
    return image;
}

void bildZeichnen(QPainter& painter, std::span<const TPoint> ecken, Bildform form, const QRectF& wo)
{
    // Picture units per unit of `wo`: a frame twice kBildSeite wide gives 2.
    const double massstab = wo.width() / kBildSeite;
    const BildformFarben farben = bildformFarben(form);
    painter.save();
    painter.fillRect(wo, toQColor(farben.grund));
    if (!ecken.empty()) {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(ecken.size()));
        for (const TPoint& ecke : ecken) {
            // Corners are whole pixel positions; adding 0.5 puts each at its pixel's centre, so
            // that corner (0, 0) at scale 2 lands 1 unit inside the frame.
            polygon << QPointF(wo.left() + (ecke.x + 0.5) * massstab, wo.top() + (ecke.y + 0.5) * massstab);
        }
        if (farben.fuellung) {
            // Filled, as the window shows it: the edge is the fill's own.
            painter.setPen(Qt::NoPen);
            painter.setBrush(toQColor(*farben.fuellung));
        } else {
            // The line width is given in picture units, so it is scaled like the corners.
            QPen linie(toQColor(farben.linie), farben.linienbreite * massstab);
            linie.setJoinStyle(Qt::MiterJoin);
            painter.setPen(linie);
            painter.setBrush(Qt::NoBrush);
        }
        // With odd-even filling, areas that the outline covers an even number of times stay
        // unfilled.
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
    // Without an outline, the view lies wholly inside or wholly outside the shape, and `innen`
    // alone decides whether it is filled.
    if (bild.umriss.empty()) {
        if (bild.innen) {
            painter.fillRect(wo, toQColor(*farben.fuellung));
        }
        // Restored before the early return, so that save() and restore() stay paired.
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
    // The view is computed for the image's device pixels, not for its logical ones.
    sicht.geraetepixel = ratio;
    QImage image(QSize(kLupenSeite, kLupenSeite) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    lupeZeichnen(painter, lupenBild(sicht), QRectF(0, 0, kLupenSeite, kLupenSeite));
    // Painting is ended before the resolution is set and the image is returned.
    painter.end();
    mitAufloesung(image, ratio);
    return image;
}

QByteArray pngBytes(const QImage& image)
{
    // After the conversion each pixel is one 32-bit word, the form pngDatei reads.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Format_RGB32's rows are whole words, so they follow one another without a gap.
    const std::size_t anzahl = static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height());
    const std::span<const std::uint32_t> pixels(reinterpret_cast<const std::uint32_t*>(rgb.constBits()), anzahl);
    return QByteArray::fromStdString(
        pngDatei(pixels, rgb.width(), rgb.height(), static_cast<std::uint32_t>(rgb.dotsPerMeterX())));
}

} // namespace zackenstern

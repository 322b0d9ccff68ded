#include "platform/qt/Arbeitsblatt.h"

#include "form/Arbeitsblatt.h"
#include "form/ArbeitsblattSeiten.h"

#include "form/TForm1.h"
#include "geometry/Umriss.h"
#include "platform/qt/PictureFiles.h"
#include "platform/qt/QtText.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <span>

namespace zackenstern {

namespace {

// The page's fonts, in points. The painter is scaled to points, and a font's point size is
// turned into the device's pixels before that scale, so it is given divided by the device's
// pixels per point.
struct Schriften {
    QString familie;
    double pixelProPunkt = 1;

    QFont operator()(double punkte, bool fett) const
    {
        QFont font(familie);
        font.setPointSizeF(punkte / pixelProPunkt);
        font.setBold(fett);
        return font;
    }
};

// Texts measured on the device before the painter's scale to points: there a text's width in
// the device's pixels is its width in points.
class GeraeteBlattmass final : public Blattmass {
public:
    GeraeteBlattmass(QPaintDevice& device, const Schriften& schrift) : device_(device), schrift_(schrift) {}

    double breite(std::string_view text, double punkte, bool fett) const override
    {
        return QFontMetricsF(schrift_(punkte, fett), &device_).horizontalAdvance(fromUtf8(text));
    }

private:
    QPaintDevice& device_;
    const Schriften& schrift_;
};

void textZeichnen(QPainter& p, const Schriften& schrift, const BlattText& t)
{
    p.setFont(schrift(t.punkte, t.fett));
    const QString text = QString::fromStdString(t.text);
    if (t.senkrecht == Zeilenlage::Grundlinie && t.waagrecht == Anker::Anfang) {
        p.drawText(QPointF(t.x, t.y), text);
        return;
    }
    // Aligned in a box of no width around the anchor, which Qt's alignment leaves the text beside.
    const Qt::Alignment waagrecht = t.waagrecht == Anker::Anfang ? Qt::AlignLeft
                                    : t.waagrecht == Anker::Mitte ? Qt::AlignHCenter
                                                                  : Qt::AlignRight;
    if (t.senkrecht == Zeilenlage::Mitte) {
        p.drawText(QRectF(t.x, t.y - t.punkte, 0, 2 * t.punkte), waagrecht | Qt::AlignVCenter | Qt::TextDontClip, text);
    } else {
        const double breite = QFontMetricsF(p.font(), p.device()).horizontalAdvance(text);
        const double links = t.waagrecht == Anker::Mitte ? t.x - breite / 2 : t.x - breite;
        p.drawText(QPointF(links, t.y), text);
    }
}

// The page `seite` of `form`'s worksheet; the picture in `bildform`.
void seiteZeichnen(QPainter& p, const Schriften& schrift, const BlattSeite& seite, const TForm1& form,
                   Bildform bildform)
{
    if (seite.bild) {
        const BlattBild& b = *seite.bild;
        const QRectF rahmen(b.x, b.y, b.seite, b.seite);
        bildZeichnen(p, b.schritt > 0 ? form.umriss().ecken(b.schritt) : std::span<const TPoint>(), bildform, rahmen);
        if (b.rahmen > 0) {
            p.save();
            p.setPen(QPen(Qt::black, b.rahmen));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rahmen);
            p.restore();
        }
    }
    for (const BlattLinie& l : seite.linien) {
        p.setPen(QPen(Qt::black, l.breite));
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    p.setPen(Qt::black);
    for (const BlattText& t : seite.texte) {
        textZeichnen(p, schrift, t);
    }
}

} // namespace

bool arbeitsblattZeichnen(QPagedPaintDevice& device, const TForm1& form, Bildform bildform)
{
    QPainter p;
    if (!p.begin(&device)) {
        return false;
    }
    // Points from here on, whatever the device's resolution; A4 shrunk to fit smaller paper,
    // such as a printer's Letter.
    const Schriften schrift{fromUtf8(kBlattSchriften.front()), device.logicalDpiX() / 72.0};
    const ArbeitsblattSeiten blatt = arbeitsblattSeiten(form, bildform, GeraeteBlattmass(device, schrift));
    const double passend = std::min({1.0, device.width() / schrift.pixelProPunkt / blatt.breite,
                                     device.height() / schrift.pixelProPunkt / blatt.hoehe});
    p.scale(schrift.pixelProPunkt * passend, schrift.pixelProPunkt * passend);
    for (const BlattSeite& seite : blatt.seiten) {
        if (&seite != &blatt.seiten.front() && !device.newPage()) {
            return false;
        }
        seiteZeichnen(p, schrift, seite, form, bildform);
    }
    return p.end();
}
QString arbeitsblattTitel(const TForm1& form)
{
    return QString::fromStdString(blattTitel(form.AnzahlSchritte()));
}

QByteArray arbeitsblattPdf(const TForm1& form, Bildform bildform, const QPageSize& papier)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(papier, QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(300);
        writer.setCreator(QString::fromStdString(blattFuss()));
        writer.setTitle(arbeitsblattTitel(form));
        arbeitsblattZeichnen(writer, form, bildform);
    }
    return bytes;
}

} // namespace zackenstern

#include "platform/qt/Arbeitsblatt.h"

#include "form/Arbeitsblatt.h"

#include "form/Fenster.h"
#include "form/TForm1.h"
#include "form/VerlaufExport.h"
#include "geometry/Umriss.h"
#include "platform/qt/PictureFiles.h"
#include "platform/qt/QtText.h"
#include "statistics/Verlauf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <vector>

namespace zackenstern {

namespace {

// The page is laid out in points (1/72 inch) on A4: 595 x 842.
constexpr double kBreite = 595;
constexpr double kHoehe = 842;
constexpr double kRand = 42;
constexpr double kInnen = kBreite - 2 * kRand;
constexpr double kBildSeitePt = 300;
// The history's rows and the page's foot.
constexpr double kZeile = 11;
constexpr double kTabelleSchrift = 6.5;
constexpr double kFussOben = kHoehe - kRand + 8;
// Where the history's header row stands on the first page, below the picture, and on the others.
constexpr double kTabelleSeite1 = kRand + 75 + kBildSeitePt + 24;
constexpr double kTabelleSonst = kRand;

// How many of the history's rows fit on a page below a header row at `oben`.
std::size_t zeilenAb(double oben)
{
    return static_cast<std::size_t>((kFussOben - 12 - oben - kZeile) / kZeile);
}

// The page's fonts, in points. The painter is scaled to points, and a font's point size is
// turned into the device's pixels before that scale, so it is given divided by the device's
// pixels per point.
struct Schriften {
    double pixelProPunkt = 1;

    QFont operator()(double punkte, bool fett = false) const
    {
        QFont font(fromUtf8(kSchriftfamilien[1]));
        font.setPointSizeF(punkte / pixelProPunkt);
        font.setBold(fett);
        return font;
    }
};

// The history's table: its columns' widths and its text size, so that the longest text of
// every column fits whole (a figure is never cut); a table too wide for the page gets smaller text.
struct Spalten {
    std::array<double, kVerlaufSpalten> breite{};
    double schrift = kTabelleSchrift;
};

QString zelltext(const Verlauf& verlauf, std::size_t zeile, std::size_t spalte)
{
    if (spalte == 0) {
        return QString::number(zeile);
    }
    return QString::fromStdString(verlauf.zeilen()[zeile].texte.*kWertLabels[spalte - 1].text);
}

QString kopftext(std::size_t spalte)
{
    return fromUtf8(spalte == 0 ? kSchrittTitel : kWertLabels[spalte - 1].titel());
}

Spalten spaltenFuer(QPaintDevice& device, const Schriften& schrift, const Verlauf& verlauf)
{
    // Measured on the device before the painter's scale to points, a text's width in the
    // device's pixels is its width in points.
    const QFontMetricsF normal(schrift(kTabelleSchrift), &device);
    const QFontMetricsF fett(schrift(kTabelleSchrift, true), &device);
    Spalten spalten;
    double summe = 0;
    for (std::size_t k = 0; k < kVerlaufSpalten; ++k) {
        double breite = fett.horizontalAdvance(kopftext(k));
        for (std::size_t i = 0; i < verlauf.size(); ++i) {
            breite = std::max(breite, normal.horizontalAdvance(zelltext(verlauf, i, k)));
        }
        spalten.breite[k] = breite + 6;
        summe += spalten.breite[k];
    }
    for (double& breite : spalten.breite) {
        breite *= kInnen / summe; // spread over the whole width, or squeezed into it
    }
    spalten.schrift = summe > kInnen ? kTabelleSchrift * kInnen / summe : kTabelleSchrift;
    return spalten;
}

// The history's table from row `erste` on, from `oben` down as far as the page allows; the
// number of rows it drew.
std::size_t tabelle(QPainter& p, const Schriften& schrift, const Spalten& spalten, const Verlauf& verlauf,
                    std::size_t erste, double oben)
{
    const auto zeile = [&](double y, const auto& text) {
        double x = kRand;
        for (std::size_t k = 0; k < kVerlaufSpalten; ++k) {
            const Qt::Alignment seite = k == 0 ? Qt::AlignLeft : Qt::AlignRight;
            p.drawText(QRectF(x + 3, y, spalten.breite[k] - 6, kZeile), seite | Qt::AlignVCenter, text(k));
            x += spalten.breite[k];
        }
    };
    p.setFont(schrift(spalten.schrift, true));
    zeile(oben, kopftext);
    p.drawLine(QPointF(kRand, oben + kZeile), QPointF(kRand + kInnen, oben + kZeile));
    p.setFont(schrift(spalten.schrift));
    const std::size_t bis = std::min(verlauf.size(), erste + zeilenAb(oben));
    for (std::size_t i = erste; i < bis; ++i) {
        zeile(oben + kZeile * static_cast<double>(i - erste + 1) + 1,
              [&](std::size_t k) { return zelltext(verlauf, i, k); });
    }
    return bis - erste;
}

// The six figures as the window shows them: each title above its value, the latest step's
// figures and then the totals, as on the window's two panels.
void kennzahlen(QPainter& p, const Schriften& schrift, const TForm1& form, double links, double oben)
{
    double y = oben;
    Element panel = Element::Panel_Neu;
    for (const ElementEintrag& e : kElemente) {
        const WertLabelEintrag* wert = nullptr;
        for (const WertLabelEintrag& w : kWertLabels) {
            wert = w.element == e.element ? &w : wert;
        }
        if (wert == nullptr) {
            continue;
        }
        if (e.eltern != panel) {
            panel = e.eltern;
            y += 12; // between the latest step and the totals
        }
        p.setFont(schrift(10));
        p.drawText(QPointF(links, y), fromUtf8(wert->titel()));
        p.setFont(schrift(11, true));
        p.drawText(QPointF(links, y + 14), QString::fromStdString(form.elements().Werte.*wert->text));
        y += 34;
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
    const Schriften schrift{device.logicalDpiX() / 72.0};
    const double passend = std::min({1.0, device.width() / schrift.pixelProPunkt / kBreite,
                                     device.height() / schrift.pixelProPunkt / kHoehe});
    p.scale(schrift.pixelProPunkt * passend, schrift.pixelProPunkt * passend);
    p.setPen(Qt::black);

    const std::uint32_t n = form.AnzahlSchritte();
    const Verlauf& verlauf = form.verlauf();
    int seiten = 1;
    for (std::size_t rest = verlauf.size() - std::min(verlauf.size(), zeilenAb(kTabelleSeite1)); rest > 0;
         rest -= std::min(rest, zeilenAb(kTabelleSonst))) {
        ++seiten;
    }

    p.setFont(schrift(20, true));
    p.drawText(QPointF(kRand, kRand + 18), arbeitsblattTitel(form));
    p.setFont(schrift(11));
    p.drawText(QPointF(kRand, kRand + 52), fromUtf8(kBlattName));
    p.drawLine(QPointF(kRand + 40, kRand + 54), QPointF(kRand + 300, kRand + 54));
    p.drawText(QPointF(kRand + 320, kRand + 52), fromUtf8(kBlattDatum));
    p.drawLine(QPointF(kRand + 365, kRand + 54), QPointF(kRand + kInnen, kRand + 54));

    const QRectF bildRahmen(kRand, kRand + 75, kBildSeitePt, kBildSeitePt);
    const std::uint32_t bildschritt = std::min(n, Umriss::kLetzterZeichenschritt);
    bildZeichnen(p, bildschritt > 0 ? form.umriss().ecken(bildschritt) : std::span<const TPoint>(), bildform,
                 bildRahmen);
    if (bildform == Bildform::Umriss) {
        p.save();
        p.setPen(QPen(Qt::black, 0.5)); // where the white picture ends on the white page
        p.setBrush(Qt::NoBrush);
        p.drawRect(bildRahmen);
        p.restore();
    }
    kennzahlen(p, schrift, form, kRand + kBildSeitePt + 24, kRand + 90);

    const Spalten spalten = spaltenFuer(device, schrift, verlauf);
    std::size_t gezeigt = 0;
    for (int seite = 1; seite <= seiten; ++seite) {
        if (seite > 1 && !device.newPage()) {
            return false;
        }
        gezeigt += tabelle(p, schrift, spalten, verlauf, gezeigt, seite == 1 ? kTabelleSeite1 : kTabelleSonst);
        p.setFont(schrift(8));
        const QRectF fuss(kRand, kFussOben, kInnen, 12);
        p.drawText(fuss, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(blattFuss()));
        p.drawText(fuss, Qt::AlignRight | Qt::AlignVCenter,
                   fromUtf8(kBlattSeite) + QString::number(seite) + fromUtf8(kBlattVon) + QString::number(seiten));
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

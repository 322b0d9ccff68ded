#include "window/VerlaufChart.h"

#include "form/TForm1.h"
#include "geometry/Umriss.h"
#include "platform/qt/ImageCanvas.h"
#include "statistics/Verlauf.h"
#include "statistics/Zahltext.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace zackenstern {

namespace {

// The area the snowflake tends to: 8/5 of the start triangle's sqrt(3)/4 m².
const Extended kGrenzflaeche = 2 * sqrt(Extended(3)) / 5;
// The top of the area axis in m², with room above the limit for its label.
constexpr int kFlaecheObenZehntel = 8;

const QColor kFlaechenFarbe = toQColor(clMaroon);
const QColor kUmfangFarbe(31, 78, 121);
const QColor kGrenzFarbe(90, 90, 90);
const QColor kGitterFarbe(222, 222, 222);

// While there are this few steps, each is marked with a dot as well.
constexpr int kPunkteBis = 60;
// At most this many labelled marks on an axis.
constexpr int kMarken = 8;

QString zahl(Extended v, int p, int d, const Trennzeichen& t)
{
    return QString::fromStdString(Zahltext(v, p, d, t));
}

QString grenzText(const Trennzeichen& t)
{
    return QStringLiteral("2·√3/5 m² ≈ %1 m²").arg(zahl(kGrenzflaeche, 16, 4, t));
}

// 1, 2 or 5 times a power of ten: the smallest such step that needs at most kMarken steps to
// reach `bis`.
int schrittweite(int bis)
{
    for (int zehner = 1;; zehner *= 10) {
        for (const int f : {1, 2, 5}) {
            if (bis <= f * zehner * kMarken) {
                return f * zehner;
            }
        }
    }
}

struct Marke {
    double wert; // in the axis' measure: the value itself, or its decimal logarithm
    QString text;
};

struct Grenzlinie {
    double wert;
    QString text;
};

// One panel: a series over the steps 0 .. xBis on its own y axis.
struct Tafel {
    QString titel;
    double yOben = 1; // the axis runs from 0 up to this, in its measure
    std::vector<Marke> yMarken;
    std::vector<QPointF> punkte; // (step, measure)
    QColor farbe;
    std::optional<Grenzlinie> grenze;
};

void zeichne(QPainter& p, const QRectF& aussen, const Tafel& tafel, int xBis, const QColor& text)
{
    const QFontMetricsF fm(p.font());
    double markenBreite = 0;
    for (const Marke& m : tafel.yMarken) {
        markenBreite = std::max(markenBreite, fm.horizontalAdvance(m.text));
    }
    const double zeile = fm.height();
    const QRectF feld = aussen.adjusted(markenBreite + 10, zeile + 12, -12, -(2 * zeile + 8));
    if (feld.width() < 20 || feld.height() < 20) {
        return;
    }
    const auto px = [&](double x) { return feld.left() + feld.width() * x / xBis; };
    const auto py = [&](double y) { return feld.bottom() - feld.height() * y / tafel.yOben; };

    p.setPen(QPen(tafel.farbe));
    p.drawText(QRectF(aussen.left(), aussen.top(), aussen.width(), zeile), Qt::AlignLeft | Qt::AlignVCenter,
               tafel.titel);

    for (const Marke& m : tafel.yMarken) {
        const double y = py(m.wert);
        p.setPen(QPen(kGitterFarbe, 0));
        p.drawLine(QPointF(feld.left(), y), QPointF(feld.right(), y));
        p.setPen(QPen(text));
        p.drawText(QRectF(aussen.left(), y - zeile / 2, markenBreite + 4, zeile), Qt::AlignRight | Qt::AlignVCenter,
                   m.text);
    }
    const int xSchritt = schrittweite(xBis);
    for (int x = 0; x <= xBis; x += xSchritt) {
        const double xp = px(x);
        p.setPen(QPen(kGitterFarbe, 0));
        p.drawLine(QPointF(xp, feld.top()), QPointF(xp, feld.bottom()));
        p.setPen(QPen(text));
        p.drawText(QRectF(xp - 40, feld.bottom() + 3, 80, zeile), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(x));
    }
    p.setPen(QPen(text, 0));
    p.drawLine(feld.bottomLeft(), feld.bottomRight());
    p.drawLine(feld.bottomLeft(), feld.topLeft());
    p.drawText(QRectF(feld.left(), feld.bottom() + zeile + 5, feld.width(), zeile), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Schritt"));

    if (tafel.grenze) {
        const double y = py(tafel.grenze->wert);
        QPen gestrichelt(kGrenzFarbe, 1, Qt::DashLine);
        p.setPen(gestrichelt);
        p.drawLine(QPointF(feld.left(), y), QPointF(feld.right(), y));
        p.drawText(QRectF(feld.left(), y - zeile - 2, feld.width() - 4, zeile), Qt::AlignRight | Qt::AlignBottom,
                   tafel.grenze->text);
    }

    p.save();
    p.setClipRect(feld.adjusted(-4, -4, 4, 4));
    std::vector<QPointF> linie;
    linie.reserve(tafel.punkte.size());
    for (const QPointF& punkt : tafel.punkte) {
        linie.emplace_back(px(punkt.x()), py(punkt.y()));
    }
    p.setPen(QPen(tafel.farbe, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(linie.data(), static_cast<int>(linie.size()));
    if (xBis <= kPunkteBis) {
        p.setBrush(tafel.farbe);
        for (const QPointF& punkt : linie) {
            p.drawEllipse(punkt, 2.5, 2.5);
        }
    }
    p.restore();
}

} // namespace

VerlaufChart::VerlaufChart(const TForm1& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setAccessibleName(QStringLiteral("Diagramm des Verlaufs"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    sync();
}

QSize VerlaufChart::sizeHint() const
{
    return {760, 280};
}

QSize VerlaufChart::minimumSizeHint() const
{
    return {420, 180};
}

void VerlaufChart::sync()
{
    const Verlauf& verlauf = form_.verlauf();
    const Trennzeichen& t = form_.kennzahlen().trennzeichen();
    const QString grenze = QStringLiteral(" Grenzwert der Fläche: %1.").arg(grenzText(t));
    if (verlauf.size() <= 1) {
        setAccessibleDescription(
            QStringLiteral("Gesamt-Fläche und Gesamt-Umfang über den Schritten; noch kein Schritt.") + grenze);
    } else {
        const std::size_t n = verlauf.size() - 1;
        const Wertanzeigen& letzte = verlauf.zeilen()[n].texte;
        setAccessibleDescription(QStringLiteral("Gesamt-Fläche und Gesamt-Umfang über den Schritten 0 bis %1. "
                                                "Nach Schritt %1: Gesamt-Fläche %2, Gesamt-Umfang %3.")
                                     .arg(n)
                                     .arg(QString::fromStdString(letzte.Label_QMeterGesamt),
                                          QString::fromStdString(letzte.Label_MeterGesamt))
                                 + grenze);
    }
    update();
}

void VerlaufChart::paintEvent(QPaintEvent*)
{
    const Verlauf& verlauf = form_.verlauf();
    const Trennzeichen& t = form_.kennzahlen().trennzeichen();
    const auto zeilen = verlauf.zeilen();
    const int n = std::max(static_cast<int>(zeilen.size()) - 1, 0);
    const int xBis = std::max(n, static_cast<int>(Umriss::kLetzterZeichenschritt));

    Tafel flaeche{QStringLiteral("Gesamt-Fläche in m²"), kFlaecheObenZehntel / 10.0, {}, {}, kFlaechenFarbe,
                  Grenzlinie{kGrenzflaeche.toDouble(), QStringLiteral("Grenzwert ") + grenzText(t)}};
    for (int k = 0; k <= kFlaecheObenZehntel; ++k) {
        flaeche.yMarken.push_back({k / 10.0, zahl(Extended(k) / 10, 2, 1, t)});
    }
    // The perimeter on a logarithmic axis from 1 m up to the next power of ten; 0 m at step 0
    // has no place on it.
    Tafel umfang{QStringLiteral("Gesamt-Umfang in m, logarithmisch"), 1, {}, {}, kUmfangFarbe, std::nullopt};
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Kennwerte& w = zeilen[i].werte;
        flaeche.punkte.emplace_back(static_cast<double>(i), w.gesamtFlaeche.toDouble());
        if (w.gesamtUmfang > 0) {
            umfang.punkte.emplace_back(static_cast<double>(i), std::log10(w.gesamtUmfang.toDouble()));
        }
    }
    const int dekaden = umfang.punkte.empty() ? 1 : std::max(1, static_cast<int>(std::ceil(umfang.punkte.back().y())));
    umfang.yOben = dekaden;
    const int dekadenSchritt = schrittweite(dekaden);
    for (int e = 0; e <= dekaden; e += dekadenSchritt) {
        umfang.yMarken.push_back({static_cast<double>(e), zahl(Extended::pow10(e), 4, 0, t)});
    }

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor text = palette().color(QPalette::WindowText);
    const QRectF ganz = QRectF(rect()).adjusted(8, 8, -8, -4);
    const double halb = ganz.width() / 2;
    zeichne(p, QRectF(ganz.left(), ganz.top(), halb - 8, ganz.height()), flaeche, xBis, text);
    zeichne(p, QRectF(ganz.left() + halb + 8, ganz.top(), halb - 8, ganz.height()), umfang, xBis, text);
}

} // namespace zackenstern

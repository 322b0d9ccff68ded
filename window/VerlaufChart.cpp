#include "window/VerlaufChart.h"

#include "form/TForm1.h"
#include "form/VerlaufAchsen.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/QtText.h"
#include "statistics/Verlauf.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace zackenstern {

namespace {

const QColor kFlaechenFarbe = toQColor(clMaroon);
const QColor kUmfangFarbe(31, 78, 121);
const QColor kGrenzFarbe(90, 90, 90);
const QColor kGitterFarbe(222, 222, 222);

// While the step axis is this short, each step is marked with a dot as well.
constexpr int kPunkteBis = 60;
// Room around a point for the line's width and its dot, in pixels.
constexpr double kPunktRand = 4;
// The axis marks take at most this share of a panel's width; wider marks (the perimeter's,
// written out to 10^60) are set smaller, down to kKleinsteMarken of the font's size, and
// beyond that cut at the panel's left edge, so that the plot keeps its room.
constexpr double kMarkenAnteil = 0.45;
constexpr double kKleinsteMarken = 0.5;

struct Marke {
    double wert; // in the axis' measure: the value itself, or its decimal logarithm
    QString text;
};

struct Grenzlinie {
    double wert;
    QString text;
};

// One panel: a series over the steps 0 .. xBis on its own y axis from 0 to yOben, laid out in
// `aussen`, plotted in `feld`.
struct Tafel {
    QString titel;
    double yOben = 1;
    std::vector<Marke> yMarken;
    double markenSkala = 1; // the marks' font size relative to the chart's
    std::vector<QPointF> punkte; // (step, measure)
    QColor farbe;
    std::optional<Grenzlinie> grenze;
    int xBis = 1;
    QRectF aussen;
    QRectF feld;
    double markenBreite = 0;

    QPointF auf(QPointF punkt) const
    {
        return {feld.left() + feld.width() * punkt.x() / xBis, feld.bottom() - feld.height() * punkt.y() / yOben};
    }
};

void anordnen(Tafel& tafel, const QRectF& aussen, const QFontMetricsF& fm)
{
    for (const Marke& m : tafel.yMarken) {
        tafel.markenBreite = std::max(tafel.markenBreite, fm.horizontalAdvance(m.text));
    }
    const double hoechstens = aussen.width() * kMarkenAnteil;
    if (tafel.markenBreite > hoechstens) {
        tafel.markenSkala = std::max(hoechstens / tafel.markenBreite, kKleinsteMarken);
        tafel.markenBreite = hoechstens;
    }
    const double zeile = fm.height();
    tafel.aussen = aussen;
    tafel.feld = aussen.adjusted(tafel.markenBreite + 10, zeile + 12, -12, -(2 * zeile + 8));
}

// The series of `tafel` from step `ab` on, as far as `zeigt` says a piece is to be drawn. Per
// point i, the piece from i - 1 to i, then the dot at i: each stroked on its own, with round
// caps that join it to the next. A pixel then gets the same paint whether the whole series is
// drawn at once or the pieces of a new point are added to what an earlier painting left.
template <typename Zeigt>
void zeichneReihe(QPainter& p, const Tafel& tafel, double ab, const Zeigt& zeigt)
{
    const QRectF& feld = tafel.feld;
    const bool mitPunkten = tafel.xBis <= kPunkteBis;
    p.save();
    p.setClipRect(feld.adjusted(-kPunktRand, -kPunktRand, kPunktRand, kPunktRand), Qt::IntersectClip);
    p.setPen(QPen(tafel.farbe, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(tafel.farbe);
    for (std::size_t i = 0; i < tafel.punkte.size(); ++i) {
        if (tafel.punkte[i].x() < ab) {
            continue;
        }
        const QPointF b = tafel.auf(tafel.punkte[i]);
        if (i > 0) {
            const QPointF a = tafel.auf(tafel.punkte[i - 1]);
            if (zeigt(QRectF(a, b).normalized().adjusted(-kPunktRand, -kPunktRand, kPunktRand, kPunktRand))) {
                p.drawLine(a, b);
            }
        }
        if (mitPunkten && zeigt(QRectF(b.x() - kPunktRand, b.y() - kPunktRand, 2 * kPunktRand, 2 * kPunktRand))) {
            p.drawEllipse(b, 2.5, 2.5);
        }
    }
    p.restore();
}

// Draws what of `tafel` lies in `sichtbar`: the texts, lines and pieces of the series there.
void zeichne(QPainter& p, const Tafel& tafel, const QRegion& sichtbar, const QColor& text)
{
    const QRectF& feld = tafel.feld;
    if (feld.width() < 20 || feld.height() < 20 || !sichtbar.intersects(tafel.aussen.toAlignedRect())) {
        return;
    }
    const auto zeigt = [&](const QRectF& wo) { return sichtbar.intersects(wo.toAlignedRect().adjusted(-1, -1, 1, 1)); };
    const double zeile = p.fontMetrics().height();
    const auto schreibe = [&](const QRectF& wo, int ausrichtung, const QString& was) {
        if (zeigt(wo)) {
            p.drawText(wo, ausrichtung, was);
        }
    };
    const auto linie = [&](const QPointF& a, const QPointF& b) {
        if (zeigt(QRectF(a, b).normalized())) {
            p.drawLine(a, b);
        }
    };

    p.setPen(QPen(tafel.farbe));
    schreibe(QRectF(tafel.aussen.left(), tafel.aussen.top(), tafel.aussen.width(), zeile),
             Qt::AlignLeft | Qt::AlignVCenter, tafel.titel);
    p.save();
    p.setClipRect(tafel.aussen, Qt::IntersectClip);
    QFont markenSchrift = p.font();
    if (markenSchrift.pixelSize() > 0) {
        markenSchrift.setPixelSize(std::max(1, qRound(markenSchrift.pixelSize() * tafel.markenSkala)));
    } else {
        markenSchrift.setPointSizeF(markenSchrift.pointSizeF() * tafel.markenSkala);
    }
    for (const Marke& m : tafel.yMarken) {
        const double y = tafel.auf({0, m.wert}).y();
        p.setPen(QPen(kGitterFarbe, 0));
        linie(QPointF(feld.left(), y), QPointF(feld.right(), y));
        p.setPen(QPen(text));
        p.setFont(markenSchrift);
        schreibe(QRectF(tafel.aussen.left(), y - zeile / 2, tafel.markenBreite + 4, zeile),
                 Qt::AlignRight | Qt::AlignVCenter, m.text);
    }
    p.restore();
    const int xSchritt = schrittweite(tafel.xBis);
    // In a narrow panel a step number that would touch the last one is left out; its grid line stays.
    double frei = -std::numeric_limits<double>::infinity();
    for (int x = 0; x <= tafel.xBis; x += xSchritt) {
        const double xp = tafel.auf({static_cast<double>(x), 0}).x();
        p.setPen(QPen(kGitterFarbe, 0));
        linie(QPointF(xp, feld.top()), QPointF(xp, feld.bottom()));
        const QString zahl = QString::number(x);
        const double halbeBreite = p.fontMetrics().horizontalAdvance(zahl) / 2.0;
        if (xp - halbeBreite >= frei) {
            p.setPen(QPen(text));
            schreibe(QRectF(xp - 40, feld.bottom() + 3, 80, zeile), Qt::AlignHCenter | Qt::AlignTop, zahl);
            frei = xp + halbeBreite + p.fontMetrics().horizontalAdvance(QLatin1Char(' '));
        }
    }
    p.setPen(QPen(text, 0));
    linie(feld.bottomLeft(), feld.bottomRight());
    linie(feld.bottomLeft(), feld.topLeft());
    schreibe(QRectF(feld.left(), feld.bottom() + zeile + 5, feld.width(), zeile), Qt::AlignHCenter | Qt::AlignTop,
             QStringLiteral("Schritt"));

    if (tafel.grenze) {
        const double y = tafel.auf({0, tafel.grenze->wert}).y();
        p.setPen(QPen(kGrenzFarbe, 1, Qt::DashLine));
        linie(QPointF(feld.left(), y), QPointF(feld.right(), y));
        // Above the line, at its right end; where the panel is too narrow for one line, the
        // text breaks between words onto a second line above.
        const int ausrichtung = Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap;
        const double breite = feld.width() - 4;
        const QRectF umfasst
            = QFontMetricsF(p.font()).boundingRect(QRectF(0, 0, breite, 4 * zeile), ausrichtung, tafel.grenze->text);
        const double hoehe = umfasst.height();
        schreibe(QRectF(feld.left(), y - hoehe - 2, breite, hoehe), ausrichtung, tafel.grenze->text);
    }

    zeichneReihe(p, tafel, 0, zeigt);
}

// Both panels of the chart for `verlauf`, laid out side by side in `flaeche`.
struct Entwurf {
    Tafel flaeche;
    Tafel umfang;
};

Entwurf entwerfen(const Verlauf& verlauf, const Trennzeichen& t, int xBis, int dekaden, const QRectF& ganz,
                  const QFontMetricsF& fm)
{
    Entwurf e;
    e.flaeche.titel = QStringLiteral("Gesamt-Fläche in m²");
    e.flaeche.yOben = kFlaecheObenZehntel / 10.0;
    e.flaeche.farbe = kFlaechenFarbe;
    e.flaeche.grenze = Grenzlinie{grenzflaeche().toDouble(), fromUtf8(grenzText(t))};
    for (const AchsenMarke& m : flaechenMarken(t)) {
        e.flaeche.yMarken.push_back({m.wert, fromUtf8(m.text)});
    }
    // The perimeter on a logarithmic axis from 1 m; 0 m at step 0 has no place on it.
    e.umfang.titel = QStringLiteral("Gesamt-Umfang in m, logarithmisch");
    e.umfang.yOben = dekaden;
    e.umfang.farbe = kUmfangFarbe;
    for (const AchsenMarke& m : umfangMarken(dekaden, t)) {
        e.umfang.yMarken.push_back({m.wert, fromUtf8(m.text)});
    }
    const auto zeilen = verlauf.zeilen();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Kennwerte& w = zeilen[i].werte;
        const auto x = static_cast<double>(i);
        e.flaeche.punkte.emplace_back(x, w.gesamtFlaeche.toDouble());
        if (w.gesamtUmfang > 0) {
            e.umfang.punkte.emplace_back(x, std::log10(w.gesamtUmfang.toDouble()));
        }
    }
    e.flaeche.xBis = xBis;
    e.umfang.xBis = xBis;
    const double halb = ganz.width() / 2;
    anordnen(e.flaeche, QRectF(ganz.left(), ganz.top(), halb - 8, ganz.height()), fm);
    anordnen(e.umfang, QRectF(ganz.left() + halb + 8, ganz.top(), halb - 8, ganz.height()), fm);
    return e;
}

QRectF innenflaeche(const QRect& rect)
{
    return QRectF(rect).adjusted(8, 8, -8, -4);
}

} // namespace

VerlaufChart::VerlaufChart(const TForm1& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setAccessibleName(QStringLiteral("Diagramm des Verlaufs"));
    // The chart paints its own background; a step's painting adds to what is there.
    setAttribute(Qt::WA_OpaquePaintEvent);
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

VerlaufChart::Achsen VerlaufChart::achsen() const
{
    const Verlauf& verlauf = form_.verlauf();
    const auto zeilen = verlauf.zeilen();
    const int letzter = std::max(static_cast<int>(zeilen.size()) - 1, 0);
    const Extended groessterUmfang = zeilen.empty() ? Extended(0) : zeilen.back().werte.gesamtUmfang;
    return {xBisFuer(letzter), dekadenFuer(groessterUmfang), form_.kennzahlen().trennzeichen(), size(),
            verlauf.anfaenge()};
}

void VerlaufChart::sync()
{
    const Verlauf& verlauf = form_.verlauf();
    const Trennzeichen& t = form_.kennzahlen().trennzeichen();
    const QString grenze = QStringLiteral(" %1.").arg(fromUtf8(grenzText(t)));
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

    const Achsen jetzt = achsen();
    if (!isVisible() || jetzt != gemalt_ || verlauf.size() < gemalteZeilen_ || gemalteZeilen_ == 0) {
        nurNeues_ = QRegion();
        update();
        return;
    }
    // Only the pieces from the last painted points on are new.
    const Entwurf e = entwerfen(verlauf, t, jetzt.xBis, jetzt.dekaden, innenflaeche(rect()), QFontMetricsF(font()));
    for (const Tafel* tafel : {&e.flaeche, &e.umfang}) {
        QRectF neu;
        for (const QPointF& punkt : tafel->punkte) {
            if (punkt.x() + 1 >= static_cast<double>(gemalteZeilen_)) {
                const QPointF a = tafel->auf(punkt);
                neu |= QRectF(a.x() - kPunktRand, a.y() - kPunktRand, 2 * kPunktRand, 2 * kPunktRand);
            }
        }
        if (!neu.isEmpty()) {
            const QRect bereich = neu.toAlignedRect().adjusted(-1, -1, 1, 1);
            nurNeues_ += bereich;
            update(bereich);
        }
    }
}

void VerlaufChart::paintEvent(QPaintEvent* event)
{
    const Verlauf& verlauf = form_.verlauf();
    const Achsen jetzt = achsen();
    const Entwurf e = entwerfen(verlauf, form_.kennzahlen().trennzeichen(), jetzt.xBis, jetzt.dekaden,
                                innenflaeche(rect()), QFontMetricsF(font()));
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRegion& region = event->region();
    if (!nurNeues_.isEmpty() && (region - nurNeues_).isEmpty() && jetzt == gemalt_) {
        // Only new pieces of the series: they go on top of what the last painting left.
        const auto ueberall = [](const QRectF&) { return true; };
        for (const Tafel* tafel : {&e.flaeche, &e.umfang}) {
            zeichneReihe(p, *tafel, static_cast<double>(gemalteZeilen_), ueberall);
        }
    } else {
        p.fillRect(region.boundingRect(), palette().base());
        const QColor text = palette().color(QPalette::WindowText);
        zeichne(p, e.flaeche, region, text);
        zeichne(p, e.umfang, region, text);
    }
    gemalt_ = jetzt;
    gemalteZeilen_ = verlauf.size();
    nurNeues_ = QRegion();
}

} // namespace zackenstern

/*
 * Paints the history's chart from the two panels that diagramm() lays out for the widget's current
 * size and font. sync() compares the axes of the last painting (gemalt_) with the current ones.
 * When they match and the history only grew, it gathers boxes around the points from the last
 * painted step on into nurNeues_ and requests just those areas; otherwise it requests a full
 * repaint. paintEvent() then either draws the series' new pieces over the pixels already there,
 * which WA_OpaquePaintEvent keeps, or fills the background and draws every panel against the
 * region. Either way it records what it painted.
 */
#include "window/VerlaufChart.h"

#include "form/TForm1.h"
#include "form/VerlaufFenster.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/QtText.h"
#include "statistics/Verlauf.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace zackenstern {

namespace {

// The chart's texts as a font sets them.
class QtSchriftmass final : public Schriftmass {
public:
    explicit QtSchriftmass(const QFont& font) : fm_(font) {}

    double breite(std::string_view text) const override { return fm_.horizontalAdvance(fromUtf8(text)); }
    double zeile() const override { return fm_.height(); }

private:
    QFontMetricsF fm_;
};

QPointF qt(DiagrammPunkt punkt)
{
    return {punkt.x, punkt.y};
}

QRectF qt(const DiagrammFlaeche& flaeche)
{
    return {flaeche.x, flaeche.y, flaeche.breite, flaeche.hoehe};
}

QFont skaliert(QFont font, double skala)
{
    // A scale of 1 leaves the font untouched, whether it is set in pixels or points.
    if (skala == 1) {
        return font;
    }
    if (font.pixelSize() > 0) {
        // Pixel sizes are rounded and kept at least 1: 13 px at 0.8 gives 10, and 1 px at 0.3
        // gives 0, which becomes 1.
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * skala)));
    } else {
        font.setPointSizeF(font.pointSizeF() * skala);
    }
    return font;
}

// Where the anchor lies on a length: at its start, its middle or its end.
double anteil(Anker anker)
{
    switch (anker) {
    case Anker::Anfang:
        // Anfang leaves the loop and gets the final 0, so the text starts at the anchor.
        break;
    case Anker::Mitte:
        return 0.5;
    case Anker::Ende:
        return 1;
    }
    return 0;
}

// This square is used both to test whether a point shows and, in sync(), to mark new areas, so the
// two agree on a point's extent.
QRectF punktKasten(QPointF mitte)
{
    return {mitte.x() - kPunktRand, mitte.y() - kPunktRand, 2 * kPunktRand, 2 * kPunktRand};
}

// The series from step `ab` on, as far as `zeigt` says a piece is to be drawn.
template <typename Zeigt>
void zeichneReihe(QPainter& p, const DiagrammReihe& reihe, std::size_t ab, const Zeigt& zeigt)
{
    p.save();
    p.setClipRect(qt(reihe.rahmen), Qt::IntersectClip);
    const QColor farbe = toQColor(reihe.farbe);
    p.setPen(QPen(farbe, kReihenBreite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(farbe);
    for (std::size_t i = 0; i < reihe.punkte.size(); ++i) {
        // ersterSchritt turns the index into a step number. The piece at index i is the segment
        // from i-1 to i, so with `ab` set to the painted steps the first drawn segment starts at
        // the last point already painted.
        if (reihe.ersterSchritt + i < ab) {
            continue;
        }
        const QPointF b = qt(reihe.punkte[i]);
        if (i > 0) {
            const QPointF a = qt(reihe.punkte[i - 1]);
            // The segment's bounding box is widened by kPunktRand on each side so the pen's width
            // and round caps count when testing visibility.
            if (zeigt(QRectF(a, b).normalized().adjusted(-kPunktRand, -kPunktRand, kPunktRand, kPunktRand))) {
                p.drawLine(a, b);
            }
        }
        if (reihe.mitPunkten && zeigt(punktKasten(b))) {
            p.drawEllipse(b, kPunktRadius, kPunktRadius);
        }
    }
    p.restore();
}

// Draws what of `tafel` lies in `sichtbar`.
void zeichne(QPainter& p, const DiagrammTafel& tafel, const QRegion& sichtbar, const QColor& text)
{
    // A panel wholly outside the region is skipped without saving the painter's state.
    if (!sichtbar.intersects(qt(tafel.aussen).toAlignedRect())) {
        return;
    }
    // The box is grown by one pixel so antialiased edges that spill into a neighbouring pixel are
    // still redrawn.
    const auto zeigt = [&](const QRectF& wo) { return sichtbar.intersects(wo.toAlignedRect().adjusted(-1, -1, 1, 1)); };
    const auto farbe = [&](std::optional<TColor> f) { return f ? toQColor(*f) : text; };
    p.save();
    p.setClipRect(qt(tafel.aussen), Qt::IntersectClip);
    for (const DiagrammLinie& linie : tafel.linien) {
        if (!zeigt(QRectF(qt(linie.a), qt(linie.b)).normalized())) {
            continue;
        }
        QPen stift(farbe(linie.farbe), 1);
        if (linie.gestrichelt) {
            stift.setDashPattern({kStrichmuster[0], kStrichmuster[1]});
        }
        p.setPen(stift);
        p.drawLine(qt(linie.a), qt(linie.b));
    }
    // Each text is scaled from this base font, not from the previous text's font; it is set back
    // before the series is drawn.
    const QFont schrift = p.font();
    for (const DiagrammText& t : tafel.texte) {
        const QFont font = skaliert(schrift, t.skala);
        const QFontMetricsF fm(font);
        const QString was = fromUtf8(t.text);
        const QSizeF groesse(fm.horizontalAdvance(was), fm.height());
        // A text 40 wide anchored at x 100 starts at 100 with Anfang, 80 with Mitte and 60 with
        // Ende.
        const QRectF wo(t.anker.x - groesse.width() * anteil(t.waagrecht),
                        t.anker.y - groesse.height() * anteil(t.senkrecht), groesse.width(), groesse.height());
        if (zeigt(wo)) {
            p.setFont(font);
            p.setPen(farbe(t.farbe));
            p.drawText(wo, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, was);
        }
    }
    p.setFont(schrift);
    zeichneReihe(p, tafel.reihe, 0, zeigt);
    p.restore();
}

} // namespace

VerlaufChart::VerlaufChart(const TForm1& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setAccessibleName(fromUtf8(kDiagrammZugang));
    // The chart paints its own background; a step's painting adds to what is there.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // While hidden, this only sets the description and requests a full painting.
    sync();
}

QSize VerlaufChart::sizeHint() const
{
    return {kDiagrammGroesse.breite, kDiagrammGroesse.hoehe};
}

QSize VerlaufChart::minimumSizeHint() const
{
    return {kDiagrammMindestgroesse.breite, kDiagrammMindestgroesse.hoehe};
}

VerlaufChart::Achsen VerlaufChart::achsen() const
{
    const Verlauf& verlauf = form_.verlauf();
    // The count of beginnings is part of the axes, so a new history forces a full repaint even
    // when the axes match.
    return {diagrammAchsen(verlauf), form_.kennzahlen().trennzeichen(), size(), verlauf.anfaenge()};
}

std::array<DiagrammTafel, 2> VerlaufChart::entwerfen() const
{
    return diagramm(form_.verlauf(), form_.kennzahlen().trennzeichen(), width(), height(), QtSchriftmass(font()));
}

void VerlaufChart::sync()
{
    const Verlauf& verlauf = form_.verlauf();
    setAccessibleDescription(fromUtf8(diagrammBeschreibung(verlauf, form_.kennzahlen().trennzeichen())));

    // A full repaint is needed when hidden, when the axes changed, when the history shrank, or
    // when nothing has been painted yet. Any pending partial area is dropped.
    if (!isVisible() || achsen() != gemalt_ || verlauf.size() < gemalteZeilen_ || gemalteZeilen_ == 0) {
        nurNeues_ = QRegion();
        update();
        return;
    }
    // Only the pieces from the last painted points on are new.
    for (const DiagrammTafel& tafel : entwerfen()) {
        const DiagrammReihe& reihe = tafel.reihe;
        QRectF neu;
        for (std::size_t i = 0; i < reihe.punkte.size(); ++i) {
            // This includes the last painted point: with 5 steps painted and ersterSchritt 0,
            // points 4 onward count. QRectF's |= keeps the bounding rectangle, so it also covers
            // the segments between them.
            if (reihe.ersterSchritt + i + 1 >= gemalteZeilen_) {
                neu |= punktKasten(qt(reihe.punkte[i]));
            }
        }
        if (!neu.isEmpty()) {
            // The one-pixel margin matches the one zeigt uses.
            const QRect bereich = neu.toAlignedRect().adjusted(-1, -1, 1, 1);
            nurNeues_ += bereich;
            update(bereich);
        }
    }
}

void VerlaufChart::paintEvent(QPaintEvent* event)
{
    const Achsen jetzt = achsen();
    const std::array<DiagrammTafel, 2> tafeln = entwerfen();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRegion& region = event->region();
    // The partial path is taken only if every pixel to paint lies in nurNeues_ and the axes are
    // unchanged. Any other exposure, such as a window uncovered, paints in full.
    if (!nurNeues_.isEmpty() && (region - nurNeues_).isEmpty() && jetzt == gemalt_) {
        // Only new pieces of the series: they go on top of what the last painting left.
        const auto ueberall = [](const QRectF&) { return true; };
        for (const DiagrammTafel& tafel : tafeln) {
            zeichneReihe(p, tafel.reihe, gemalteZeilen_, ueberall);
        }
    } else {
        // Only the region's bounding rectangle is cleared, and each panel then draws what falls in
        // the region.
        p.fillRect(region.boundingRect(), palette().base());
        const QColor text = palette().color(QPalette::WindowText);
        for (const DiagrammTafel& tafel : tafeln) {
            zeichne(p, tafel, region, text);
        }
    }
    gemalt_ = jetzt;
    gemalteZeilen_ = form_.verlauf().size();
    nurNeues_ = QRegion();
}

} // namespace zackenstern

// The magnifier: one view computed and drawn, at growing factors, in both views and at 1 and 2
// device pixels per unit. The goal is one frame, 16 ms, for each; the counters show that the
// work depends on what the view shows, not on the factor. Run through bench/run.sh.

#include "geometry/Lupe.h"
#include "geometry/TColor.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace zackenstern {
namespace {

QColor qFarbe(TColor c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// At factor 1 the whole figure, the most a view shows; above it a corner of the limit figure
// (a third of the way along the upper right edge), where the edge crosses the view.
LupenSicht sicht(const benchmark::State& state)
{
    LupenSicht s;
    s.stufe = static_cast<int>(state.range(0));
    if (s.stufe > 0) {
        s.mitteX = Extended(964) / 3;
        s.mitteY = 132;
    }
    s.bildart = state.range(1) == 0 ? LupenBildart::Schritt : LupenBildart::Grenzfigur;
    s.schritt = 6; // the main picture's last drawn step
    s.geraetepixel = static_cast<double>(state.range(2));
    return s;
}

void zaehlen(benchmark::State& state, const LupenBild& bild)
{
    state.counters["points"] = static_cast<double>(bild.umriss.size());
    state.counters["pieces"] = static_cast<double>(bild.stuecke);
}

// The view alone.
void BM_LupenBild(benchmark::State& state)
{
    const LupenSicht s = sicht(state);
    LupenBild bild;
    for (auto _ : state) {
        bild = lupenBild(s);
        benchmark::DoNotOptimize(bild.umriss.data());
    }
    zaehlen(state, bild);
}

// The view and its drawing, as a window shows it: the maroon square and the cream polygon
// without a pen, with or without antialiasing, into an image of the view's device pixels.
void BM_LupeGezeichnet(benchmark::State& state)
{
    const LupenSicht s = sicht(state);
    const int seite = kLupenSeite * static_cast<int>(s.geraetepixel);
    QImage bildpunkte(seite, seite, QImage::Format_ARGB32_Premultiplied);
    LupenBild bild;
    for (auto _ : state) {
        bild = lupenBild(s);
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(bild.umriss.size()));
        for (const LupenPunkt& p : bild.umriss) {
            polygon.append(QPointF(p.x, p.y));
        }
        QPainter painter(&bildpunkte);
        painter.setRenderHint(QPainter::Antialiasing, state.range(3) != 0);
        painter.scale(s.geraetepixel, s.geraetepixel);
        painter.fillRect(QRectF(0, 0, kLupenSeite, kLupenSeite), qFarbe(clMaroon));
        painter.setPen(Qt::NoPen);
        painter.setBrush(qFarbe(clCream));
        if (!polygon.isEmpty()) {
            painter.drawPolygon(polygon, Qt::OddEvenFill);
        } else if (bild.innen) {
            painter.fillRect(QRectF(0, 0, kLupenSeite, kLupenSeite), qFarbe(clCream));
        }
        painter.end();
        benchmark::DoNotOptimize(bildpunkte.constBits());
    }
    zaehlen(state, bild);
}

void faktoren(benchmark::internal::Benchmark* b, bool gezeichnet)
{
    if (gezeichnet) {
        b->ArgNames({"stufe", "grenzfigur", "pixel", "glatt"});
    } else {
        b->ArgNames({"stufe", "grenzfigur", "pixel"});
    }
    // Antialiased, and for the drawing also without.
    for (int glatt = 1; glatt >= (gezeichnet ? 0 : 1); --glatt) {
        for (const int pixel : {1, 2}) {
            for (const int ansicht : {0, 1}) {
                for (const int stufe : {0, 5, 10, 20, kLupeGroessteStufe}) {
                    if (gezeichnet) {
                        b->Args({stufe, ansicht, pixel, glatt});
                    } else {
                        b->Args({stufe, ansicht, pixel});
                    }
                }
            }
        }
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LupenBild)->Apply([](benchmark::internal::Benchmark* b) { faktoren(b, false); });
BENCHMARK(BM_LupeGezeichnet)->Apply([](benchmark::internal::Benchmark* b) { faktoren(b, true); });

} // namespace
} // namespace zackenstern

BENCHMARK_MAIN();

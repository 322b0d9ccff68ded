// The cost of the whole animation against the bare cost of its parts, in the same run, and the
// engine's picture and PNG against Qt's drawing and PNG writer. Run through bench/run.sh, which
// prints the ratios.

#include "form/EventPump.h"
#include "form/Timer.h"
#include "form/TForm1.h"
#include "geometry/BildDatei.h"
#include "geometry/NullCanvas.h"
#include "geometry/Raster.h"
#include "geometry/Umriss.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/PictureFiles.h"
#include "statistics/Kennzahlen.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <vector>

namespace zackenstern {
namespace {

class IdleTimer final : public Timer {
public:
    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    bool running() const override { return running_; }

private:
    bool running_ = false;
};

class NoEvents final : public EventPump {
public:
    void processWaitingEvents() override {}
};

// Reset and 36 steps through the form, drawing into the real picture.
void BM_WholeAnimation(benchmark::State& state)
{
    ImageCanvas canvas;
    Umriss umriss(canvas);
    Kennzahlen kennzahlen;
    IdleTimer timer;
    NoEvents events;
    TForm1 form(umriss, kennzahlen, timer, events);
    for (auto _ : state) {
        form.NeueAnimation();
        for (int i = 0; i < 36; ++i) {
            form.Label_SchrittClick();
        }
        benchmark::DoNotOptimize(form.elements());
    }
}
BENCHMARK(BM_WholeAnimation)->Unit(benchmark::kMicrosecond);

// The outlines of steps 1 to 6, all 3601 entries each, as the picture receives them.
std::vector<Umriss::Puffer> stepOutlines()
{
    NullCanvas canvas;
    Umriss umriss(canvas);
    umriss.UmrissZuruecksetzen();
    std::vector<Umriss::Puffer> outlines;
    for (std::uint32_t n = 1; n <= 6; ++n) {
        umriss.UmrissSchritt(n);
        outlines.push_back(umriss.Eckpunkte());
    }
    return outlines;
}

// What the animation cannot do without: one maroon rectangle and six cream polygons of 3601
// points into the picture's raster, and the ten copies of the buffer that five refinements make.
void BM_BareParts(benchmark::State& state)
{
    const std::vector<Umriss::Puffer> outlines = stepOutlines();
    Raster raster;
    Umriss::Puffer buffer{};
    Umriss::Puffer copy{};
    for (auto _ : state) {
        raster.setFillColor(clMaroon);
        raster.setPenColor(clMaroon);
        raster.rectangle(0, 0, kBildSeite, kBildSeite);
        raster.setFillColor(clCream);
        raster.setPenColor(clCream);
        for (const Umriss::Puffer& outline : outlines) {
            raster.polygon(outline);
        }
        for (int i = 0; i < 5; ++i) {
            copy = buffer;
            benchmark::DoNotOptimize(copy);
            buffer = copy;
            benchmark::DoNotOptimize(buffer);
        }
        benchmark::DoNotOptimize(raster.pixels().data());
    }
}
BENCHMARK(BM_BareParts)->Unit(benchmark::kMicrosecond);

// One cream polygon of step 6 (3601 points, fill and pen) at range(0) / 100 device pixels per
// pixel, into the engine's raster and, as the yardstick, with QPainter into a QImage of that
// pixel ratio (how the picture was drawn before the engine drew it).
void BM_Step6Polygon(benchmark::State& state)
{
    const double ratio = static_cast<double>(state.range(0)) / 100;
    const Umriss::Puffer outline = stepOutlines().back();
    Raster raster(ratio);
    raster.setFillColor(clCream);
    raster.setPenColor(clCream);
    raster.pixels();
    for (auto _ : state) {
        raster.polygon(outline);
        benchmark::DoNotOptimize(raster.pixels().data());
    }
}
BENCHMARK(BM_Step6Polygon)->ArgName("ratio%")->Arg(100)->Arg(125)->Arg(200)->Arg(300)->Arg(400)
    ->Unit(benchmark::kMicrosecond);

void BM_Step6PolygonQt(benchmark::State& state)
{
    const double ratio = static_cast<double>(state.range(0)) / 100;
    std::vector<QPoint> points;
    for (const TPoint& p : stepOutlines().back()) {
        points.emplace_back(p.x, p.y);
    }
    QImage image(QSize(kBildSeite, kBildSeite) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const QColor cream(255, 251, 240);
    for (auto _ : state) {
        QPainter painter(&image);
        QPen pen(cream);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(cream);
        painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Step6PolygonQt)->ArgName("ratio%")->Arg(100)->Arg(125)->Arg(200)->Arg(300)->Arg(400)
    ->Unit(benchmark::kMicrosecond);

// The picture after step 6 drawn afresh at range(0) / 100 (the reset and six polygons), as the
// window draws it at a zoom above 100 % and every PNG export does.
void BM_PictureAfterStep6(benchmark::State& state)
{
    const double ratio = static_cast<double>(state.range(0)) / 100;
    for (auto _ : state) {
        const Raster bild = bildNachSchritt({6}, ratio);
        benchmark::DoNotOptimize(bild.pixels().data());
    }
}
BENCHMARK(BM_PictureAfterStep6)->ArgName("ratio%")->Arg(100)->Arg(300)->Arg(400)->Unit(benchmark::kMicrosecond);

// The PNG file of the picture after step 6 at range(0) / 100, against Qt's PNG writer; the
// counter is the file's size.
void BM_PngAfterStep6(benchmark::State& state)
{
    const Raster bild = bildNachSchritt({6}, static_cast<double>(state.range(0)) / 100);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = bildPng(bild).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["KB"] = static_cast<double>(bytes) / 1000;
}
BENCHMARK(BM_PngAfterStep6)->ArgName("ratio%")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_PngAfterStep6Qt(benchmark::State& state)
{
    const QImage bild = pictureAfterStep({6}, static_cast<double>(state.range(0)) / 100);
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        bild.save(&buffer, "PNG");
        bytes = png.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["KB"] = static_cast<double>(bytes) / 1000;
}
BENCHMARK(BM_PngAfterStep6Qt)->ArgName("ratio%")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// A reset and the figure steps 1 to range(0), texts included. The cost of one step at 7..36 is
// the difference between the runs to 36 and to 6, divided by 30 (bench/run.sh prints it).
void BM_FigureSteps(benchmark::State& state)
{
    const auto last = static_cast<std::uint32_t>(state.range(0));
    Kennzahlen kennzahlen;
    kennzahlen.setTrennzeichen(Trennzeichen{".", ","});
    Wertanzeigen labels;
    for (auto _ : state) {
        kennzahlen.KennzahlenZuruecksetzen(labels);
        for (std::uint32_t n = 1; n <= last; ++n) {
            kennzahlen.KennzahlenSchritt(n, labels);
        }
        benchmark::DoNotOptimize(labels);
    }
}
BENCHMARK(BM_FigureSteps)->Arg(6)->Arg(36)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zackenstern

BENCHMARK_MAIN();

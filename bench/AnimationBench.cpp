// The cost of the whole animation against the bare cost of its parts, in the same run.
// Run through bench/run.sh, which prints the ratios.

#include "form/EventPump.h"
#include "form/Timer.h"
#include "form/TForm1.h"
#include "geometry/Umriss.h"
#include "platform/qt/ImageCanvas.h"
#include "statistics/Kennzahlen.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <array>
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

// What the animation cannot do without: one maroon rectangle and six cream polygons of 3601
// points into a Format_RGB32 image, and the ten copies of the buffer that five refinements make.
void BM_BareParts(benchmark::State& state)
{
    std::vector<std::vector<QPoint>> polygons;
    {
        ImageCanvas canvas;
        Umriss umriss(canvas);
        umriss.UmrissZuruecksetzen();
        for (std::uint32_t n = 1; n <= 6; ++n) {
            umriss.UmrissSchritt(n);
            std::vector<QPoint> points;
            for (const TPoint& p : umriss.Eckpunkte()) {
                points.emplace_back(p.x, p.y);
            }
            polygons.push_back(std::move(points));
        }
    }
    QImage image(kBildSeite, kBildSeite, QImage::Format_RGB32);
    Umriss::Puffer buffer{};
    Umriss::Puffer copy{};
    const QColor maroon(128, 0, 0);
    const QColor cream(255, 251, 240);
    for (auto _ : state) {
        {
            QPainter painter(&image);
            painter.fillRect(0, 0, kBildSeite, kBildSeite, maroon);
        }
        for (const auto& points : polygons) {
            QPainter painter(&image);
            painter.setPen(cream);
            painter.setBrush(cream);
            painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
        }
        for (int i = 0; i < 5; ++i) {
            copy = buffer;
            benchmark::DoNotOptimize(copy);
            buffer = copy;
            benchmark::DoNotOptimize(buffer);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BareParts)->Unit(benchmark::kMicrosecond);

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

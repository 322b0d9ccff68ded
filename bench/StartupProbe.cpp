// Starts either the real window, as main() does, or a bare Qt window (a plain QApplication and
// a QMainWindow with one label, the yardstick) and exits after the first frame is painted. Prints the time from main() to the
// end of that paint in milliseconds and the peak resident memory in KiB.
// usage: zackenstern-startup-probe zackenstern|bare

#include "form/Fenster.h"
#include "platform/qt/QtText.h"
#include "window/DesktopFrame.h"
#include "window/Program.h"
#include "window/Start.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

// Ends the run after the first paint of the watched window.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(Clock::time_point start) : start_(start) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [this] {
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%.3f %ld\n", ms, usage.ru_maxrss);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Clock::time_point start_;
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    const auto begun = Clock::now();
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    std::optional<zackenstern::Start> start;
    std::optional<QApplication> plain;
    if (bare) {
        plain.emplace(argc, argv);
    } else {
        start.emplace(argc, argv);
    }
    FirstPaint firstPaint(begun);
    std::unique_ptr<zackenstern::Program> program;
    std::unique_ptr<QMainWindow> yardstick;
    QWidget* window = nullptr;
    if (bare) {
        yardstick = std::make_unique<QMainWindow>();
        const std::string_view text = zackenstern::eintrag(zackenstern::Element::Label_Schritte).text;
        yardstick->setCentralWidget(new QLabel(zackenstern::fromUtf8(text)));
        yardstick->resize(zackenstern::kOuterSize);
        window = yardstick.get();
    } else {
        program = std::make_unique<zackenstern::Program>();
        window = &program->window;
    }
    window->installEventFilter(&firstPaint);
    window->show();
    return QApplication::exec();
}

#pragma once

#include "app/TForm1.h"
#include "geometry/Umriss.h"
#include "platform/ImageCanvas.h"
#include "statistics/Kennzahlen.h"
#include "window/MainWindow.h"
#include "window/QtPlatform.h"

#include <QObject>

namespace zackenstern {

// Re-reads the user's separators whenever the application is told that the system's regional
// settings changed. The texts made afterwards use them; texts already shown keep their form.
class SeparatorWatcher final : public QObject {
public:
    explicit SeparatorWatcher(Kennzahlen& kennzahlen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Kennzahlen& kennzahlen_;
};

// Everything the program creates once and keeps for the whole run, in the order of start-up:
// the picture, the outline, the figures with the user's separators, the timer, the form, and
// the window, whose construction runs the form's creation handler. Needs a QApplication.
struct Program {
    // `tickIntervalMs` is Timer1's interval; only tests pass anything else.
    explicit Program(int tickIntervalMs = Timer::kIntervalMs);

    // Drawn at the screen's resolution (see ImageCanvas).
    ImageCanvas picture;
    Umriss umriss{picture};
    Kennzahlen kennzahlen;
    QtTimer timer1;
    QtEventPump events;
    TForm1 form{umriss, kennzahlen, timer1, events};
    SeparatorWatcher separatorWatcher{kennzahlen};
    MainWindow window{form, picture, timer1};
};

} // namespace zackenstern

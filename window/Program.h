#pragma once

#include "form/Bedienung.h"
#include "form/TForm1.h"
#include "geometry/Umriss.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/QtPlatform.h"
#include "statistics/Kennzahlen.h"
#include "window/MainWindow.h"

#include <QTranslator>

namespace zackenstern {

// Everything the program creates once and keeps for the whole run, in the order of start-up:
// the picture, the outline, the figures with the user's separators, the timer, the form, its
// Bedienung and the window, whose construction runs the form's creation handler. Needs a QApplication.
//
// The separators are read once, here: Qt on Linux announces no change of the desktop's number
// settings, so a change applies from the next start.
struct Program {
    // `tickIntervalMs` is Timer1's interval; only tests pass anything else.
    explicit Program(int tickIntervalMs = Timer::kIntervalMs);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Qt's own texts (the text box's context menu, standard dialogs) in German, like the
    // program's; where the translations are not installed they stay English.
    QTranslator qtTexte;
    // Drawn at the screen's resolution (see ImageCanvas).
    ImageCanvas picture;
    Umriss umriss{picture};
    Kennzahlen kennzahlen;
    QtTimer timer1;
    QtEventPump events;
    TForm1 form{umriss, kennzahlen, timer1, events};
    // The view and every input rule of the window.
    Bedienung bedienung{form, Oberflaeche::Desktop};
    MainWindow window{form, bedienung, picture, timer1};
};

} // namespace zackenstern

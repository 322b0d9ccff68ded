#pragma once

#include "form/Bedienung.h"
#include "form/Programm.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/QtPlatform.h"
#include "window/MainWindow.h"

#include <QTranslator>

namespace zackenstern {

// Everything the program creates once and keeps for the whole run, in the order of start-up:
// the engine's parts (Programmteile: the picture, drawn at the screen's resolution (see
// ImageCanvas), the outline, the figures, the timer on Qt's clock, the event pump and the
// form), Qt's texts, the form's Bedienung and the window, whose construction runs the form's
// creation handler. The window goes first, so no event reaches the form after it. Needs a
// QApplication.
//
// The separators are read once, here: Qt on Linux announces no change of the desktop's number
// settings, so a change applies from the next start.
struct Program : Programmteile<ImageCanvas, QtTimer, QtEventPump> {
    // `tickIntervalMs` is Timer1's interval; only tests pass anything else.
    explicit Program(int tickIntervalMs = Timer::kIntervalMs);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Qt's own texts (the text box's context menu, standard dialogs) in German, like the
    // program's; where the translations are not installed they stay English.
    QTranslator qtTexte;
    // The view and every input rule of the window.
    Bedienung bedienung{form, Oberflaeche::Desktop};
    MainWindow window{form, bedienung, picture, timer1};
};

} // namespace zackenstern

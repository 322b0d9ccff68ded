#pragma once

#include "form/Ansicht.h"
#include "form/Fenster.h"
#include "geometry/TColor.h"

#include <QFont>
#include <QKeySequence>

class QFrame;
class QWidget;

// How the form's descriptions of a window look on Qt: its fonts, its colours and its keys.
// Shared by every window the form describes.

namespace zackenstern {

// The font of `s` at `zoom` percent: the first of kSchriftfamilien the machine has, else the
// desktop's general font.
QFont schrift(Schrift s, double zoom = kZoomStart);

// Fills `widget` with `color` (a button: its face) behind text in kFarbeText.
void setBackground(QWidget* widget, TColor color);

// Gives `frame` the raised bevel of a panel, in kFarbeBevelHell and kFarbeBevelSchatten.
void setBevel(QFrame* frame);

// The key sequence of `kuerzel`; empty for Taste::Keine.
QKeySequence tastenfolge(Kuerzel kuerzel);

} // namespace zackenstern

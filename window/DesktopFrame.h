#pragma once

#include "form/Fenster.h"
#include "form/VerlaufFenster.h"

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;
class QWindow;

namespace zackenstern {

// Where the window starts and how large, title bar, menu bar and frame included.
inline constexpr QPoint kOuterPosition{172, 159};
inline constexpr QSize kOuterSize{780, 570};
// The client area below the menu bar that the layout was drawn in: 780 x 570 less a 4 px
// sizeable border on each side, a 19 px title bar and a 19 px menu bar. Right of the
// panels it leaves 13 px and below the picture 11 px, against 9 px left of and above the
// picture. The window starts with at least this client area, so that on a desktop with
// taller bars the layout shows as drawn, margins included, and no scroll bar appears.
inline constexpr QSize kClientArea{772, 524};
static_assert(kClientArea.width() >= kClientBreite && kClientArea.height() >= kClientHoehe);

// The outer size the window starts with, before the screen is taken into account, on a
// desktop that draws `frame` around it; `bars` is what the window's own bars (the menu bar)
// take from its inside, in width and height. At zoom 1 it is kOuterSize where the desktop's
// frame and the bars leave kClientArea inside kOuterSize, and otherwise larger by what is
// missing; at another zoom, kOuterSize and kClientArea are that much larger (`bars` are
// measured at the zoom already).
QSize outerSizeFor(QMargins frame, QSize bars, qreal zoom = 1);

// A window of `size` at `at`, made to lie inside `available`: no larger than it (the window
// then scrolls its contents), and moved up or left as far as needed, never past its top or
// left edge.
QRect inAvailable(QPoint at, QSize size, QRect available);

// The client rectangle `client` of a window framed by `frame`, both in device-independent
// pixels, made to lie with its frame inside `available` in device pixels too, at `ratio`
// device pixels per device-independent pixel on a screen whose top-left corner is `origin`
// (where both kinds of pixels meet). Qt rounds a window's place and its size to device pixels
// each on its own, and it reports the screen's area and the frame rounded to
// device-independent pixels, so at a ratio such as 1.25, 1.5 or 1.75 a window that fits in
// device-independent pixels may end a device pixel beyond the screen. `client` is moved right
// and down where its frame would begin before `available`, then left and up, and shrunk only
// where moving is not enough, each by whole device-independent pixels, until it fits for every
// device rectangle that Qt's rounded figures stand for. At ratio 1 nothing is rounded, and a
// `client` that fits is left as it is.
QRect fitOnDevice(QRect client, QMargins frame, QRect available, QPoint origin, qreal ratio);

// The outer rectangle of the window at start, for `frame` and `bars` as in outerSizeFor and
// on a screen whose free area is `available`: outerSizeFor at kOuterPosition, inside
// `available` (see inAvailable). On a usual desktop that is kOuterSize at kOuterPosition.
QRect startFrame(QMargins frame, QSize bars, QRect available, qreal zoom = 1);

// The size the window "Verlauf" opens with, inside its frame (see form/VerlaufFenster.h).
inline constexpr QSize kVerlaufGroesse{kVerlaufStartgroesse.breite, kVerlaufStartgroesse.hoehe};

// Where the window "Verlauf" opens, frame included, when it is `size` large with its frame: for
// a main window whose outer rectangle is `main` and whose picture lies at `picture`, on a screen
// whose free area is `available`, all in the same coordinates. The window is no larger than
// `available` and lies inside it. Of the places there it takes one that covers the least of the
// picture; of those, one that covers the least of `controls` (the clickable labels, which a
// teacher keeps using); of those, one that covers the least of the main window; of those, the
// nearest to the
// place right of the main window, level with its top. So where the screen has room beside the
// main window, it opens beside it, on the right where it can.
QRect verlaufFrame(QRect main, QRect picture, QRect controls, QRect available, QSize size);

// Where a second window of `size` (inside its frame) opens beside the shown main window `main`,
// inside its frame: as verlaufFrame places it for the picture and the clickable labels as they
// show on the screen. Before the second window is shown the desktop has not framed it yet; it
// will frame it as it framed the main window. It lies on the screen in device pixels too (see
// fitOnDevice).
QRect besideMainWindow(const QWidget& main, QSize size);

// Gives the shown `window` the size `size` inside its frame, its frame's top-left corner where
// it is as far as the screen's available area allows (see inAvailable), lying on the screen in
// device pixels too (see fitOnDevice).
void resizeOnScreen(QWidget& window, QSize size);

// Gives `window` the start frame (see startFrame) for a desktop frame of `frame`, on the
// screen at kOuterPosition, lying on that screen in device pixels too (see fitOnDevice).
// `window` must have its central widget and menu bar.
void placeOnScreen(QMainWindow& window, QMargins frame, qreal zoom = 1);

// The desktop's general font (menus, dialogs, the window "Verlauf") at `prozent` percent.
QFont desktopFont(double prozent);

// Gives `window`, already placed, the outer size of outerSizeFor at `zoom`, the top-left
// corner of its client area at `at` where the result stays inside the available area of its
// screen, in device pixels too (see fitOnDevice).
void followZoom(QMainWindow& window, QMargins frame, qreal zoom, QPoint at);

// The frame (title bar and borders) that the desktop will draw around `window`, in the
// window's device-independent pixels, as far as the platform can tell before the window is
// shown; empty where it cannot tell. `window` must exist on the platform (QWindow::create(),
// or winId() of its widget) and must not have been shown yet.
//
// On X11 the window manager is asked (_NET_REQUEST_FRAME_EXTENTS), which Qt does not do: Qt
// knows the frame only once the window is mapped and framed. Elsewhere this is what
// QWindow::frameMargins() reports before the window is shown.
QMargins frameBeforeShow(QWindow& window);

} // namespace zackenstern

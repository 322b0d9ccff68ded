#pragma once

#include <QMargins>

class QWindow;

namespace zackenstern {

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

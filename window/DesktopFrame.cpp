#include "window/DesktopFrame.h"

#include "platform/qt/QtText.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#ifdef ZACKENSTERN_X11
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#endif

namespace zackenstern {

#ifdef ZACKENSTERN_X11
namespace {

// A window manager that announces the request answers it as soon as it reads it (openbox
// within 2 to 10 ms); one that has not answered by then is not waited for any longer, so
// start-up is never held up by more than this.
constexpr std::chrono::milliseconds kAnswerWithin{100};

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool announces(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported, xcb_atom_t wanted)
{
    constexpr std::uint32_t kAtomsAtMost = 4096;
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, kAtomsAtMost), nullptr));
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = atoms + xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, end, wanted) != end;
}

// _NET_FRAME_EXTENTS of `window` in device pixels, once the window manager has set it.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    // left, right, top, bottom
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}

// Asks the window manager to set _NET_FRAME_EXTENTS on the unmapped window, as the frame it
// would draw for the window as it is now, and waits for the answer. Qt's own connection is
// used for requests and replies only, so no event is taken from Qt.
std::optional<QMargins> askWindowManager(const QWindow& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_get_geometry_cookie_t geometry = xcb_get_geometry(connection, id);
    const auto intern = [connection](const char* name) {
        return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    };
    const xcb_intern_atom_cookie_t supportedCookie = intern("_NET_SUPPORTED");
    const xcb_intern_atom_cookie_t requestCookie = intern("_NET_REQUEST_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t extentsCookie = intern("_NET_FRAME_EXTENTS");
    const Owned<xcb_get_geometry_reply_t> where(xcb_get_geometry_reply(connection, geometry, nullptr));
    const xcb_atom_t supported = atom(connection, supportedCookie);
    const xcb_atom_t request = atom(connection, requestCookie);
    const xcb_atom_t extents = atom(connection, extentsCookie);
    if (!where || !announces(connection, where->root, supported, request)) {
        return std::nullopt;
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, where->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + kAnswerWithin;
    for (;;) {
        if (std::optional<QMargins> answer = frameExtents(connection, id, extents)) {
            return answer;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace
#endif

QMargins frameBeforeShow(QWindow& window)
{
#ifdef ZACKENSTERN_X11
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (const std::optional<QMargins> device = askWindowManager(window)) {
            const qreal ratio = window.devicePixelRatio();
            return QMargins(qRound(device->left() / ratio), qRound(device->top() / ratio),
                            qRound(device->right() / ratio), qRound(device->bottom() / ratio));
        }
    }
#endif
    return window.frameMargins();
}

QSize outerSizeFor(QMargins frame, QSize bars, qreal zoom)
{
    const QSize around(frame.left() + frame.right() + bars.width(), frame.top() + frame.bottom() + bars.height());
    return (kOuterSize * zoom).expandedTo(kClientArea * zoom + around);
}

QRect inAvailable(QPoint at, QSize size, QRect available)
{
    const QSize bounded = size.boundedTo(available.size());
    const auto fit = [](int from, int length, int first, int end) {
        return std::max(first, std::min(from, end - length));
    };
    return {QPoint(fit(at.x(), bounded.width(), available.left(), available.left() + available.width()),
                   fit(at.y(), bounded.height(), available.top(), available.top() + available.height())),
            bounded};
}

namespace {

// One axis of fitOnDevice, relative to the screen's origin: a window from `at` of `length`
// device-independent pixels with `before` and `after` of frame, inside `from` .. `from` +
// `extent` as Qt reports them.
std::pair<int, int> fitAxis(int at, int length, int before, int after, int from, int extent, qreal ratio)
{
    // Qt rounds each figure on its own, halves up: a device length d is reported as
    // qRound(d / ratio), so a reported n stands for a d from (n - 0.5) * ratio up to, but not
    // including, (n + 0.5) * ratio.
    // At a whole ratio the screen's figures are taken as exact, as they are wherever the ratio
    // divides the screen's and its panels' sizes in device pixels, as desktops at 200 % give them.
    const bool whole = ratio == std::floor(ratio);
    const auto smallest = [ratio, whole](int n) {
        return whole ? qRound(n * ratio) : std::max(0, static_cast<int>(std::ceil((n - 0.5) * ratio)));
    };
    const auto largest = [ratio](int n) { return static_cast<int>(std::ceil((n + 0.5) * ratio)) - 1; };
    const auto device = [ratio](int n) { return qRound(n * ratio); };
    const int frameBefore = largest(before);
    const int frameAfter = largest(after);
    const int first = largest(from);
    const int end = smallest(from) + smallest(extent);
    while (device(at) - frameBefore < first) {
        ++at;
    }
    // Qt maps a window's far edge either as its place plus its rounded length or as the rounded
    // place of that edge, depending on the path the geometry takes; either has to fit.
    const auto farEdge = [&] { return std::max(device(at) + device(length), device(at + length)); };
    while (length > 0 && farEdge() + frameAfter > end) {
        if (device(at - 1) - frameBefore >= first) {
            --at;
        } else {
            --length;
        }
    }
    return {at, length};
}

} // namespace

QRect fitOnDevice(QRect client, QMargins frame, QRect available, QPoint origin, qreal ratio)
{
    const QRect relative = client.translated(-origin);
    const QRect area = available.translated(-origin);
    const auto [x, width] = fitAxis(relative.x(), client.width(), frame.left(), frame.right(), area.x(),
                                    area.width(), ratio);
    const auto [y, height] = fitAxis(relative.y(), client.height(), frame.top(), frame.bottom(), area.y(),
                                     area.height(), ratio);
    return QRect(x, y, width, height).translated(origin);
}

QRect startFrame(QMargins frame, QSize bars, QRect available, qreal zoom)
{
    return inAvailable(kOuterPosition, outerSizeFor(frame, bars, zoom), available);
}

QRect verlaufFrame(QRect main, QRect picture, QRect controls, QRect available, QSize size)
{
    size = size.boundedTo(available.size());
    const QPoint beside(main.right() + 1, main.top());
    // The covered areas change only where an edge of the window meets an edge of the picture or
    // of the main window, so one of the best places has its edges there, at the screen's edges
    // or, for the last choice, at a coordinate of the place beside.
    const auto candidates = [](int length, int first, int end, std::array<int, 4> ends, int wanted) {
        std::vector<int> at{first, end - length, wanted};
        for (const int edge : ends) {
            at.push_back(edge);
            at.push_back(edge - length);
        }
        for (int& a : at) {
            a = std::clamp(a, first, end - length);
        }
        return at;
    };
    const std::vector<int> xs = candidates(size.width(), available.left(), available.left() + available.width(),
                                           {picture.left(), picture.left() + picture.width(), main.left(),
                                            main.left() + main.width()},
                                           beside.x());
    const std::vector<int> ys = candidates(size.height(), available.top(), available.top() + available.height(),
                                           {picture.top(), picture.top() + picture.height(), main.top(),
                                            main.top() + main.height()},
                                           beside.y());
    const auto covered = [](const QRect& a, const QRect& b) {
        const QRect both = a.intersected(b);
        return static_cast<qint64>(both.width()) * both.height();
    };
    std::optional<std::pair<std::array<qint64, 4>, QRect>> best;
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect place(QPoint(x, y), size);
            const qint64 dx = x - beside.x();
            const qint64 dy = y - beside.y();
            const std::array<qint64, 4> cost{covered(place, picture), covered(place, controls), covered(place, main),
                                             dx * dx + dy * dy};
            if (!best || cost < best->first) {
                best.emplace(cost, place);
            }
        }
    }
    return best->second;
}

namespace {

// The frame the desktop drew around the shown `window`.
QMargins frameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

QRect besideMainWindow(const QWidget& main, QSize size)
{
    const QMargins frame = frameOf(main);
    const QRect mainClient = main.geometry();
    // Where an element shows on the screen; nothing where it is scrolled out of view.
    const auto onScreen = [&](Element e) {
        const auto* w = main.findChild<QWidget*>(fromUtf8(name(e)));
        return w != nullptr ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersected(mainClient) : QRect();
    };
    const QRect picture = onScreen(Element::Image1);
    const QRect controls = onScreen(Element::Label_Schritt).united(onScreen(Element::Label_Automatik));
    const QScreen& screen = *main.screen();
    const QRect outer = verlaufFrame(main.frameGeometry(), picture, controls, screen.availableGeometry(),
                                     size.grownBy(frame));
    return fitOnDevice(outer.marginsRemoved(frame), frame, screen.availableGeometry(), screen.geometry().topLeft(),
                       screen.devicePixelRatio());
}

void resizeOnScreen(QWidget& window, QSize size)
{
    const QMargins frame = frameOf(window);
    const QScreen& screen = *window.screen();
    const QRect outer = inAvailable(window.frameGeometry().topLeft(), size.grownBy(frame), screen.availableGeometry());
    window.setGeometry(fitOnDevice(outer.marginsRemoved(frame), frame, screen.availableGeometry(),
                                   screen.geometry().topLeft(), screen.devicePixelRatio()));
}

void placeOnScreen(QMainWindow& window, QMargins frame, qreal zoom)
{
    // The menu bar's height as laid out; before the window is first shown, the layout has
    // not run yet.
    window.layout()->activate();
    const QSize bars = window.size() - window.centralWidget()->size();
    const QScreen* at = QGuiApplication::screenAt(kOuterPosition);
    const QScreen& screen = at != nullptr ? *at : *window.screen();
    const QRect available = screen.availableGeometry();
    const QRect client = fitOnDevice(startFrame(frame, bars, available, zoom).marginsRemoved(frame), frame,
                                     available, screen.geometry().topLeft(), screen.devicePixelRatio());
    if (client != window.geometry()) {
        window.setGeometry(client);
    }
}

QFont desktopFont(double prozent)
{
    QFont font = QGuiApplication::font();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * prozent / 100);
    } else {
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * prozent / 100)));
    }
    return font;
}

void followZoom(QMainWindow& window, QMargins frame, qreal zoom, QPoint at)
{
    window.layout()->activate();
    const QSize bars = window.size() - window.centralWidget()->size();
    const QScreen& screen = *window.screen();
    const QRect available = screen.availableGeometry();
    const QPoint outer = at - QPoint(frame.left(), frame.top());
    const QRect client = fitOnDevice(inAvailable(outer, outerSizeFor(frame, bars, zoom), available).marginsRemoved(frame),
                                     frame, available, screen.geometry().topLeft(), screen.devicePixelRatio());
    if (client != window.geometry()) {
        window.setGeometry(client);
    }
}

} // namespace zackenstern

// The window on an X11 desktop with a window manager, as a user sees it at start: where its
// frame lies, whether it jumps after it appears, and what the screen shows of the layout.
// Needs an X server and a window manager: tests/window/under-openbox.sh starts both, and
// CMake runs this once per desktop, each time with the tests that fit that desktop.

#include "tests/window/WindowFixture.h"
#include "window/DesktopFrame.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <xcb/xcb.h>

namespace zackenstern::testing {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

// Watches the top-level windows of the screen from a connection of its own, the way the user
// sees them: every place and size a window's frame takes, and when it appears.
class FrameRecorder final {
public:
    FrameRecorder() : connection_(xcb_connect(nullptr, nullptr))
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        // A round trip: from here on every change is reported.
        Owned<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~FrameRecorder() { xcb_disconnect(connection_); }
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    // The frame around the client window `client`: its top-level ancestor.
    xcb_window_t frameOf(xcb_window_t client) const
    {
        xcb_window_t window = client;
        for (;;) {
            const Owned<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
            if (!tree || tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) {
                return window;
            }
            window = tree->parent;
        }
    }

    // The whole screen, in device pixels.
    QRect screen() const
    {
        const Owned<xcb_get_geometry_reply_t> root(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr));
        return root ? QRect(0, 0, root->width, root->height) : QRect();
    }

    // The rectangles `frame` has taken since it appeared on the screen, first the one it
    // appeared with; empty if it has not appeared. Reads what has been reported so far.
    std::vector<QRect> shownPlaces(xcb_window_t frame)
    {
        while (Owned<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                changes_.push_back({e->window, false, QRect(e->x, e->y, e->width, e->height)});
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event.get());
                changes_.push_back({e->window, false, QRect(e->x, e->y, e->width, e->height)});
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                changes_.push_back({e->window, true, {}});
                break;
            }
            default:
                break;
            }
        }
        std::vector<QRect> places;
        QRect place;
        bool shown = false;
        for (const Change& change : changes_) {
            if (change.window != frame) {
                continue;
            }
            if (change.mapped) {
                shown = true;
            } else {
                place = change.place;
            }
            if (shown && (places.empty() || places.back() != place)) {
                places.push_back(place);
            }
        }
        return places;
    }

private:
    struct Change {
        xcb_window_t window;
        bool mapped; // appeared; otherwise `place` is its new rectangle
        QRect place;
    };
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::vector<Change> changes_;
};

class FrameTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run through under-openbox.sh";
        recorder.emplace(); // before the window exists
        start();
        // Time for the window manager and the window to settle, and for a late move to show.
        QTest::qWait(300);
        frame = recorder->frameOf(static_cast<xcb_window_t>(window().winId()));
        places = recorder->shownPlaces(frame);
        ASSERT_FALSE(places.empty()) << "the frame never appeared";
        scroll = window().findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
    }

    // The outer rectangle on the screen, as it appeared and has stayed.
    QRect outer() const { return places.back(); }

    // The frame around the client area, from the outer rectangle and the window's client area.
    QMargins desktopFrame()
    {
        const QRect client = window().geometry();
        return {client.left() - outer().left(), client.top() - outer().top(), outer().right() - client.right(),
                outer().bottom() - client.bottom()};
    }

    // Whether the desktop's frame and the menu bar leave less than the layout's client area
    // inside 780 x 570: only then must the window grow.
    bool desktopBarsTooTall() { return outerSizeFor(desktopFrame(), window().size() - scroll->size()) != kOuterSize; }

    std::optional<FrameRecorder> recorder;
    xcb_window_t frame = XCB_WINDOW_NONE;
    std::vector<QRect> places;
    QScrollArea* scroll = nullptr;
};

// Whatever the desktop's bars: no jump, no scroll bar, and the screen shows the layout down to
// the picture's last row, the automatic-mode label and the margin below the picture.
TEST_F(FrameTest, WholeLayoutVisibleAtOnceWithoutScrollBars)
{
    std::string seen;
    for (const QRect& place : places) {
        seen += QStringLiteral(" %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()).toStdString();
    }
    EXPECT_EQ(places.size(), 1u) << "the window moved or changed its size after it appeared:" << seen;
    EXPECT_EQ(window().frameGeometry(), outer());

    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    const QSize viewport = scroll->viewport()->size();
    EXPECT_GE(viewport.width(), kClientArea.width());
    EXPECT_GE(viewport.height(), kClientArea.height());

    const QImage screen = window().screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(window().devicePixelRatio(), 1.0);

    // The picture's bottom row, pixel for pixel.
    QWidget* image = element<QWidget>("Image1");
    const QImage picture = program->picture.image().convertToFormat(QImage::Format_RGB32);
    const int lastRow = picture.height() - 1;
    const QRect row(image->mapToGlobal(QPoint(0, lastRow)), QSize(picture.width(), 1));
    ASSERT_TRUE(screen.rect().contains(row)) << "the picture's bottom row is off the screen";
    EXPECT_TRUE(screen.copy(row) == picture.copy(0, lastRow, picture.width(), 1))
        << "the screen does not show the picture's bottom row";

    // The automatic-mode label, as it paints itself.
    QLabel* automatik = label("Label_Automatik");
    const QImage painted = automatik->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect onScreen(automatik->mapToGlobal(QPoint(0, 0)), automatik->size());
    ASSERT_TRUE(screen.rect().contains(onScreen)) << "Label_Automatik is off the screen";
    EXPECT_TRUE(screen.copy(onScreen) == painted) << "the screen does not show Label_Automatik";

    // The margin below the picture, to the client area's last row the layout was drawn with.
    const QPoint marginEnd = scroll->viewport()->mapToGlobal(QPoint(image->x(), kClientArea.height() - 1));
    ASSERT_TRUE(screen.rect().contains(marginEnd));
    EXPECT_EQ(QColor(screen.pixel(marginEnd)).name(), "#fffbf0") << "window background below the picture";
}

// At any desktop scale, 125, 150 or 175 % included, where Qt's device-independent pixels fall
// between device pixels: the frame appears wholly on the screen and stays where it appeared.
// The places are the window manager's, in device pixels.
TEST_F(FrameTest, LiesWhollyOnTheScreenAtTheDesktopsScale)
{
    EXPECT_EQ(places.size(), 1u) << "the window moved or changed its size after it appeared";
    const QRect screen = recorder->screen();
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_TRUE(screen.contains(outer())) << "the frame lies at " << outer().x() << "," << outer().y() << " "
                                          << outer().width() << "x" << outer().height() << " on a screen of "
                                          << screen.width() << "x" << screen.height();
    // Each frame's edge on the screen, not merely inside it: the desktop drew the frame it said.
    EXPECT_FALSE(desktopFrame().isNull());
}

// In full screen the layout takes a zoom that fits the screen, not one of the steps, so the
// picture's size falls between device pixels at any desktop scale: the screen shows the
// picture to its last device column and row, with no seam of unpainted pixels beside it.
TEST_F(FrameTest, FullScreenShowsThePictureWithoutASeam)
{
    window().setVollbild(true);
    const QRect screenArea = window().screen()->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().isFullScreen() && window().geometry() == screenArea; }));
    QWidget* image = element<QWidget>("Image1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    QApplication::processEvents(); // the scroll area's layout, and the repaint at the new zoom

    const QImage screen = window().screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = screen.devicePixelRatio();
    // The device pixels the view owns: Qt rounds each of its edges to the nearest device pixel.
    const QPointF from = QPointF(image->mapToGlobal(QPoint(0, 0))) * ratio;
    const QPointF to = QPointF(image->mapToGlobal(QPoint(image->width(), image->height()))) * ratio;
    const QRect touched(QPoint(qRound(from.x()), qRound(from.y())), QPoint(qRound(to.x()) - 1, qRound(to.y()) - 1));
    ASSERT_TRUE(screen.rect().contains(touched));
    // Before the first step the picture is its maroon ground alone; the hint at the top may
    // cover its first rows, so the columns are read below the hint.
    const QString ground = QColor(128, 0, 0).name();
    const int below = touched.top() + touched.height() / 4;
    for (int y = below; y <= touched.bottom(); ++y) {
        ASSERT_EQ(QColor(screen.pixel(touched.right(), y)).name(), ground) << "last column, row " << y;
    }
    for (int x = touched.left(); x <= touched.right(); ++x) {
        ASSERT_EQ(QColor(screen.pixel(x, touched.bottom())).name(), ground) << "last row, column " << x;
    }
}

// openbox's own theme leaves the layout its client area inside 780 x 570.
TEST_F(FrameTest, DefaultThemeKeepsTheOuterSizeAndPlace)
{
    ASSERT_FALSE(desktopBarsTooTall());
    EXPECT_EQ(outer(), QRect(kOuterPosition, kOuterSize));
}

// A title bar like today's desktops draw: the window grows by the missing rows only.
TEST_F(FrameTest, TallTitleBarGrowsTheWindowJustEnough)
{
    ASSERT_TRUE(desktopBarsTooTall()) << "the title bar is " << desktopFrame().top() << " px high";
    EXPECT_EQ(outer().topLeft(), kOuterPosition);
    EXPECT_EQ(outer().width(), kOuterSize.width());
    EXPECT_EQ(scroll->viewport()->height(), kClientArea.height());
}

// Grown on a screen too low for it at its place: it moves up just far enough.
TEST_F(FrameTest, GrownWindowMovesUpOntoALowScreen)
{
    ASSERT_TRUE(desktopBarsTooTall());
    const QRect available = window().screen()->availableGeometry();
    ASSERT_GT(kOuterPosition.y() + outer().height(), available.bottom() + 1) << "the screen is not low";
    EXPECT_EQ(outer().x(), kOuterPosition.x());
    EXPECT_EQ(outer().bottom(), available.bottom());
    EXPECT_EQ(scroll->viewport()->height(), kClientArea.height());
}

} // namespace
} // namespace zackenstern::testing

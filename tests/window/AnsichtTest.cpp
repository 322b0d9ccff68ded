// The window in class: keys for a step and the toggle, zoom, full screen, and captions that
// show whole.

#include "tests/window/WindowFixture.h"

#include "form/Ansicht.h"
#include "form/Fenster.h"
#include "form/TForm1.h"
#include "platform/qt/PictureFiles.h"
#include "window/PictureView.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QWheelEvent>

#include <cstdlib>
#include <string>

namespace zackenstern::testing {
namespace {

using AnsichtTest = MainWindowTest;

TEST_F(AnsichtTest, SpaceAPresentersKeysAndAStepTheSameWayAndAToggles)
{
    // Counts the steps the test expects: each of the three keys must add exactly one step, so the
    // label's number must equal the running count.
    int schritte = 0;
    for (const Qt::Key k : {Qt::Key_Space, Qt::Key_PageDown, Qt::Key_Right}) {
        key(k);
        EXPECT_EQ(text("Label_Schrittzahl").toInt(), ++schritte) << k;
    }
    // The menu entry takes the same step as the keys.
    action("MainMenu_SpielSchritt")->trigger();
    EXPECT_EQ(text("Label_Schrittzahl").toInt(), ++schritte);
    // With a modifier the keys are not the step's.
    key(Qt::Key_Space, Qt::ControlModifier);
    // Ctrl+Space and Alt+Right both leave the count unchanged.
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(text("Label_Schrittzahl").toInt(), schritte);

    // One press of A switches the caption of both the label and the menu entry to "Automatik aus";
    // a second press brings back "Automatik ein".
    key(Qt::Key_A);
    EXPECT_EQ(text("Label_Automatik"), "Automatik aus");
    EXPECT_EQ(action("MainMenu_SpielAutomatik")->text(), "Automatik aus");
    // The step label is hidden while the automatic runs: so is the step's entry, and its keys.
    EXPECT_FALSE(action("MainMenu_SpielSchritt")->isEnabled());
    // While the automatic runs, Space takes no step either.
    key(Qt::Key_Space);
    EXPECT_EQ(text("Label_Schrittzahl").toInt(), schritte);
    key(Qt::Key_A);
    EXPECT_EQ(text("Label_Automatik"), "Automatik ein");
    EXPECT_TRUE(action("MainMenu_SpielSchritt")->isEnabled());
}

TEST_F(AnsichtTest, WhileTheInstructionsShowTheirTextBoxKeepsTheNewKeys)
{
    // F1 shows the instructions panel and its text box.
    key(Qt::Key_F1);
    auto* memo = element<QPlainTextEdit>("Memo_Anleitung");
    // The text before any typing, so that exactly the typed characters can be checked later.
    const QString before = memo->toPlainText();
    // Focus elsewhere: the keys still do nothing while the panel shows.
    key(Qt::Key_Space);
    key(Qt::Key_A);
    EXPECT_EQ(text("Label_Schrittzahl"), "0");
    EXPECT_EQ(text("Label_Automatik"), "Automatik ein");

    // With the focus in the text box and the cursor at the end, Space and A type " a", while
    // PageDown and Right only move the cursor, which adds nothing at the end.
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    for (const Qt::Key k : {Qt::Key_Space, Qt::Key_A, Qt::Key_PageDown, Qt::Key_Right}) {
        key(k);
    }
    EXPECT_EQ(memo->toPlainText(), before + " a");
    // Typing into the box takes no step.
    EXPECT_EQ(text("Label_Schrittzahl"), "0");
    // F1, F2, F3 keep working; OK hides the panel and the keys act again.
    key(Qt::Key_F2);
    click("Label_AnleitungOK");
    EXPECT_FALSE(instructionsShown());
    key(Qt::Key_Space);
    // Once the panel is hidden, a single Space takes the first step.
    EXPECT_EQ(text("Label_Schrittzahl"), "1");
}

TEST_F(AnsichtTest, EveryCaptionShowsWholeInItsLabel)
{
    key(Qt::Key_F1); // builds the OK label
    // Both states of the automatic label, the OK caption and every step caption up to the last one
    // offered, so each is checked whether or not it is shown now.
    std::vector<std::pair<const char*, std::string>> captions{{"Label_Automatik", std::string(TForm1::kAutomatikAus)},
                                                              {"Label_Automatik", "Automatik ein"},
                                                              {"Label_AnleitungOK", "OK"}};
    for (std::uint32_t n = 1; n <= TForm1::kLetzterAngebotenerSchritt; ++n) {
        captions.emplace_back("Label_Schritt", "Schritt " + std::to_string(n));
    }
    for (const auto& [name, caption] : captions) {
        const QLabel* shown = label(name);
        // The caption's width in the label's own font must not exceed the label's width, or the
        // text would be cut off.
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(QString::fromStdString(caption)), shown->width()) << caption;
    }
}

TEST_F(AnsichtTest, ZoomScalesEveryElementAndDrawsThePictureAfresh)
{
    // Two steps and the panel first, so that the picture and the panel's elements exist for the
    // zoom checks; the picture is compared after step 2 below.
    click("Label_Schritt");
    click("Label_Schritt");
    key(Qt::Key_F1);
    // Both Ctrl++ and Ctrl+= are shortcuts for zooming in.
    const QList<QKeySequence> groesser = action("MainMenu_AnsichtGroesser")->shortcuts();
    EXPECT_TRUE(groesser.contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    EXPECT_TRUE(groesser.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));

    struct Schritt {
        const char* menu;
        double zoom;
    };
    // Zoom in runs 100, 125, 150, 175, 200, 250 and 300, and stops at 300. Zoom out from 300 gives
    // 250. Original resets to 100. Zoom out stops at 100, and zoom in from there gives 125.
    for (const Schritt s : {Schritt{"MainMenu_AnsichtGroesser", 125}, Schritt{"MainMenu_AnsichtGroesser", 150},
                            Schritt{"MainMenu_AnsichtGroesser", 175}, Schritt{"MainMenu_AnsichtGroesser", 200},
                            Schritt{"MainMenu_AnsichtGroesser", 250}, Schritt{"MainMenu_AnsichtGroesser", 300},
                            Schritt{"MainMenu_AnsichtGroesser", 300}, Schritt{"MainMenu_AnsichtKleiner", 250},
                            Schritt{"MainMenu_AnsichtOriginal", 100}, Schritt{"MainMenu_AnsichtKleiner", 100},
                            Schritt{"MainMenu_AnsichtGroesser", 125}}) {
        action(s.menu)->trigger();
        ASSERT_EQ(window().zoom(), s.zoom) << s.menu;
        // Scales a pixel value of the layout table by the zoom percentage, rounded: 20 px at 125
        // gives 25.
        const auto z = [&](int pixel) { return qRound(pixel * s.zoom / 100); };
        for (const ElementEintrag& e : kElemente) {
            SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(s.zoom));
            auto* w = window().findChild<QWidget*>(QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size())));
            ASSERT_NE(w, nullptr);
            // The client area's position is not checked, only its size.
            if (e.element != Element::Client) {
                EXPECT_EQ(w->pos(), QPoint(z(e.x), z(e.y)));
            }
            EXPECT_EQ(w->height(), z(e.hoehe));
            // A width of 0 or less in the table means the width is not checked.
            if (e.breite > 0) {
                EXPECT_EQ(w->width(), z(e.breite));
            }
            if (e.schrift.pixel > 0 && e.element != Element::Client) {
                EXPECT_EQ(w->font().pixelSize(), z(e.schrift.pixel));
            }
        }
    }
    // The picture at 125 % is the export's drawing at that resolution, not an enlargement.
    auto* picture = element<PictureView>("Image1");
    // The expected picture is drawn at the device ratio times 1.25, so its pixels match those of
    // the grabbed widget.
    const qreal ratio = picture->devicePixelRatioF();
    QImage expected = pictureAfterStep({2}, ratio * 1.25).convertToFormat(QImage::Format_RGB32);
    QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both images get the same ratio, so they are compared by size and pixels alone.
    expected.setDevicePixelRatio(1);
    shown.setDevicePixelRatio(1);
    EXPECT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(shown == expected);
}

TEST_F(AnsichtTest, CtrlWithTheWheelZoomsANotchAStep)
{
    auto* scroll = qobject_cast<QScrollArea*>(window().centralWidget());
    ASSERT_NE(scroll, nullptr);
    // Sends a wheel event with a vertical angle delta to the viewport, as a wheel does; 120 is one
    // notch.
    const auto drehen = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(QPointF(10, 10), scroll->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &wheel);
    };
    drehen(120, Qt::ControlModifier);
    EXPECT_EQ(window().zoom(), 125);
    drehen(60, Qt::ControlModifier); // half a notch: not yet
    EXPECT_EQ(window().zoom(), 125);
    // The second half notch completes the first, so partial deltas add up: 125 becomes 150.
    drehen(60, Qt::ControlModifier);
    EXPECT_EQ(window().zoom(), 150);
    // Two notches down: 150 goes to 125 and then to 100.
    drehen(-240, Qt::ControlModifier);
    EXPECT_EQ(window().zoom(), 100);
    // Without Ctrl the wheel does not zoom.
    drehen(120, Qt::NoModifier);
    EXPECT_EQ(window().zoom(), 100);
}

TEST_F(AnsichtTest, WindowFollowsTheZoomInsideTheScreen)
{
    // The available geometry leaves out the desktop's bars.
    const QRect available = window().screen()->availableGeometry();
    const QSize start = window().frameGeometry().size();
    window().setZoom(150);
    EXPECT_GT(window().frameGeometry().width(), start.width());
    for (const double zoom : {200.0, 300.0}) {
        window().setZoom(zoom);
        // At 200 and 300 % the frame stays inside the available area.
        EXPECT_TRUE(available.contains(window().frameGeometry())) << zoom;
    }
    window().setZoom(100);
    // Back at 100 % the frame returns exactly to its starting size.
    EXPECT_EQ(window().frameGeometry().size(), start);
}

TEST_F(AnsichtTest, FullScreenFitsTheLayoutAndEscLeavesItBeforeItEndsTheProgram)
{
    // One step and 150 % before full screen, to check afterwards that the lesson's state and the
    // zoom are restored.
    click("Label_Schritt");
    window().setZoom(150);
    action("MainMenu_AnsichtVollbild")->trigger();
    EXPECT_TRUE(window().isFullScreen());
    EXPECT_TRUE(action("MainMenu_AnsichtVollbild")->isChecked());
    EXPECT_FALSE(window().menuBar()->isVisible());
    // The layout fills the screen in one direction, centred in the other.
    const QRect screen = window().screen()->geometry();
    // Full screen takes effect later, so the test waits until the window covers the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().geometry() == screen; }));
    QApplication::processEvents(); // the scroll area's layout
    const QWidget* client = element<QWidget>("Client");
    const QRect shown(client->mapToGlobal(QPoint(0, 0)), client->size());
    EXPECT_TRUE(screen.contains(shown));
    // One pixel of slack for rounding at the fitted zoom.
    const bool fillsWidth = screen.width() - shown.width() <= 1;
    const bool fillsHeight = screen.height() - shown.height() <= 1;
    EXPECT_TRUE(fillsWidth || fillsHeight);
    // The gaps on either side differ by at most one pixel, so the layout is centred.
    EXPECT_LE(std::abs((shown.left() - screen.left()) - (screen.right() - shown.right())), 1);
    EXPECT_LE(std::abs((shown.top() - screen.top()) - (screen.bottom() - shown.bottom())), 1);
    // The fitted zoom, which none of the blocked zoom inputs below may change.
    const double passend = window().zoom();
    EXPECT_GT(passend, 100); // 1080 / 514 on the test screen, 540 / 514 at 200 %
    const auto* hinweis = window().findChild<QLabel*>(QStringLiteral("VollbildHinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text().toStdString(), kVollbildHinweis);
    // The zoom steps wait for the window: their entries, their keys and the wheel.
    EXPECT_FALSE(action("MainMenu_AnsichtGroesser")->isEnabled());
    // Ctrl+= and Ctrl+0 are tried here, and a Ctrl wheel notch down below.
    key(Qt::Key_Equal, Qt::ControlModifier);
    key(Qt::Key_0, Qt::ControlModifier);
    auto* scroll = qobject_cast<QScrollArea*>(window().centralWidget());
    QWheelEvent wheel(QPointF(10, 10), scroll->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &wheel);
    EXPECT_EQ(window().zoom(), passend);

    // In full screen, Escape only leaves full screen: the window stays open with its menu bar and
    // returns to 150 %.
    key(Qt::Key_Escape);
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().isFullScreen());
    EXPECT_TRUE(window().menuBar()->isVisible());
    EXPECT_EQ(window().zoom(), 150);
    EXPECT_EQ(text("Label_Schrittzahl"), "1"); // the lesson's state is kept

    // F11 switches full screen on and off.
    key(Qt::Key_F11);
    EXPECT_TRUE(window().isFullScreen());
    key(Qt::Key_F11);
    EXPECT_FALSE(window().isFullScreen());
    // Outside full screen, Escape closes the window.
    key(Qt::Key_Escape);
    EXPECT_FALSE(window().isVisible());
}

} // namespace
} // namespace zackenstern::testing

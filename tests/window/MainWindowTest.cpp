/*
 * Tests of the main window, driven through the fixture's helpers: they click labels, send keys,
 * trigger menu actions, and then read label texts, colours, geometry and the program's form, timer
 * and picture. Each test starts from a fresh program. AutomaticModeTest restarts it with a 5 ms
 * timer interval, so whole automatic runs fit into the waits. One test restarts it with the real
 * interval and delivers ticks by hand, queuing an action before each tick to fix the order of
 * event and step.
 */
#include "tests/window/WindowFixture.h"

#include <QAccessible>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cstdlib>
#include <optional>
#include <string>

namespace zackenstern::testing {
namespace {

// Right after start: the title, the frame, every counter at zero, automatic off with its timer
// idle, and the instructions hidden.
TEST_F(MainWindowTest, StartsReadyWithEveryElementInPlace)
{
    EXPECT_EQ(window().windowTitle(), "Zackenstern");
    // Where and as large as drawn; on the 1920 x 1080 screen at 200 %, 960 x 540, as high as
    // the screen and moved up to its top.
    const QRect available = window().screen()->availableGeometry();
    // The expected frame depends on the test screen: with at least 570 px of available height it
    // is exactly 780 x 570 at (172, 159); with less, the height shrinks to what is available and
    // the top moves to 0.
    EXPECT_EQ(window().frameGeometry(),
              available.height() >= 570 ? QRect(172, 159, 780, 570) : QRect(172, 0, 780, available.height()));
    EXPECT_EQ(text("Label_Schrittzahl"), "0");
    EXPECT_EQ(text("Label_Schritt"), "Schritt 1");
    EXPECT_EQ(text("Label_Automatik"), "Automatik ein");
    EXPECT_FALSE(instructionsShown());
    EXPECT_FALSE(program->timer1.running());
    for (const char* name : {"Label_DreieckeNeuAnzahl", "Label_DreieckeGesamtAnzahl"}) {
        EXPECT_EQ(text(name), "0");
    }
    EXPECT_EQ(text("Label_QMeterGesamt"), "0 m²");
    EXPECT_EQ(text("Label_MeterGesamt"), "0 m");

    key(Qt::Key_F1); // the instruction panel's elements exist once it was shown
    struct Place {
        const char* name;
        QRect geometry;
    };
    // Title labels fit their text, 20 px high; the widths are those of the reference font, which
    // the metric-compatible substitute meets to within 2 px.
    const Place titles[] = {
        {"Label_Schritte", {525, 30, 75, 20}},      {"Label_DreieckeNeu", {6, 6, 103, 20}},
        {"Label_UmfangNeu", {6, 54, 102, 20}},      {"Label_FlaecheNeu", {6, 102, 88, 20}},
        {"Label_DreieckeGesamt", {6, 6, 140, 20}},  {"Label_UmfangGesamt", {6, 54, 119, 20}},
        {"Label_FlaecheGesamt", {6, 102, 110, 20}},
    };
    for (const Place& p : titles) {
        QLabel* l = label(p.name);
        EXPECT_EQ(l->pos(), p.geometry.topLeft()) << p.name;
        EXPECT_EQ(l->height(), 20) << p.name;
        // The width must equal the text's advance exactly in the font actually used, while the
        // next check compares it with the reference width only loosely.
        EXPECT_EQ(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << p.name;
        EXPECT_NEAR(l->width(), p.geometry.width(), 2) << p.name;
    }

    // These creams and oranges are the labels' normal, unhighlighted colours; the hover test later
    // expects the same values once the pointer has left.
    EXPECT_EQ(background(label("Label_Schritt")), rgb(255, 255, 220));
    EXPECT_EQ(background(label("Label_AnleitungOK")), rgb(255, 224, 128));
    EXPECT_EQ(background(element<QWidget>("Panel_Neu")), rgb(255, 255, 220));
    EXPECT_EQ(background(label("Label_Schritte")), rgb(255, 251, 240));

    // What the window shows is the engine's picture, pixel for pixel.
    click("Label_Schritt");
    // Comparing after steps checks that the view follows the engine's image after changes, not
    // only the image it starts with.
    click("Label_Schritt");
    const QImage shown = element<QWidget>("Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, program->picture.image());
}

// Every element of the window's description, after a step with the instructions shown: its
// parent, place, size, font, colour, text and what a screen reader hears.
TEST_F(MainWindowTest, EveryElementIsBuiltAsTheDescriptionSays)
{
    // One step and F1 first, so that every table element exists, including the panel's, and the
    // counters hold values.
    click("Label_Schritt");
    key(Qt::Key_F1);
    for (const ElementEintrag& e : kElemente) {
        const QString name = QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size()));
        SCOPED_TRACE(name.toStdString());
        auto* w = window().findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr);
        // Element::Client skips the parent and position checks here and the font check below; its
        // height is still compared.
        if (e.element != Element::Client) {
            EXPECT_EQ(w->parentWidget()->objectName().toStdString(), zackenstern::name(e.eltern));
            EXPECT_EQ(w->pos(), QPoint(e.x, e.y));
        }
        EXPECT_EQ(w->height(), e.hoehe);
        auto* l = qobject_cast<QLabel*>(w);
        // A breite of zero or less in the table means "fit to text": the widget must then be a
        // QLabel whose width equals its text's advance.
        if (e.breite > 0) {
            EXPECT_EQ(w->width(), e.breite);
        } else {
            ASSERT_NE(l, nullptr) << "only a label fits its text";
            EXPECT_EQ(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
        }
        if (e.schrift.pixel > 0 && e.element != Element::Client) {
            EXPECT_EQ(w->font().pixelSize(), e.schrift.pixel);
            EXPECT_EQ(w->font().bold(), e.schrift.fett);
        }
        if (e.art != Art::Bild && e.art != Art::Textfeld) {
            EXPECT_EQ(background(w), toQColor(e.farbe));
        }
        // For a widget that is neither a label nor a Textfeld, the shown text is empty, and that
        // empty text also goes to zugangsname.
        const QString shown = l != nullptr ? l->text()
            : e.art == Art::Textfeld      ? static_cast<QPlainTextEdit*>(w)->toPlainText()
                                          : QString();
        // The form writes text into TitelUndWert and Klick elements at run time, so the table's
        // text is not compared for them; their accessible name is still checked against what is
        // shown.
        const bool writtenByTheForm = e.zugang == Zugang::TitelUndWert || e.art == Art::Klick;
        if (!writtenByTheForm) {
            EXPECT_EQ(shown.toStdString(), e.text);
        }
        const QString heard = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        EXPECT_EQ(heard.toStdString(), zugangsname(e.element, shown.toStdString()));
    }
    EXPECT_EQ(label("Label_QMeterNeu")->accessibleName(), "neue Fläche: 0,433012701892219 m²");
}

// The panel closes both by its OK label and by a step, and that step still counts, so the counter
// reads 1.
TEST_F(MainWindowTest, InstructionPanelOpensWithF1AndClosesWithOkOrAStep)
{
    key(Qt::Key_F1);
    EXPECT_TRUE(instructionsShown());
    click("Label_AnleitungOK");
    EXPECT_FALSE(instructionsShown());
    key(Qt::Key_F1);
    EXPECT_TRUE(instructionsShown());
    click("Label_Schritt");
    EXPECT_FALSE(instructionsShown());
    EXPECT_EQ(text("Label_Schrittzahl"), "1");
}

// Each case hovers the label, expects the highlight colour, then moves the pointer to (700, 30) of
// the window and expects the normal colour.
TEST_F(MainWindowTest, HighlightFollowsThePointerAndAHiddenLabelLosesIt)
{
    struct Case {
        const char* name;
        QColor over;
        QColor normal;
    };
    key(Qt::Key_F1);
    const Case cases[] = {{"Label_Schritt", rgb(255, 224, 128), rgb(255, 255, 220)},
                          {"Label_Automatik", rgb(255, 224, 128), rgb(255, 255, 220)},
                          {"Label_AnleitungOK", rgb(255, 255, 128), rgb(255, 224, 128)}};
    for (const Case& c : cases) {
        QLabel* l = label(c.name);
        QTest::mouseMove(l);
        EXPECT_EQ(background(l), c.over) << c.name;
        QTest::mouseMove(&window(), QPoint(700, 30));
        EXPECT_EQ(background(l), c.normal) << c.name;
    }

    // The 36th click hides the step label under the pointer: it gets its normal colour back.
    QLabel* step = label("Label_Schritt");
    // Each click is one step. The move between clicks keeps two clicks from being read as a double
    // click, which counts only once.
    for (int i = 0; i < 36; ++i) {
        QTest::mouseMove(step);
        QTest::mouseClick(step, Qt::LeftButton);
        QTest::mouseMove(step, QPoint(5, 5)); // move between clicks: no double click
    }
    EXPECT_FALSE(step->isVisible());
    // Hidden while the pointer is over it, the label must still drop its highlight.
    EXPECT_EQ(background(step), rgb(255, 255, 220));
    EXPECT_EQ(text("Label_Schrittzahl"), "36");
}

TEST_F(MainWindowTest, ADoubleClickCountsOnceAndADragOutsideNotAtAll)
{
    QLabel* step = label("Label_Schritt");
    QTest::mouseClick(step, Qt::LeftButton);
    // A click followed by a double click leaves the counter at 1: the double click adds no step.
    QTest::mouseDClick(step, Qt::LeftButton);
    QTest::mouseRelease(step, Qt::LeftButton);
    EXPECT_EQ(text("Label_Schrittzahl"), "1");

    // A press on the label with a release at x = 200, outside it, gives no step; neither does a
    // right click.
    QTest::mousePress(step, Qt::LeftButton);
    QTest::mouseRelease(step, Qt::LeftButton, {}, QPoint(200, 15)); // outside the label
    EXPECT_EQ(text("Label_Schrittzahl"), "1");

    QTest::mouseClick(step, Qt::RightButton);
    EXPECT_EQ(text("Label_Schrittzahl"), "1");

    // Pressed on it and released on it counts, whatever the pointer did in between.
    QTest::mousePress(step, Qt::LeftButton);
    // The pointer leaves the label (x = 200) and returns (x = 60) before the release; only the
    // press and the release place decide.
    QTest::mouseMove(step, QPoint(200, 15));
    QTest::mouseMove(step, QPoint(60, 15));
    QTest::mouseRelease(step, Qt::LeftButton, {}, QPoint(60, 15));
    EXPECT_EQ(text("Label_Schrittzahl"), "2");
}

TEST_F(MainWindowTest, ShortcutsWorkAloneAlsoInTheTextBoxButNotWithModifiers)
{
    click("Label_Schritt");
    // F2, F1 and Esc, each with Shift, Ctrl or Alt, must do nothing: the counter stays 1, the
    // panel stays closed and the window stays open.
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        key(Qt::Key_F2, modifier);
        key(Qt::Key_F1, modifier);
        key(Qt::Key_Escape, modifier);
    }
    EXPECT_EQ(text("Label_Schrittzahl"), "1");
    EXPECT_FALSE(instructionsShown());
    EXPECT_TRUE(window().isVisible());

    key(Qt::Key_F1);
    auto* memo = element<QPlainTextEdit>("Memo_Anleitung");
    memo->setFocus();
    ASSERT_TRUE(memo->hasFocus());
    // With the focus in the multi-line edit, a plain F2 still resets the counter to 0, and Esc
    // still closes the window.
    key(Qt::Key_F2);
    EXPECT_EQ(text("Label_Schrittzahl"), "0");
    key(Qt::Key_Escape);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(MainWindowTest, MenuShowsItsShortcutsAndInfoEntriesChangeNothing)
{
    EXPECT_EQ(action("MainMenu_SpielNeu")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(action("MainMenu_SpielBeenden")->shortcut().toString(QKeySequence::NativeText), "Esc");
    EXPECT_EQ(action("MainMenu_Anleitung")->text(), "Anleitung");
    click("Label_Schritt");
    for (const char* info : {"MainMenu_Info1", "MainMenu_Info2", "MainMenu_Info3"}) {
        ASSERT_NE(action(info), nullptr) << info;
        EXPECT_TRUE(action(info)->isEnabled());
        // Triggering each info entry must leave the counter, the panel and the window as they
        // were.
        action(info)->trigger();
    }
    EXPECT_EQ(text("Label_Schrittzahl"), "1");
    EXPECT_FALSE(instructionsShown());
    EXPECT_TRUE(window().isVisible());
}

TEST_F(MainWindowTest, TypedTextSurvivesAReset)
{
    key(Qt::Key_F1);
    auto* memo = element<QPlainTextEdit>("Memo_Anleitung");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, " Probe");
    // F2 resets the steps but keeps the memo's typed text and leaves the panel shown.
    key(Qt::Key_F2);
    EXPECT_TRUE(memo->toPlainText().endsWith("verfahren. Probe"));
    EXPECT_TRUE(instructionsShown()); // a reset leaves it open

    // Closing and opening the panel again keeps the text too.
    click("Label_AnleitungOK");
    key(Qt::Key_F1);
    EXPECT_TRUE(memo->toPlainText().endsWith("verfahren. Probe"));

    // Tab moves the focus on, as in a standard multi-line edit box; it types nothing.
    QTest::keyClick(memo, Qt::Key_Tab);
    // Tab and Shift+Tab are sent straight to the memo, and its text must end unchanged.
    QTest::keyClick(memo, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(memo->toPlainText().endsWith("verfahren. Probe"));
}

TEST_F(MainWindowTest, ASmallerWindowKeepsElementsInPlaceAndScrolls)
{
    // Shrunk below its content, the window keeps the elements' absolute places and shows both
    // scroll bars; the short wait lets the resize settle.
    window().resize(400, 300);
    QTest::qWait(20);
    auto* scroll = window().findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    // The same geometry as at full size: nothing reflows into the smaller window.
    EXPECT_EQ(element<QWidget>("Image1")->geometry(), QRect(9, 9, 504, 504));
    EXPECT_EQ(label("Label_Schritt")->geometry(), QRect(555, 420, 120, 30));
}

// Fixture whose SetUp restarts the program with a 5 ms interval, so a full run of 36 steps ends
// well within the waits.
class AutomaticModeTest : public MainWindowTest {
protected:
    static constexpr int kFast = 5; // ms, instead of 1500

    void SetUp() override { start(kFast); }

    // Reads the step counter label; toInt gives 0 for text that is not a number.
    int counter() { return text("Label_Schrittzahl").toInt(); }
};

TEST_F(AutomaticModeTest, RunsToTheEndThenGivesOneStepPerSwitchOn)
{
    key(Qt::Key_F1);
    // Switching on flips the label to "Automatik aus", hides the step label and closes the panel,
    // but the first step waits for the first tick.
    click("Label_Automatik");
    EXPECT_EQ(text("Label_Automatik"), "Automatik aus");
    EXPECT_FALSE(label("Label_Schritt")->isVisible());
    EXPECT_FALSE(instructionsShown());
    EXPECT_EQ(counter(), 0); // no step at once
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter() >= 1; }));

    // The run stops by itself at 36 steps and leaves the toggle on; 5 s is the upper bound for
    // that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !program->timer1.running(); }, 5000));
    EXPECT_EQ(counter(), 36);
    EXPECT_EQ(text("Label_Automatik"), "Automatik aus");
    EXPECT_FALSE(label("Label_Schritt")->isVisible());

    click("Label_Automatik"); // off
    EXPECT_EQ(text("Label_Automatik"), "Automatik ein");
    EXPECT_TRUE(label("Label_Schritt")->isVisible());
    EXPECT_EQ(text("Label_Schritt"), "Schritt 36");

    // After a finished run, switching on gives exactly one step (36 to 37) and stops; waiting 10 ×
    // 5 = 50 ms leaves room for ten ticks to show that no more come.
    click("Label_Automatik"); // on: exactly one more step
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter() == 37; }));
    QTest::qWait(10 * kFast);
    EXPECT_EQ(counter(), 37);
    EXPECT_FALSE(program->timer1.running());
    EXPECT_EQ(text("Label_Automatik"), "Automatik aus");
}

TEST_F(AutomaticModeTest, SwitchingOffOrResettingDuringARunStopsIt)
{
    click("Label_Automatik");
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter() >= 3; }));
    click("Label_Automatik");
    const int stoppedAt = counter();
    // Switched off at counter N, the step label offers the next step: for N = 3 it reads "Schritt
    // 4".
    EXPECT_EQ(text("Label_Schritt"), QString("Schritt %1").arg(stoppedAt + 1));
    EXPECT_TRUE(label("Label_Schritt")->isVisible());
    QTest::qWait(10 * kFast);
    EXPECT_EQ(counter(), stoppedAt);

    click("Label_Automatik");
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter() > stoppedAt; }));
    // F2 during a run stops the timer and resets the toggle, the counter and the step label
    // together.
    key(Qt::Key_F2);
    EXPECT_FALSE(program->timer1.running());
    EXPECT_EQ(text("Label_Automatik"), "Automatik ein");
    EXPECT_EQ(text("Label_Schrittzahl"), "0");
    EXPECT_EQ(text("Label_Schritt"), "Schritt 1");
    EXPECT_TRUE(label("Label_Schritt")->isVisible());
}

TEST_F(AutomaticModeTest, EventsWaitingAtATickRunBeforeItsStep)
{
    // With the real interval no tick fires by itself during the test; each deliverTick runs
    // exactly one.
    start(); // the real interval: ticks come only when the test delivers them
    click("Label_Schritt");
    QTest::mouseMove(&window(), QPoint(5, 5));
    click("Label_Automatik");

    // The queued F1 is expected to run before the tick's step: the panel opens, then the step
    // closes it and takes the counter from 1 to 2.
    queue([&] { key(Qt::Key_F1); });
    program->timer1.deliverTick();
    EXPECT_EQ(counter(), 2);
    EXPECT_FALSE(instructionsShown()); // opened, closed by the step

    queue([&] { click("Label_Automatik"); });
    program->timer1.deliverTick();
    EXPECT_EQ(counter(), 3); // switched off, and the tick's step still follows
    EXPECT_EQ(text("Label_Automatik"), "Automatik ein");
    EXPECT_TRUE(label("Label_Schritt")->isVisible());
    EXPECT_EQ(text("Label_Schritt"), "Schritt 4");

    click("Label_Automatik");
    // The queued F2 resets to 0 and stops the timer, yet the tick's step still runs: counter 1,
    // step label "Schritt 2".
    queue([&] { key(Qt::Key_F2); });
    program->timer1.deliverTick();
    EXPECT_EQ(counter(), 1); // step 1 of the new animation
    EXPECT_EQ(text("Label_Automatik"), "Automatik ein");
    EXPECT_EQ(text("Label_Schritt"), "Schritt 2");
    EXPECT_FALSE(program->timer1.running());

    click("Label_Automatik");
    // The queued Esc closes the window, and the tick's step still takes the counter from 1 to 2.
    queue([&] { key(Qt::Key_Escape); });
    program->timer1.deliverTick();
    EXPECT_FALSE(window().isVisible()); // closed; the step ran all the same
    EXPECT_EQ(counter(), 2);
}

TEST_F(AutomaticModeTest, ATimerThatCannotStartShowsTheErrorAndLeavesTheToggleHalfDone)
{
    start(-1); // a QTimer with a negative interval gets no system timer
    key(Qt::Key_F1);
    std::optional<QString> shown;
    // The zero-delay timer runs once the error box turns the event loop; it records the box's text
    // and accepts it, so the click returns.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    click("Label_Automatik");
    ASSERT_TRUE(shown.has_value()) << "no error box";
    EXPECT_EQ(*shown, "Not enough timers available.");
    // The half-done toggle reads "Automatik aus" with no running timer, while the panel and the
    // step label stay as they were before the click.
    EXPECT_EQ(text("Label_Automatik"), "Automatik aus");
    EXPECT_TRUE(instructionsShown());
    EXPECT_TRUE(label("Label_Schritt")->isVisible());
    EXPECT_FALSE(program->timer1.running());

    click("Label_Automatik"); // the switch-off path
    EXPECT_EQ(text("Label_Automatik"), "Automatik ein");
}

} // namespace
} // namespace zackenstern::testing

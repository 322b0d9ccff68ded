/*
 * Drives TForm1 through its event handlers as the window would: steps, automatic mode, the
 * instructions panel, reset, the pointer's highlight and the history of values. The fixture
 * declares a recording canvas, the outline on it, the figures, a fake timer and a fake event pump
 * before the form that is given them, since members are built in declaration order. Ticks are not
 * timed: tick() queues the events that are to be waiting and calls Timer1Timer directly, and those
 * events run when the form pumps the loop during that tick. Each test reads the state back through
 * elements(), AnzahlSchritte and verlauf().
 */
#include "form/TForm1.h"

#include "form/EventPump.h"
#include "form/PlatformError.h"
#include "form/Timer.h"
#include "form/UserAction.h"
#include "geometry/Umriss.h"
#include "statistics/Kennzahlen.h"
#include "tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace zackenstern {
namespace {

class FakeTimer final : public Timer {
public:
    // Starting fails only from the stopped state while exhausted, throwing the platform error the
    // form must pass on; a timer that already runs starts again without complaint.
    void start() override
    {
        if (!running_ && exhausted) {
            throw PlatformError(kKeinTimerFrei);
        }
        running_ = true;
    }
    void stop() override { running_ = false; }
    bool running() const override { return running_; }

    // A test sets this to make the next start from the stopped state fail.
    bool exhausted = false;

private:
    bool running_ = false;
};

// Events that are waiting when a tick lets the loop run.
class FakeEvents final : public EventPump {
public:
    void processWaitingEvents() override
    {
        // Takes the queue out before running it, so an event that queues another does not touch
        // the vector being iterated; the clear gives the moved-from vector a known empty state.
        auto events = std::move(waiting);
        waiting.clear();
        for (auto& event : events) {
            event();
        }
    }

    std::vector<std::function<void()>> waiting;
};

class TForm1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The separators are set before FormCreate, so every text from the first on uses "." for
        // thousands and "," for decimals.
        kennzahlen.setTrennzeichen(Trennzeichen{".", ","});
        form.FormCreate();
    }

    void steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            form.Label_SchrittClick();
        }
    }

    // A tick with `waiting` events queued before it, as the event loop delivers it.
    void tick(std::vector<std::function<void()>> waiting = {})
    {
        // An ASSERT in a helper only leaves the helper: the failure is reported, but the test goes
        // on.
        ASSERT_TRUE(timer.running()) << "no tick comes while the timer is stopped";
        events.waiting = std::move(waiting);
        form.Timer1Timer();
    }

    const FormElements& e() const { return form.elements(); }

    testing::RecordingCanvas canvas;
    Umriss umriss{canvas};
    Kennzahlen kennzahlen;
    FakeTimer timer;
    FakeEvents events;
    TForm1 form{umriss, kennzahlen, timer, events};
};

TEST_F(TForm1Test, StartsReady)
{
    EXPECT_EQ(form.AnzahlSchritte(), 0u);
    EXPECT_EQ(e().Label_Schrittzahl.Caption, "0");
    EXPECT_EQ(e().Label_Schritt, (LabelZustand{"Schritt 1", true, kFarbePanel}));
    EXPECT_EQ(e().Label_Automatik, (LabelZustand{"Automatik ein", true, kFarbePanel}));
    EXPECT_EQ(e().Label_AnleitungOK, (LabelZustand{"OK", true, kFarbeOK}));
    EXPECT_FALSE(e().Panel_Anleitung_Visible);
    EXPECT_EQ(e().Werte, (Wertanzeigen{"0", "0", "0 m²", "0 m²", "0 m", "0 m"}));
    EXPECT_FALSE(timer.running());
    // The fourth logged call draws the 504 by 504 rectangle at the origin.
    EXPECT_EQ(canvas.log.at(3), "rectangle 0 0 504 504");
}

TEST_F(TForm1Test, StepsAdvanceCounterAndCaptionUntilStepThirtySixEndsStepping)
{
    struct Row {
        int step;
        const char* counter;
        const char* caption;
        bool shown;
    };
    // The caption names the next step until step 36, when the label hides and keeps "Schritt 36".
    const Row rows[] = {{1, "1", "Schritt 2", true},
                        {2, "2", "Schritt 3", true},
                        {35, "35", "Schritt 36", true},
                        {36, "36", "Schritt 36", false}};
    int done = 0;
    // Started by hand, so the test sees that only the step that ends stepping stops it.
    timer.start();
    for (const Row& row : rows) {
        steps(row.step - done);
        done = row.step;
        SCOPED_TRACE("step " + std::to_string(row.step));
        EXPECT_EQ(form.AnzahlSchritte(), static_cast<std::uint32_t>(row.step));
        EXPECT_EQ(e().Label_Schrittzahl.Caption, row.counter);
        EXPECT_EQ(e().Label_Schritt.Caption, row.caption);
        EXPECT_EQ(e().Label_Schritt.Visible, row.shown);
        EXPECT_EQ(timer.running(), row.shown); // only the end stops it
    }
    // A step brought about after the end: the figures advance, the caption stays.
    form.Label_SchrittClick();
    EXPECT_EQ(e().Label_Schrittzahl.Caption, "37");
    EXPECT_EQ(e().Label_Schritt, (LabelZustand{"Schritt 36", false, kFarbePanel}));
    // The count of new triangles after step 37, written in words with German grouping.
    EXPECT_EQ(e().Werte.Label_DreieckeNeuAnzahl, "3.542 Trillionen");
}

TEST_F(TForm1Test, AStepClosesTheInstructionsAndAResetLeavesThemOpen)
{
    form.MainMenu_AnleitungClick();
    form.MainMenu_SpielNeuClick();
    EXPECT_TRUE(e().Panel_Anleitung_Visible);
    form.Label_SchrittClick();
    EXPECT_FALSE(e().Panel_Anleitung_Visible);
    form.MainMenu_AnleitungClick();
    form.Label_AnleitungOKClick();
    EXPECT_FALSE(e().Panel_Anleitung_Visible);
}

TEST_F(TForm1Test, ResetAfterTheEndRestoresTheReadyState)
{
    // Automatic mode, 40 steps past the end, the timer started again and the pointer over the step
    // label: the reset must undo all of it but the highlight.
    form.Label_AutomatikClick();
    steps(40);
    timer.start();
    form.Label_MouseEnter(KlickLabel::Label_Schritt);
    form.MainMenu_SpielNeuClick();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(form.AnzahlSchritte(), 0u);
    EXPECT_EQ(e().Label_Schrittzahl.Caption, "0");
    EXPECT_EQ(e().Label_Automatik.Caption, "Automatik ein");
    // The highlight belongs to the pointer, not to the animation.
    EXPECT_EQ(e().Label_Schritt, (LabelZustand{"Schritt 1", true, kFarbeKlickLabelHell}));
    EXPECT_EQ(e().Werte.Label_MeterGesamt, "0 m");
}

TEST_F(TForm1Test, SwitchingOnHidesAndStartsWithoutAStepAndSwitchingOffShowsTheNextStep)
{
    form.MainMenu_AnleitungClick();
    steps(2);
    form.MainMenu_AnleitungClick();
    // Switching on closes the instructions and hides the step label but takes no step; the first
    // tick takes step 3.
    form.Label_AutomatikClick();
    EXPECT_EQ(e().Label_Automatik.Caption, "Automatik aus");
    EXPECT_TRUE(timer.running());
    EXPECT_FALSE(e().Panel_Anleitung_Visible);
    EXPECT_FALSE(e().Label_Schritt.Visible);
    EXPECT_EQ(form.AnzahlSchritte(), 2u);

    tick();
    EXPECT_EQ(form.AnzahlSchritte(), 3u);

    form.Label_AutomatikClick();
    EXPECT_EQ(e().Label_Automatik.Caption, "Automatik ein");
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(e().Label_Schritt, (LabelZustand{"Schritt 4", true, kFarbePanel}));
    EXPECT_FALSE(e().Panel_Anleitung_Visible); // switching off does not open it
}

TEST_F(TForm1Test, ARunToTheEndThenOneStepPerSwitchOn)
{
    // 36 ticks reach step 36, where the timer stops itself while the caption still offers
    // switching off.
    form.Label_AutomatikClick();
    for (int i = 0; i < 36; ++i) {
        tick();
    }
    EXPECT_EQ(form.AnzahlSchritte(), 36u);
    EXPECT_FALSE(timer.running());
    EXPECT_FALSE(e().Label_Schritt.Visible);
    EXPECT_EQ(e().Label_Automatik.Caption, "Automatik aus");

    form.Label_AutomatikClick(); // run out -> off
    EXPECT_EQ(e().Label_Automatik.Caption, "Automatik ein");
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(e().Label_Schritt, (LabelZustand{"Schritt 36", true, kFarbePanel}));

    // One step past the end is taken by hand and hides the label again, so the second one is not
    // delivered.
    perform(form, UserAction::Schritt);
    EXPECT_EQ(form.AnzahlSchritte(), 37u);
    EXPECT_FALSE(e().Label_Schritt.Visible);
    perform(form, UserAction::Schritt); // hidden: not delivered
    EXPECT_EQ(form.AnzahlSchritte(), 37u);

    form.Label_AutomatikClick(); // off -> running
    EXPECT_TRUE(timer.running());
    // A single tick past 36 takes one step and stops the timer again.
    tick();
    EXPECT_EQ(form.AnzahlSchritte(), 38u);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(e().Label_Automatik.Caption, "Automatik aus");
}

TEST_F(TForm1Test, WaitingEventsRunBeforeTheTicksStep)
{
    struct Case {
        const char* name;
        std::function<void(TForm1&)> waiting;
        std::uint32_t counter;
        const char* automatik;
        bool stepShown;
        const char* caption;
        bool timerRunning;
    };
    // Every case starts after a reset and three steps with automatic mode on, so the tick's step
    // is step 4 unless the waiting event changes that.
    const Case cases[] = {
        // Switching off at the tick: one step still follows.
        {"auto", [](TForm1& f) { f.Label_AutomatikClick(); }, 4, "Automatik ein", true,
         "Schritt 5", false},
        // A reset at the tick: the tick performs step 1 of the new animation.
        {"new", [](TForm1& f) { f.MainMenu_SpielNeuClick(); }, 1, "Automatik ein", true,
         "Schritt 2", false},
        // The instructions open and the step closes them again.
        {"help", [](TForm1& f) { f.MainMenu_AnleitungClick(); }, 4, "Automatik aus", false,
         "Schritt 5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.MainMenu_SpielNeuClick();
        steps(3);
        form.Label_AutomatikClick();
        // The lambda captures the case and the form by reference; both live until the tick has
        // run.
        tick({[&] { c.waiting(form); }});
        EXPECT_EQ(form.AnzahlSchritte(), c.counter);
        EXPECT_EQ(e().Label_Automatik.Caption, c.automatik);
        EXPECT_EQ(e().Label_Schritt.Visible, c.stepShown);
        EXPECT_EQ(e().Label_Schritt.Caption, c.caption);
        EXPECT_EQ(timer.running(), c.timerRunning);
        EXPECT_FALSE(e().Panel_Anleitung_Visible);
    }
}

TEST_F(TForm1Test, ATimerThatCannotStartLeavesTheToggleHalfDone)
{
    form.MainMenu_AnleitungClick();
    timer.exhausted = true;
    // The caption has already switched when start throws, while the panel and the step label stay
    // as they were: what comes before the start is done, what comes after it is not.
    try {
        form.Label_AutomatikClick();
        FAIL() << "the failure must reach the event loop";
    } catch (const PlatformError& failure) {
        EXPECT_STREQ(failure.what(), "Not enough timers available");
    }
    EXPECT_EQ(e().Label_Automatik.Caption, "Automatik aus");
    EXPECT_FALSE(timer.running());
    EXPECT_TRUE(e().Panel_Anleitung_Visible);
    EXPECT_TRUE(e().Label_Schritt.Visible);

    form.Label_AutomatikClick(); // the switch-off path
    EXPECT_EQ(e().Label_Automatik.Caption, "Automatik ein");
    EXPECT_TRUE(e().Label_Schritt.Visible);

    EXPECT_THROW(form.Label_AutomatikClick(), PlatformError); // tries again
    timer.exhausted = false;
    // With timers free again, the first click still takes the switch-off path because of the
    // caption, and only the second starts the timer.
    form.Label_AutomatikClick();
    form.Label_AutomatikClick();
    EXPECT_TRUE(timer.running());
}

TEST_F(TForm1Test, SteppingEndsForGoodAtTheLastExactStep)
{
    // Steps to Kennzahlen::kLetzterSchritt, which the counter shows as 512.
    steps(static_cast<int>(Kennzahlen::kLetzterSchritt));
    ASSERT_EQ(form.AnzahlSchritte(), Kennzahlen::kLetzterSchritt);
    const FormElements at512 = e();
    EXPECT_EQ(at512.Label_Schrittzahl.Caption, "512");

    // A click on the step label shown again: only the label is hidden again.
    form.Label_AutomatikClick();
    // The first click switched on; this one switches off, which shows the step label again at the
    // last step.
    form.Label_AutomatikClick();
    ASSERT_TRUE(e().Label_Schritt.Visible);
    form.MainMenu_AnleitungClick();
    FormElements expected = e();
    expected.Label_Schritt.Visible = false;
    // The action is delivered but takes no step: only the label hides, and the open instructions
    // stay open.
    perform(form, UserAction::Schritt);
    EXPECT_EQ(form.AnzahlSchritte(), Kennzahlen::kLetzterSchritt);
    EXPECT_EQ(e(), expected);
    EXPECT_EQ(e().Werte, at512.Werte);

    // A tick: the timer stops as after every step past 36.
    form.Label_AutomatikClick();
    ASSERT_TRUE(timer.running());
    // A tick at the last step takes no step either, and it stops the timer.
    tick();
    EXPECT_EQ(form.AnzahlSchritte(), Kennzahlen::kLetzterSchritt);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(e().Label_Automatik.Caption, "Automatik aus");
    EXPECT_EQ(e().Werte, at512.Werte);
}

TEST_F(TForm1Test, HighlightFollowsThePointer)
{
    // The colours as the window is built and under the pointer, written out here rather than
    // taken from the form's table, so that a wrong table entry fails.
    struct Case {
        KlickLabel sender;
        // A member pointer to the label's state, so one loop checks all three labels.
        LabelZustand FormElements::*label;
        TColor over;
        TColor left;
    };
    const Case cases[] = {
        {KlickLabel::Label_AnleitungOK, &FormElements::Label_AnleitungOK, 0x80FFFF, 0x80E0FF},
        {KlickLabel::Label_Schritt, &FormElements::Label_Schritt, 0x80E0FF, 0xDCFFFF},
        {KlickLabel::Label_Automatik, &FormElements::Label_Automatik, 0x80E0FF, 0xDCFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eintrag(c.sender).name());
        const FormElements before = e();
        EXPECT_EQ((before.*c.label).Color, c.left);
        form.Label_MouseEnter(c.sender);
        FormElements expected = before;
        (expected.*c.label).Color = c.over;
        // Entering changes only the colour of that one label; leaving restores the whole state.
        EXPECT_EQ(e(), expected);
        form.Label_MouseLeave(c.sender);
        EXPECT_EQ(e(), before);
    }
}

TEST_F(TForm1Test, ActionsOnHiddenElementsAreNotDelivered)
{
    perform(form, UserAction::AnleitungOK); // the OK label is hidden with its panel
    perform(form, UserAction::Anleitung);
    EXPECT_TRUE(e().Panel_Anleitung_Visible);
    // Once the menu has opened the panel, the same action is delivered and closes it.
    perform(form, UserAction::AnleitungOK);
    EXPECT_FALSE(e().Panel_Anleitung_Visible);

    perform(form, UserAction::Automatik);
    perform(form, UserAction::Schritt); // hidden while automatic mode runs
    EXPECT_EQ(form.AnzahlSchritte(), 0u);
    // The reset stops automatic mode and shows the step label again, so the next step is
    // delivered.
    perform(form, UserAction::Neu);
    perform(form, UserAction::Schritt);
    EXPECT_EQ(form.AnzahlSchritte(), 1u);
}

// The history holds, for every step since the reset, what the value labels showed after it and
// the figures behind it, also across a change of separators, a tick and the end of stepping.
TEST_F(TForm1Test, HistoryKeepsEveryStepSinceTheResetAsItWasShown)
{
    // Step 0 as shown after FormCreate starts both lists, matching the history's first row.
    std::vector<Wertanzeigen> shown{e().Werte};
    std::vector<Kennwerte> figures{kennzahlen.werte()};
    const auto record = [&] {
        shown.push_back(e().Werte);
        figures.push_back(kennzahlen.werte());
    };
    for (int i = 0; i < 3; ++i) {
        form.Label_SchrittClick();
        record();
    }
    // English separators from step 4 on: rows 3 and 4 differ in form, so each row keeps the text
    // as it was shown, not as it would be written now.
    kennzahlen.setTrennzeichen(Trennzeichen{",", "."});
    form.Label_SchrittClick();
    record();
    form.Label_AutomatikClick();
    tick();
    record();

    const auto rows = form.verlauf().zeilen();
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].texte, shown[i]) << "step " << i;
        EXPECT_EQ(rows[i].werte, figures[i]) << "step " << i;
    }
    EXPECT_EQ(rows[3].texte.Label_QMeterGesamt, "0,641500299099584 m²");
    EXPECT_EQ(rows[4].texte.Label_QMeterGesamt, "0.659319751852350 m²");
    const Extended wurzel3Viertel = sqrt(Extended(3)) / 4;
    // Step 1's figures: counts of 1, areas of √3/4, the area of an equilateral triangle with sides
    // of 1 m, and lengths of 3.
    EXPECT_EQ(rows[1].werte, (Kennwerte{1, 1, wurzel3Viertel, wurzel3Viertel, 3, 3}));

    // A reset begins a new history of step 0 alone, with every figure zero.
    form.MainMenu_SpielNeuClick();
    ASSERT_EQ(form.verlauf().size(), 1u);
    EXPECT_EQ(form.verlauf().zeilen()[0].texte, (Wertanzeigen{"0", "0", "0 m²", "0 m²", "0 m", "0 m"}));
    EXPECT_EQ(form.verlauf().zeilen()[0].werte, Kennwerte{});

    // Stepping ends at the last exact step: one row for each step up to it.
    steps(static_cast<int>(Kennzahlen::kLetzterSchritt) + 5);
    // Steps past the last exact step add no rows, so the history ends at Verlauf::kZeilen rows.
    ASSERT_EQ(form.verlauf().size(), Verlauf::kZeilen);
    EXPECT_EQ(form.verlauf().zeilen().back().texte, e().Werte);
    // The last row counts 2^1022 triangles in all.
    EXPECT_EQ(form.verlauf().zeilen().back().werte.dreieckeInsgesamt, std::ldexp(1.0, 1022));
}

} // namespace
} // namespace zackenstern

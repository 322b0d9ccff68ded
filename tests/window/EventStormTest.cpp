// Thousands of events queued before the event loop runs: every click must count exactly once
// while its label is shown, and none may count once it is hidden.

#include "tests/window/WindowFixture.h"

#include "headless/Session.h"
#include "platform/script/QtBild.h"

#include <QMouseEvent>
#include <QWindow>

#include <random>
#include <sstream>

namespace zackenstern::testing {
namespace {

class EventStormTest : public MainWindowTest {
protected:
    // Queues a click of the left button at the centre of `name`, delivered to the window as the
    // window system delivers it: the widget under the point at that time receives it. The events
    // are made when they are delivered, as Qt makes those of the window system.
    void queueClick(const char* name)
    {
        QWidget* target = element<QWidget>(name);
        const QPointF at = target->mapTo(&window(), target->rect().center());
        queue([this, at] {
            QWindow* handle = window().windowHandle();
            QMouseEvent press(QEvent::MouseButtonPress, at, handle->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, handle->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &release);
        });
    }

    static void runQueue()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

TEST_F(EventStormTest, TenThousandQueuedClicksPerformExactlyTheOfferedSteps)
{
    for (int i = 0; i < 10000; ++i) {
        queueClick("Label_Schritt");
    }
    runQueue();
    EXPECT_EQ(text("Label_Schrittzahl"), "36");
    EXPECT_FALSE(label("Label_Schritt")->isVisible());
    EXPECT_EQ(text("Label_Schritt"), "Schritt 36");
    EXPECT_EQ(text("Label_Automatik"), "Automatik ein");
    EXPECT_FALSE(instructionsShown());
    EXPECT_FALSE(program->timer1.running());
    EXPECT_EQ(text("Label_DreieckeGesamtAnzahl"), "1.180.591.621 Billionen");
}

// A random mix of clicks, shortcuts and ticks, queued in one go, ends in the same state as the
// same actions performed one after another by the engine alone. A tick lets every event behind
// it run before its own step, and the timer's slot is never entered twice.
TEST_F(EventStormTest, AQueuedMixEndsAsTheSameActionsDoWithoutAWindow)
{
    std::mt19937 random(7);
    std::ostringstream messages;
    QtBild bild;
    headless::Session expected(messages, program->kennzahlen.trennzeichen(), bild);
    enum Kind { Step, Auto, Ok, Help, Reset, Tick };
    std::vector<Kind> mix;
    for (int i = 0; i < 10000; ++i) {
        const unsigned roll = random() % 1000;
        mix.push_back(roll < 600 ? Step : roll < 800 ? Auto : roll < 880 ? Ok : roll < 960 ? Help : roll < 995 ? Reset : Tick);
    }

    // The instruction panel is built when it is first shown; once open and closed again, its
    // hidden "OK" lies where the queued clicks aim. The engine alone does the same two actions.
    key(Qt::Key_F1);
    click("Label_AnleitungOK");
    expected.run(headless::ActionLine{UserAction::Anleitung});
    expected.run(headless::ActionLine{UserAction::AnleitungOK});

    bool inTick = false;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        switch (mix[i]) {
        case Step: queueClick("Label_Schritt"); break;
        case Auto: queueClick("Label_Automatik"); break;
        case Ok: queueClick("Label_AnleitungOK"); break;
        case Help: queue([this] { QTest::keyClick(&window(), Qt::Key_F1); }); break;
        case Reset: queue([this] { QTest::keyClick(&window(), Qt::Key_F2); }); break;
        case Tick:
            queue([this, &inTick] {
                if (program->timer1.running() && !inTick) {
                    inTick = true;
                    program->timer1.deliverTick();
                    inTick = false;
                }
            });
            break;
        }
    }
    runQueue();

    // The same actions without a window: the first tick that finds the timer running takes
    // everything behind it as its waiting events.
    const auto action = [](Kind k) {
        switch (k) {
        case Step: return UserAction::Schritt;
        case Auto: return UserAction::Automatik;
        case Ok: return UserAction::AnleitungOK;
        case Help: return UserAction::Anleitung;
        default: return UserAction::Neu;
        }
    };
    for (std::size_t i = 0; i < mix.size(); ++i) {
        if (mix[i] != Tick) {
            expected.run(headless::ActionLine{action(mix[i])});
        } else if (expected.timerRunning()) {
            headless::TickLine tick;
            for (std::size_t j = i + 1; j < mix.size(); ++j) {
                if (mix[j] != Tick) {
                    tick.waiting.push_back(action(mix[j]));
                }
            }
            expected.run(tick);
            break;
        }
    }

    const FormElements& want = expected.form().elements();
    EXPECT_GT(expected.form().AnzahlSchritte(), 10u); // the mix did reach the figures
    EXPECT_EQ(text("Label_Schrittzahl").toStdString(), want.Label_Schrittzahl.Caption);
    EXPECT_EQ(text("Label_Schritt").toStdString(), want.Label_Schritt.Caption);
    EXPECT_EQ(label("Label_Schritt")->isVisible(), want.Label_Schritt.Visible);
    EXPECT_EQ(text("Label_Automatik").toStdString(), want.Label_Automatik.Caption);
    EXPECT_EQ(instructionsShown(), want.Panel_Anleitung_Visible);
    EXPECT_EQ(text("Label_MeterGesamt").toStdString(), want.Werte.Label_MeterGesamt);
    EXPECT_EQ(program->timer1.running(), expected.timerRunning());
    EXPECT_EQ(program->picture.image(), bild.canvas().image());
    EXPECT_EQ(messages.str(), "");
}

} // namespace
} // namespace zackenstern::testing

/*
 * Checks that Programmteile builds its picture, timer and event pump each from its own tuple of
 * constructor arguments, in that order, runs the form on them and destroys them in reverse. It
 * also checks that a picture given as a reference is the very canvas the outline draws into. The
 * logging parts write to one shared Protokoll when they are made and when they go, so a single
 * vector comparison shows both the order and the arguments.
 */
#include "form/Programm.h"

#include "form/EventPump.h"
#include "form/Timer.h"
#include "tests/RecordingCanvas.h"
#include "tests/form/Engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace zackenstern {
namespace {

using Protokoll = std::vector<std::string>;

// Parts that note when they are made, with which arguments, and when they go. None can be
// copied or moved, as none of the platforms' can.
class ProtokollBild final : public Canvas {
public:
    ProtokollBild(Protokoll& protokoll, std::string name) : protokoll_(protokoll)
    {
        // The name comes from the tuple, so the log shows which arguments reached this part.
        protokoll_.push_back("Bild " + name);
    }
    ~ProtokollBild() override { protokoll_.push_back("~Bild"); }
    ProtokollBild(const ProtokollBild&) = delete;
    ProtokollBild& operator=(const ProtokollBild&) = delete;

    void setFillColor(TColor) override {}
    void setPenColor(TColor) override {}
    void setPenWidth(int) override {}
    void rectangle(int, int, int, int) override {}
    void polygon(std::span<const TPoint>) override {}

private:
    // Held by reference, so the Protokoll must outlive the part.
    Protokoll& protokoll_;
};

class ProtokollTimer final : public Timer {
public:
    ProtokollTimer(Protokoll& protokoll, int intervalMs) : protokoll_(protokoll)
    {
        protokoll_.push_back("Timer " + std::to_string(intervalMs));
    }
    // Records whether the timer still runs, so the test sees that nothing stopped it before it
    // went.
    ~ProtokollTimer() override { protokoll_.push_back(running_ ? "~Timer running" : "~Timer"); }
    ProtokollTimer(const ProtokollTimer&) = delete;
    ProtokollTimer& operator=(const ProtokollTimer&) = delete;

    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    bool running() const override { return running_; }

private:
    Protokoll& protokoll_;
    bool running_ = false;
};

class ProtokollEvents final : public EventPump {
public:
    explicit ProtokollEvents(Protokoll& protokoll) : protokoll_(protokoll) { protokoll_.push_back("Events"); }
    ~ProtokollEvents() override { protokoll_.push_back("~Events"); }
    ProtokollEvents(const ProtokollEvents&) = delete;
    ProtokollEvents& operator=(const ProtokollEvents&) = delete;

    void processWaitingEvents() override {}

private:
    Protokoll& protokoll_;
};

TEST(Programmteile, EachPartIsMadeFromItsOwnArgumentsInOrderAndGoesInReverse)
{
    Protokoll protokoll;
    {
        // An optional, so that reset destroys the parts at a chosen point while the Protokoll
        // stays readable.
        std::optional<Programmteile<ProtokollBild, ProtokollTimer, ProtokollEvents>> teile;
        // Each tuple is the argument list of one part: a Protokoll and a name, a Protokoll and an
        // interval of 250, and a Protokoll alone.
        teile.emplace(std::tuple<Protokoll&, std::string>{protokoll, "2x"}, std::tuple<Protokoll&, int>{protokoll, 250},
                      std::tuple<Protokoll&>{protokoll});
        EXPECT_EQ(protokoll, (Protokoll{"Bild 2x", "Timer 250", "Events"}));

        // The form runs on the parts it was given: the automatic mode starts their timer.
        teile->form.FormCreate();
        teile->form.Label_AutomatikClick();
        ASSERT_TRUE(teile->timer1.running());
        teile.reset();
    }
    // They go in reverse: the timer, still running as the form left it, after the form.
    EXPECT_EQ(protokoll, (Protokoll{"Bild 2x", "Timer 250", "Events", "~Events", "~Timer running", "~Bild"}));
}

TEST(Programmteile, APictureTheShellKeepsIsTheOneTheOutlineDrawsInto)
{
    testing::RecordingCanvas bild;
    // With Canvas& the picture is a reference: forward_as_tuple passes bild itself, and the two
    // empty tuples default-construct the timer and the event pump.
    Programmteile<Canvas&, testing::StoppedTimer, testing::NoEvents> teile{std::forward_as_tuple(bild), std::tuple{}, std::tuple{}};
    EXPECT_EQ(&teile.picture, &bild);

    teile.form.FormCreate();
    // The canvas log as it stands after start-up, so that only the step's drawing counts.
    const std::size_t nachDemStart = bild.log.size();
    teile.form.Label_SchrittClick();
    EXPECT_GT(bild.log.size(), nachDemStart);
}

} // namespace
} // namespace zackenstern

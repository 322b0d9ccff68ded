// Drives the form through thousands of random action sequences, without a window, and checks
// after every action what must always hold. A failure names the run and prints the shortest
// sequence that still fails, as a script for zackenstern-headless.

#include "headless/Session.h"
#include "platform/script/QtBild.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zackenstern::headless {
namespace {

// Highest step the figures know; each reference text table holds kLast + 1 entries, so index n is
// the state after n steps and 0 is the reset state.
constexpr std::uint32_t kLast = Kennzahlen::kLetzterSchritt;

// Separator pairs a run may switch between, thousands text first: index 0 is the session's
// starting setting, and the others swap the usual pair, leave thousands out, use a multi-byte
// narrow no-break space, or give texts that are not single characters.
const std::array<LocaleLine, 5> kLocales{{
    {".", ","},
    {",", "."},
    {"", "."},
    {"\u202F", ","},
    {"xx", ""},
}};

// What the figures, the outline and the picture must be after each step, computed once by
// stepping the parts on their own.
struct Reference {
    // For each locale the texts of step n start as a copy of step n − 1's and then get
    // KennzahlenSchritt(n), so an entry keeps whatever that step leaves untouched. The outline and
    // picture do not depend on the separators and are recorded once, for steps 0 to
    // kLetzterZeichenschritt.
    Reference()
    {
        for (std::size_t s = 0; s < kLocales.size(); ++s) {
            Kennzahlen kennzahlen;
            kennzahlen.setTrennzeichen(trennzeichenAusEinstellungen(kLocales[s].tausender, kLocales[s].dezimal));
            texts[s].resize(kLast + 1);
            kennzahlen.KennzahlenZuruecksetzen(texts[s][0]);
            for (std::uint32_t n = 1; n <= kLast; ++n) {
                texts[s][n] = texts[s][n - 1];
                kennzahlen.KennzahlenSchritt(n, texts[s][n]);
            }
        }
        ImageCanvas canvas;
        Umriss umriss(canvas);
        umriss.UmrissZuruecksetzen();
        // Step 0 records the reset state, so the outline is only stepped from n = 1 on.
        for (std::uint32_t n = 0; n <= Umriss::kLetzterZeichenschritt; ++n) {
            if (n > 0) {
                umriss.UmrissSchritt(n);
            }
            outlines.push_back(umriss.Eckpunkte());
            // copy() detaches the stored image from the canvas, which goes on drawing in later
            // steps.
            pictures.push_back(canvas.image().copy());
        }
    }

    std::array<std::vector<Wertanzeigen>, kLocales.size()> texts;
    std::vector<Umriss::Puffer> outlines;
    std::vector<QImage> pictures;
};

// Built on the first call and then shared by every run and every shrink attempt, because building
// it steps every part through its whole range.
const Reference& reference()
{
    static const Reference r;
    return r;
}

// Draws one command with fixed odds out of 100: 30 step, 10 auto, 28 tick with 0 to 3 waiting
// actions, 3 new, 9 help, 9 ok, 1 no-timers, and 10 a locale switch, whose index is then written
// to localeAtStart.
Command randomCommand(std::mt19937& random, std::size_t& localeAtStart)
{
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Casts 0 to 4, so a waiting action is one of the first five UserAction values.
    const auto anyAction = [&] { return static_cast<UserAction>(pick(5)); };
    const int roll = pick(100);
    if (roll < 30) {
        return ActionLine{UserAction::Schritt};
    }
    if (roll < 40) {
        return ActionLine{UserAction::Automatik};
    }
    if (roll < 68) {
        TickLine tick;
        for (int i = pick(4); i > 0; --i) {
            tick.waiting.push_back(anyAction());
        }
        return tick;
    }
    if (roll < 71) {
        return ActionLine{UserAction::Neu};
    }
    if (roll < 80) {
        return ActionLine{UserAction::Anleitung};
    }
    if (roll < 89) {
        return ActionLine{UserAction::AnleitungOK};
    }
    if (roll < 90) {
        return NoTimersLine{};
    }
    localeAtStart = static_cast<std::size_t>(pick(static_cast<int>(kLocales.size())));
    return kLocales[localeAtStart];
}

// Whether every 61st pixel agrees: enough to tell the pictures of two steps apart, at a
// fraction of a full comparison.
bool samplesAgree(const QImage& a, const QImage& b)
{
    // Both images must have the same byte size and 32-bit pixels: the pixel count comes from a
    // alone, and both are read as QRgb.
    const auto* pa = reinterpret_cast<const QRgb*>(a.constBits());
    const auto* pb = reinterpret_cast<const QRgb*>(b.constBits());
    const qsizetype pixels = a.sizeInBytes() / static_cast<qsizetype>(sizeof(QRgb));
    for (qsizetype i = 0; i < pixels; i += 61) {
        if (pa[i] != pb[i]) {
            return false;
        }
    }
    return true;
}

// Runs `commands` on a fresh session and returns the first broken rule, if any.
std::optional<std::string> check(const std::vector<Command>& commands)
{
    // locale follows the last locale command. textLocale is the locale the figures were last
    // rendered in, because they only change with the counter or a reset.
    const Reference& ref = reference();
    std::ostringstream out;
    QtBild bild;
    Session session(out, trennzeichenAusEinstellungen(kLocales[0].tausender, kLocales[0].dezimal), bild);
    std::size_t locale = 0;
    std::size_t textLocale = 0;
    bool halfDone = false; // the last switch-on failed and nothing has switched off since
    // Starts at all ones so that the first iteration compares the picture, unless the change count
    // is that very value.
    std::uint64_t picturesVerified = ~std::uint64_t{0};

    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        const std::uint32_t before = session.form().AnzahlSchritte();
        const bool timerBefore = session.timerRunning();
        // Emptied for each command, so the output check below sees only what this command printed.
        out.str({});
        session.run(command);
        const FormElements& e = session.form().elements();
        const std::uint32_t n = session.form().AnzahlSchritte();
        const std::string at = "after line " + std::to_string(i + 1) + " (" + scriptLine(command) + "): ";

        // stepChances is the most steps the command could take. A step line allows one. A tick
        // allows one per waiting step, plus one if the timer ran before it, so "tick step step"
        // with the timer running allows 3.
        bool resets = false;
        int stepChances = 0;
        if (const auto* a = std::get_if<ActionLine>(&command)) {
            resets = a->action == UserAction::Neu;
            stepChances = a->action == UserAction::Schritt ? 1 : 0;
        } else if (const auto* t = std::get_if<TickLine>(&command)) {
            for (const UserAction w : t->waiting) {
                resets = resets || w == UserAction::Neu;
                stepChances += w == UserAction::Schritt ? 1 : 0;
            }
            stepChances += timerBefore ? 1 : 0;
        } else if (const auto* l = std::get_if<LocaleLine>(&command)) {
            // A switch to a pair that is not in kLocales leaves locale as it was.
            for (std::size_t s = 0; s < kLocales.size(); ++s) {
                if (kLocales[s].tausender == l->tausender && kLocales[s].dezimal == l->dezimal) {
                    locale = s;
                }
            }
        }

        std::istringstream printed(out.str());
        // The timers message is the only allowed output; seeing it means a switch-on has just
        // failed.
        for (std::string line; std::getline(printed, line);) {
            if (line != "message \"Not enough timers available.\"") {
                return at + "unexpected output: " + line;
            }
            halfDone = true;
        }
        // ein means the label offers to switch automatic mode on, which clears halfDone; any
        // caption other than the two known ones is a failure.
        const bool ein = e.Label_Automatik.Caption == TForm1::kAutomatikEin;
        if (ein) {
            halfDone = false;
        } else if (e.Label_Automatik.Caption != TForm1::kAutomatikAus) {
            return at + "automatic label reads " + e.Label_Automatik.Caption;
        }
        const bool running = session.timerRunning();
        if (running && ein) {
            return at + "the timer runs while the label offers to switch on";
        }
        if (running && e.Label_Schritt.Visible) {
            return at + "the step label is shown while the timer runs";
        }
        // A label offering switch-off, no running timer and a visible step label are allowed
        // together only while a failed switch-on has not been undone.
        if (!ein && !running && e.Label_Schritt.Visible && !halfDone) {
            return at + "automatic mode is off without saying so";
        }

        if (n > kLast) {
            return at + "the counter passed " + std::to_string(kLast);
        }
        if (!resets && n < before) {
            return at + "the counter went back without a reset";
        }
        // Example: from 5 with one step chance, the counter may reach at most 6; after a reset it
        // is measured from 0 instead.
        const std::uint32_t from = resets ? 0 : before;
        if (n > from + static_cast<std::uint32_t>(stepChances)) {
            return at + "the counter grew by more than one per step";
        }
        if (e.Label_Schrittzahl.Caption != std::to_string(n)) {
            return at + "the counter label reads " + e.Label_Schrittzahl.Caption;
        }
        // A locale switch alone leaves the shown figures in the old locale; only a reset or a
        // changed count renders them in the current one.
        if (resets || n != before) {
            textLocale = locale;
        }
        if (e.Werte != ref.texts[textLocale][n]) {
            return at + "the figures are not those of step " + std::to_string(n);
        }
        // Drawing stops at kLetzterZeichenschritt, so any later count is compared with the outline
        // and picture of that step.
        const std::uint32_t drawn = std::min(n, Umriss::kLetzterZeichenschritt);
        if (session.outline().Eckpunkte() != ref.outlines[drawn]) {
            return at + "the outline is not that of step " + std::to_string(drawn);
        }
        // The picture is sampled only when the canvas's change count has moved since the last
        // check; the full comparison is left to the end.
        if (bild.canvas().changes() != picturesVerified) {
            if (!samplesAgree(bild.canvas().image(), ref.pictures[drawn])) {
                return at + "the picture is not that of step " + std::to_string(drawn);
            }
            picturesVerified = bild.canvas().changes();
        }
    }
    const std::uint32_t drawn = std::min(session.form().AnzahlSchritte(), Umriss::kLetzterZeichenschritt);
    if (bild.canvas().image() != reference().pictures[drawn]) {
        return "at the end: the picture is not that of step " + std::to_string(drawn);
    }
    return std::nullopt;
}

// Removes commands, one at a time, as long as the sequence still fails.
std::vector<Command> shrink(std::vector<Command> commands)
{
    // Greedy passes run from the last command to the first and repeat until a whole pass removes
    // nothing, so removing any one more command from the result makes it pass. Walking backwards
    // keeps the indices still to visit valid after an erase.
    bool smaller = true;
    while (smaller) {
        smaller = false;
        for (std::size_t i = commands.size(); i-- > 0;) {
            std::vector<Command> candidate = commands;
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
            if (check(candidate)) {
                commands = std::move(candidate);
                smaller = true;
            }
        }
    }
    return commands;
}

TEST(FormModel, RandomSequencesKeepEveryRule)
{
    // ZACKENSTERN_MODEL_RUN=N repeats run N alone; ZACKENSTERN_MODEL_RUNS sets how many run.
    const char* only = std::getenv("ZACKENSTERN_MODEL_RUN");
    const char* count = std::getenv("ZACKENSTERN_MODEL_RUNS");
    // Without the variables the test runs 1 to 3000. The run number is also the seed, so a failing
    // run repeats exactly when run alone.
    const unsigned first = only ? static_cast<unsigned>(std::stoul(only)) : 1;
    const unsigned last = only ? first : (count ? static_cast<unsigned>(std::stoul(count)) : 3000);

    for (unsigned run = first; run <= last; ++run) {
        std::mt19937 random(run);
        // Every 50th run is long and mostly steps, to reach the end of the range.
        const bool longRun = run % 50 == 0;
        // Long runs hold 4000 commands, three quarters of them step or auto at even odds; the
        // others hold 20 to 139 random commands.
        const std::size_t length = longRun ? 4000 : 20 + random() % 120;
        std::vector<Command> commands;
        std::size_t locale = 0;
        for (std::size_t i = 0; i < length; ++i) {
            if (longRun && random() % 4 != 0) {
                const UserAction action = random() % 2 ? UserAction::Schritt : UserAction::Automatik;
                commands.emplace_back(ActionLine{action});
            } else {
                commands.push_back(randomCommand(random, locale));
            }
        }
        // On a failure, both the message and the script printed are those of the shrunken
        // sequence.
        if (const auto failure = check(commands)) {
            std::string script;
            for (const Command& c : shrink(commands)) {
                script += scriptLine(c) + '\n';
            }
            FAIL() << "run " << run << ": " << *check(shrink(commands)) << "\nshortest script:\n"
                   << script;
        }
    }
}

} // namespace
} // namespace zackenstern::headless

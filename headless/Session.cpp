/*
 * Runs the driver's commands on the engine's parts. `run` picks the `runLine` overload for the
 * command's kind. Actions and the timer tick go through `handle`, so a failing handler only prints
 * a "message" line and the script goes on. The output commands print to `out_`. The file commands
 * build their bytes and pass them to `write`, which turns any failure into the text `run` returns.
 */
#include "headless/Session.h"

#include "form/PlatformError.h"
#include "form/VerlaufExport.h"
#include "geometry/Lupe.h"
#include "platform/SaveFile.h"

#include <cstring>
#include <exception>
#include <optional>
#include <ostream>
#include <sstream>
#include <tuple>

namespace zackenstern::headless {

namespace {

const char* shownOrHidden(bool visible)
{
    return visible ? "shown" : "hidden";
}

// One state line: the element's name, shown or hidden, then its caption in double quotes.
void labelLine(std::ostream& out, std::string_view name, const LabelZustand& label)
{
    out << name << ' ' << shownOrHidden(label.Visible) << ' ' << quoted(label.Caption) << '\n';
}

} // namespace

// The third part gets a callback that routes each action it hands over through `deliver`. The
// separators are set before `FormCreate` runs. `FormCreate` runs under `handle`, so a failure
// there prints a message instead of leaving the constructor.
Session::Session(std::ostream& out, Trennzeichen trennzeichen, Bild& bild)
    : out_(out),
      teile_(std::forward_as_tuple(bild), std::tuple{},
             std::tuple{[this](UserAction action) { deliver(action); }})
{
    teile_.kennzahlen.setTrennzeichen(std::move(trennzeichen));
    handle([this] { teile_.form.FormCreate(); });
}

template <typename Handler>
void Session::handle(Handler&& handler)
{
    // Only `std::exception` is caught. The command that ran the handler still returns "", so the
    // failure shows only as the printed "message" line.
    try {
        handler();
    } catch (const std::exception& failure) {
        out_ << "message " << quoted(fehlermeldung(failure)) << '\n';
    }
}

void Session::deliver(UserAction action)
{
    handle([this, action] { perform(teile_.form, action); });
}

std::string Session::run(const Command& command)
{
    return std::visit([this](const auto& line) { return runLine(line); }, command);
}

std::string Session::runLine(const ActionLine& line)
{
    deliver(line.action);
    return {};
}

std::string Session::runLine(const TickLine& line)
{
    // With the timer running, the waiting actions are queued first so the tick handler finds them
    // there. Without it, no tick comes and each action is handled at once, in order.
    if (teile_.timer1.running()) {
        for (const UserAction action : line.waiting) {
            teile_.events.push(action);
        }
        handle([this] { teile_.form.Timer1Timer(); });
    } else {
        for (const UserAction action : line.waiting) {
            deliver(action);
        }
    }
    return {};
}

std::string Session::runLine(const LocaleLine& line)
{
    teile_.kennzahlen.setTrennzeichen(trennzeichenAusEinstellungen(line.tausender, line.dezimal));
    return {};
}

std::string Session::runLine(const NoTimersLine&)
{
    teile_.timer1.runOutOfTimers();
    return {};
}

std::string Session::runLine(const StateLine&)
{
    out_ << stateText();
    return {};
}

std::string Session::runLine(const CornersLine&)
{
    for (const TPoint& p : teile_.umriss.Eckpunkte()) {
        out_ << p.x << ',' << p.y << '\n';
    }
    return {};
}

std::string Session::write(std::string_view what, const std::string& file,
                           const std::optional<std::string>& bytes, std::string_view withoutQt)
{
    // For example "cannot write the table to 'out.csv': " followed by the reason.
    const std::string cannot = "cannot write the " + std::string(what) + " to " + shownInMessage(file) + ": ";
    // Bytes are absent only when the build has no Qt; nothing is written then.
    if (!bytes) {
        return cannot + "this driver is built without Qt and " + std::string(withoutQt);
    }
    out_.flush(); // a file that is standard output continues it
    if (const std::optional<WriteError> error = writeFile(file, *bytes)) {
        // The system has no words for a file that its owner protected: it would let it be
        // replaced.
        return cannot
            + (error->failure == WriteFailure::WriteProtected ? "the file is write-protected"
                                                               : std::strerror(error->errorNumber));
    }
    return {};
}

std::string Session::runLine(const PictureLine& line)
{
    // SVG is the outline itself; PNG is the picture's pixels.
    // The reader took only names ending in .svg or .png.
    const bool svg = endetAuf(line.file, ".svg");
    // The reader admits only ".svg" and ".png", so any name that does not end in ".svg" gets PNG
    // bytes.
    const std::string bytes
        = svg ? bildSvg(teile_.form.bildinhalt(), Bildform::Fenster) : teile_.picture.alsPng();
    return write("picture", line.file, bytes, {});
}

std::string Session::runLine(const PdfLine& line)
{
    // Without Qt the worksheet has no bytes, and the result reads "...: this driver is built
    // without Qt and writes no PDF".
    return write("worksheet", line.file, teile_.picture.arbeitsblatt(teile_.form), "writes no PDF");
}

std::string Session::runLine(const TableLine& line)
{
    return write("table", line.file, verlaufCsv(teile_.form.verlauf(), teile_.kennzahlen.trennzeichen()), {});
}

std::string Session::runLine(const LupeLine& line)
{
    // The centre stays text until here, so a bad number is reported at run time and names both
    // words as written.
    const std::optional<Extended> x = dezimalzahl(line.x);
    const std::optional<Extended> y = dezimalzahl(line.y);
    if (!x || !y) {
        return "the magnifier's centre " + shownInMessage(line.x) + ' ' + shownInMessage(line.y) + " is not a number";
    }
    LupenSicht sicht;
    sicht.mitteX = *x;
    sicht.mitteY = *y;
    sicht.stufe = line.stufe;
    sicht.bildart = line.bildart;
    // The view shows the step the form is at now.
    sicht.schritt = teile_.form.AnzahlSchritte();
    sicht.geraetepixel = kLupenSvgGeraetepixel;
    return write("magnifier's view", line.file, lupenSvg(sicht), {});
}

std::string Session::stateText() const
{
    // Labels inside the instruction panel get no line of their own. Each value label is always
    // reported as shown, with its text.
    const FormElements& e = teile_.form.elements();
    std::ostringstream out;
    out << "AnzahlSchritte " << teile_.form.AnzahlSchritte() << '\n';
    labelLine(out, name(Element::Label_Schrittzahl), e.Label_Schrittzahl);
    // The labels on the instruction panel are summed up by the panel's own line.
    for (const KlickLabelEintrag& label : kKlickLabels) {
        if (!label.imPanelAnleitung()) {
            labelLine(out, label.name(), e.*label.zustand);
        }
    }
    out << name(Element::Panel_Anleitung) << ' ' << shownOrHidden(e.Panel_Anleitung_Visible) << '\n';
    for (const WertLabelEintrag& wert : kWertLabels) {
        out << wert.name() << " shown " << quoted(e.Werte.*wert.text) << '\n';
    }
    out << "Timer1 " << (teile_.timer1.running() ? "running" : "stopped") << '\n';
    return out.str();
}

} // namespace zackenstern::headless

#pragma once

#include "form/UserAction.h"
#include "geometry/Lupe.h"
#include "numeric/Extended.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zackenstern::headless {

// How the driver names and explains a kind of line: its first word, what must follow it (for a
// message; empty: anything), the whole line as the help shows it, and what it stands for. The
// reader, its messages and the help all take the words from here. An action's words are those
// of kAktionen.
struct Befehlswort {
    std::string_view wort;
    std::string_view argumente;
    std::string_view form;
    std::string_view bedeutung;
};

inline constexpr std::string_view kKeineWorte = "no words after it";

// One line of a driver script. Words are separated by blanks (spaces, tabs and carriage returns).
struct ActionLine {
    UserAction action;
    friend bool operator==(const ActionLine&, const ActionLine&) = default;
};
// 1500 ms pass; `waiting` are the events already queued when the tick arrives.
struct TickLine {
    static constexpr Befehlswort kBefehl{
        "tick", "", "tick [ACTION ...]",
        "1500 ms pass. If the timer runs, one tick arrives and first handles the listed ACTIONs, which\n"
        "were waiting in the queue; otherwise the ACTIONs are handled in order and no tick comes"};
    std::vector<UserAction> waiting;
    friend bool operator==(const TickLine&, const TickLine&) = default;
};
// The user's raw separator settings change to these texts, and the change is announced. The
// reader refuses texts that would make numbers read wrong (see parseLine).
struct LocaleLine {
    static constexpr Befehlswort kBefehl{
        "locale", "two quoted texts", "locale \"TS\" \"DS\"",
        "the thousands and decimal separator settings change to these texts (\\\" and \\\\ escape); no\n"
        "control characters or digits, a decimal separator that is not empty and differs from TS"};
    std::string tausender;
    std::string dezimal;
    friend bool operator==(const LocaleLine&, const LocaleLine&) = default;
};
struct NoTimersLine {
    static constexpr Befehlswort kBefehl{
        "no-timers", kKeineWorte, "no-timers",
        "from now on, starting the timer fails as it does when the system has no timer left"};
    friend bool operator==(const NoTimersLine&, const NoTimersLine&) = default;
};
struct StateLine {
    static constexpr Befehlswort kBefehl{"state", kKeineWorte, "state", "prints the 12 lines of the form's state"};
    friend bool operator==(const StateLine&, const StateLine&) = default;
};
struct CornersLine {
    static constexpr Befehlswort kBefehl{"corners", kKeineWorte, "corners",
                                         "prints the outline entries, one x,y per line"};
    friend bool operator==(const CornersLine&, const CornersLine&) = default;
};
// A line that writes a file names it by one word or by a quoted text, and the name ends in one of
// the line's kEndungen (in any case), which say what the file holds.
//
// Writes the picture: SVG for a name ending in ".svg", PNG for one ending in ".png".
struct PictureLine {
    static constexpr Befehlswort kBefehl{
        "picture", "one file name", "picture FILE",
        "writes the picture to FILE: as SVG when FILE ends in .svg, as PNG when it ends in .png"};
    static constexpr std::array<std::string_view, 2> kEndungen{".png", ".svg"};
    std::string file;
    friend bool operator==(const PictureLine&, const PictureLine&) = default;
};
// Writes the worksheet of the current step as a PDF file.
struct PdfLine {
    static constexpr Befehlswort kBefehl{"pdf", "one file name", "pdf FILE.pdf",
                                         "writes the worksheet of the current step to FILE.pdf as PDF"};
    static constexpr std::array<std::string_view, 1> kEndungen{".pdf"};
    std::string file;
    friend bool operator==(const PdfLine&, const PdfLine&) = default;
};
// Writes the steps since the last reset as a CSV file.
struct TableLine {
    static constexpr Befehlswort kBefehl{"table", "one file name", "table FILE",
                                         "writes the steps since the last reset to FILE as CSV"};
    static constexpr std::array<std::string_view, 0> kEndungen{}; // any name
    std::string file;
    friend bool operator==(const TableLine&, const TableLine&) = default;
};

// Writes the magnifier's view of the current state as SVG, one device pixel per unit.
struct LupeLine {
    static_assert(kLupeGroessteStufe == 31, "the help names the largest K");
    static constexpr Befehlswort kBefehl{
        "lupe", "five words", "lupe X Y K ANSICHT FILE.svg",
        "writes the magnifier's view to FILE.svg as SVG: centred on X Y in the picture's pixels (a full stop\n"
        "as the decimal mark), magnified 3^K times (K from 0 to 31), showing ANSICHT: schritt (the current\n"
        "step) or grenzfigur (the limit figure)"};
    static constexpr std::array<std::string_view, 1> kEndungen{".svg"};
    // The centre as written: a number as dezimalzahl reads it.
    std::string x;
    std::string y;
    int stufe = 0;
    LupenBildart bildart = LupenBildart::Grenzfigur;
    std::string file;
    friend bool operator==(const LupeLine&, const LupeLine&) = default;
};

using Command = std::variant<ActionLine, TickLine, LocaleLine, NoTimersLine, StateLine, CornersLine,
                             PictureLine, PdfLine, TableLine, LupeLine>;

// A decimal number as a script writes it: an optional minus, digits, and optionally a full
// stop followed by digits, at most kLaengsteZahl digits in all ("302.8", "-4", "0.125"),
// rounded once to the nearest extended value (ties to even), the same on every processor and
// under every locale. Nothing for anything else: no exponent, no blanks, no "inf" or "nan".
inline constexpr std::size_t kLaengsteZahl = 40;
std::optional<Extended> dezimalzahl(std::string_view text);

// The help text: every line a script can hold, with what it stands for.
std::string hilfe();

// One entry of a help text: `form` in a column of its own, then `bedeutung`, whose further lines
// (after '\n') go on in its column; a form as wide as the column has its meaning start on the
// next line. Ends with a line break.
std::string hilfeZeile(std::string_view form, std::string_view bedeutung);

// True when `file` ends in `endung` (".svg"), letters in any case.
bool endetAuf(std::string_view file, std::string_view endung);

// A line that holds nothing to do: blank, or a comment starting with '#'.
struct Skip {};
// A line that cannot be read; `what` says why, in a few words.
struct Unreadable {
    std::string what;
};

using ParsedLine = std::variant<Skip, Command, Unreadable>;

// Reads one line (without its line break).
//
// A `locale` line is refused when either text holds a character that messages escape (see
// shownInMessage) or a digit, when the decimal separator is empty, or when the two separators
// in use are the same: each would make numbers read wrong ("2620144" for 262 144 with the digit
// 0 between thousands). An empty thousands separator is the C locale's own setting and stays.
ParsedLine parseLine(std::string_view line);

// The first line of a script without the UTF-8 byte-order mark that some editors (Windows'
// Notepad) write before the text; any other line is read as it is.
std::string_view withoutByteOrderMark(std::string_view firstLine);

// The line that reads back as `command`. A file name is written as one word, or quoted where it
// holds blanks or quotes.
std::string scriptLine(const Command& command);

// `text` in double quotes, with '"' and '\' escaped by '\'.
std::string quoted(std::string_view text);

// `word` as a message on a terminal may show it, in single quotes: a backslash as \\; control
// characters (C0, DEL, C1), the bidirectional controls that reorder the text around them
// (U+202A to U+202E, U+2066 to U+2069), the invisible U+FEFF and bytes that are not UTF-8 as
// \xHH, one per byte, so that no byte of a script can move the cursor, change colours or
// disguise what it says; cut after kLaengsterGezeigterText characters, marked by "...".
inline constexpr std::size_t kLaengsterGezeigterText = 40;
std::string shownInMessage(std::string_view word);

} // namespace zackenstern::headless

#pragma once

#include "form/UserAction.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zackenstern::headless {

// One line of a driver script. Words are separated by blanks (spaces, tabs and carriage returns).
struct ActionLine {
    UserAction action;
    friend bool operator==(const ActionLine&, const ActionLine&) = default;
};
// 1500 ms pass; `waiting` are the events already queued when the tick arrives.
struct TickLine {
    std::vector<UserAction> waiting;
    friend bool operator==(const TickLine&, const TickLine&) = default;
};
// The user's raw separator settings change to these texts, and the change is announced.
struct LocaleLine {
    std::string tausender;
    std::string dezimal;
    friend bool operator==(const LocaleLine&, const LocaleLine&) = default;
};
struct NoTimersLine {
    friend bool operator==(const NoTimersLine&, const NoTimersLine&) = default;
};
struct StateLine {
    friend bool operator==(const StateLine&, const StateLine&) = default;
};
struct CornersLine {
    friend bool operator==(const CornersLine&, const CornersLine&) = default;
};
// Writes the picture: SVG when the file name ends in ".svg" (in any case), PNG otherwise.
struct PictureLine {
    std::string file;
    friend bool operator==(const PictureLine&, const PictureLine&) = default;
};
// Writes the steps since the last reset as a CSV file.
struct TableLine {
    std::string file;
    friend bool operator==(const TableLine&, const TableLine&) = default;
};

using Command = std::variant<ActionLine, TickLine, LocaleLine, NoTimersLine, StateLine, CornersLine,
                             PictureLine, TableLine>;

// A line that holds nothing to do: blank, or a comment starting with '#'.
struct Skip {};
// A line that cannot be read; `what` says why, in a few words.
struct Unreadable {
    std::string what;
};

using ParsedLine = std::variant<Skip, Command, Unreadable>;

// Reads one line (without its line break).
ParsedLine parseLine(std::string_view line);

// The line that reads back as `command`. File names are written as they are: one word.
std::string scriptLine(const Command& command);

// `text` in double quotes, with '"' and '\' escaped by '\'.
std::string quoted(std::string_view text);

// `word` as a message on a terminal may show it, in single quotes: a backslash as \\, control
// characters and bytes that are not UTF-8 as \xHH, so that no byte of a script can move the
// cursor or change colours; cut after kLaengsterGezeigterText characters, marked by "...".
inline constexpr std::size_t kLaengsterGezeigterText = 40;
std::string shownInMessage(std::string_view word);

} // namespace zackenstern::headless

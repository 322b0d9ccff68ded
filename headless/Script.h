#pragma once

#include "app/UserAction.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zackenstern::headless {

// One line of a driver script. Words are separated by blanks (spaces and tabs).
struct ActionLine {
    UserAction action;
};
// 1500 ms pass; `waiting` are the events already queued when the tick arrives.
struct TickLine {
    std::vector<UserAction> waiting;
};
// The user's raw separator settings change to these texts, and the change is announced.
struct LocaleLine {
    std::string tausender;
    std::string dezimal;
};
struct NoTimersLine {};
struct StateLine {};
struct CornersLine {};
struct PictureLine {
    std::string file;
};

using Command
    = std::variant<ActionLine, TickLine, LocaleLine, NoTimersLine, StateLine, CornersLine, PictureLine>;

// A line that holds nothing to do: blank, or a comment starting with '#'.
struct Skip {};
// A line that cannot be read; `what` says why, in a few words.
struct Unreadable {
    std::string what;
};

using ParsedLine = std::variant<Skip, Command, Unreadable>;

// Reads one line (without its line break; a trailing carriage return is ignored).
ParsedLine parseLine(std::string_view line);

} // namespace zackenstern::headless

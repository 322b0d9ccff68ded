#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zackenstern::headless {

// The driver's options. Every argument that starts with '-' before "--" is an option, except
// "-" alone, which names standard input as SCRIPT.
enum class Option { Help, Version, EndOfOptions };
struct OptionName {
    Option option;
    std::string_view wort;
    std::string_view bedeutung;
};
inline constexpr std::array<OptionName, 3> kOptionen{{
    {Option::Help, "--help", "prints this help and exits"},
    {Option::Version, "--version", "prints the program's name and version and exits"},
    {Option::EndOfOptions, "--", "ends the options: the next argument is SCRIPT even when it starts with -"},
}};
static_assert(kOptionen.size() == static_cast<std::size_t>(Option::EndOfOptions) + 1, "one entry per option");

// What the command line asks for.
struct RunScript {
    std::optional<std::string> file; // nothing: standard input
    friend bool operator==(const RunScript&, const RunScript&) = default;
};
struct ShowHelp {
    friend bool operator==(const ShowHelp&, const ShowHelp&) = default;
};
struct ShowVersion {
    friend bool operator==(const ShowVersion&, const ShowVersion&) = default;
};
// A wrong command line; `what` says why, with any argument escaped as in shownInMessage.
struct WrongUse {
    std::string what;
    friend bool operator==(const WrongUse&, const WrongUse&) = default;
};
using Invocation = std::variant<RunScript, ShowHelp, ShowVersion, WrongUse>;

// Reads the arguments after the program's name, in order: the first --help or --version, or
// the first unknown option, decides; at most one SCRIPT.
Invocation parseArguments(std::span<const std::string_view> arguments);

// "usage: zackenstern-headless ..." on one line.
std::string usage();

// What --help prints: the usage, the options and every line a script can hold.
std::string optionHilfe();

// What --version prints: "Zackenstern 0.1.0" and a line break.
std::string version();

} // namespace zackenstern::headless

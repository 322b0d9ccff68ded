/*
 * Turns the command line into one Invocation and builds the texts that --help and --version print.
 * parseArguments walks the arguments once. It matches each option word against kOptionen through
 * optionOf and treats every other argument as SCRIPT.
 */
#include "headless/Arguments.h"

#include "form/Fenster.h"
#include "headless/Script.h"

namespace zackenstern::headless {

namespace {

std::optional<Option> optionOf(std::string_view word)
{
    for (const OptionName& o : kOptionen) {
        if (o.wort == word) {
            return o.option;
        }
    }
    return std::nullopt;
}

} // namespace

Invocation parseArguments(std::span<const std::string_view> arguments)
{
    bool options = true;
    std::optional<std::string_view> script;
    for (const std::string_view argument : arguments) {
        // A lone "-" falls through to SCRIPT. So does every argument after "--", even one that
        // starts with '-'.
        if (options && argument.starts_with('-') && argument != "-") {
            const std::optional<Option> option = optionOf(argument);
            if (!option) {
                return WrongUse{"unknown option " + shownInMessage(argument) + " (see --help)"};
            }
            switch (*option) {
            case Option::Help:
                return ShowHelp{};
            case Option::Version:
                return ShowVersion{};
            case Option::EndOfOptions:
                options = false;
                break;
            }
            continue;
        }
        // A second SCRIPT is wrong use, answered with the usage line alone.
        if (script) {
            return WrongUse{usage()};
        }
        script = argument;
    }
    // No SCRIPT, or "-", leaves file empty, which means standard input.
    if (!script || *script == "-") {
        return RunScript{};
    }
    return RunScript{std::string(*script)};
}

std::string usage()
{
    return "usage: zackenstern-headless [--help | --version | [--] SCRIPT]  (reads standard input without SCRIPT "
           "or for -)";
}

std::string optionHilfe()
{
    std::string text = usage() + "\n\nOptions:\n";
    for (const OptionName& o : kOptionen) {
        text += hilfeZeile(o.wort, o.bedeutung);
    }
    return text + '\n' + hilfe();
}

std::string version()
{
    return std::string(kFenstertitel) + " " ZACKENSTERN_VERSION "\n";
}

} // namespace zackenstern::headless

/*
 * Tests how the headless driver reads its command line into an `Invocation`, and that the help and
 * version texts list what they should. Each case pairs a list of arguments with the expected
 * outcome: a script to run, help, the version, or wrong use with its message.
 */
#include "headless/Arguments.h"
#include "headless/Script.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace zackenstern::headless {
namespace {

// Copies the arguments into a vector, as `parseArguments` takes a list.
Invocation parsed(std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> list(arguments);
    return parseArguments(list);
}

TEST(Arguments, ReadsTheCommandLine)
{
    struct Case {
        std::initializer_list<std::string_view> arguments;
        Invocation expected;
    };
    const Case cases[] = {
        {{}, RunScript{}},
        {{"-"}, RunScript{}},
        {{"a.script"}, RunScript{"a.script"}},
        {{"--", "-a.script"}, RunScript{"-a.script"}},
        {{"--", "--help"}, RunScript{"--help"}},
        {{"--", "-"}, RunScript{}},
        {{"--help"}, ShowHelp{}},
        {{"--version"}, ShowVersion{}},
        // The first option that decides wins, wherever it stands.
        {{"a.script", "--version"}, ShowVersion{}},
        {{"--help", "--version"}, ShowHelp{}},
        {{"--help", "--bogus"}, ShowHelp{}},
        {{"--bogus", "--help"}, WrongUse{"unknown option '--bogus' (see --help)"}},
        {{"-h"}, WrongUse{"unknown option '-h' (see --help)"}},
        {{"--help=1"}, WrongUse{"unknown option '--help=1' (see --help)"}},
        {{"---"}, WrongUse{"unknown option '---' (see --help)"}},
        // An option is shown as the driver shows every text from outside.
        {{"-\x1b[2J\u202e"}, WrongUse{"unknown option '-\\x1b[2J\\xe2\\x80\\xae' (see --help)"}},
        {{"--abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"},
         WrongUse{"unknown option '--abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL...' (see --help)"}},
        {{"a", "b"}, WrongUse{usage()}},
        {{"a", "-"}, WrongUse{usage()}},
        {{"--", "a", "--"}, WrongUse{usage()}},
    };
    for (const Case& c : cases) {
        // Lists the arguments for the failure message.
        std::string shown;
        for (const std::string_view a : c.arguments) {
            shown += std::string(a) + ' ';
        }
        EXPECT_TRUE(parsed(c.arguments) == c.expected) << shown;
    }
}

TEST(Arguments, HelpListsEveryOption)
{
    const std::string help = optionHilfe();
    for (const OptionName& o : kOptionen) {
        // Each option stands at the start of a line, indented and followed by two spaces, and its
        // meaning is in the text too.
        EXPECT_NE(help.find("\n  " + std::string(o.wort) + "  "), std::string::npos) << o.wort;
        EXPECT_NE(help.find(o.bedeutung), std::string::npos) << o.wort;
    }
    EXPECT_TRUE(help.starts_with(usage() + '\n'));
    EXPECT_TRUE(help.ends_with(hilfe()));
}

TEST(Arguments, VersionIsTheProgramsNameAndVersion)
{
    EXPECT_EQ(version(), "Zackenstern " ZACKENSTERN_VERSION "\n");
}

} // namespace
} // namespace zackenstern::headless

// zackenstern-headless: runs the program's engine without a window from a script of actions,
// read from standard input or from the file named by the only argument. See README.md.

#include "headless/Arguments.h"
#include "headless/DescriptorOutput.h"
#include "headless/LineReader.h"
#include "headless/Script.h"
#include "headless/Session.h"
#include "platform/Precision.h"
#include "platform/UserSeparators.h"
#if ZACKENSTERN_WITH_QT
#include "platform/script/QtBild.h"
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <ostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zackenstern::headless {
namespace {

constexpr const char* kName = "zackenstern-headless";

// Exit statuses: a line that cannot be read, a script that cannot be read and a wrong command
// line are the caller's to fix (2); a file or the output that cannot be written is the
// system's refusal (1).
constexpr int kBadInput = 2;
constexpr int kCannotWrite = 1;

// Ends the run with `what` on standard error, after what the run printed so far.
int fail(std::ostream& out, const std::string& what, int status)
{
    out.flush();
    std::cerr << kName << ": " << what << '\n';
    return status;
}

// Runs the script's lines one after the other. Each line's output is written out before the
// next line runs, so that a failing output stops the run at that line.
int runScript(LineReader& script, const std::string& scriptName, DescriptorOutput& output)
{
    std::ostream out(&output);
#if ZACKENSTERN_WITH_QT
    QtBild bild;
#else
    RasterBild bild;
#endif
    Session session(out, leseBenutzerTrennzeichen(), bild);
    const auto outputFailed = [&](const std::string& where) {
        return fail(out, where + "cannot write the output: " + std::strerror(output.error()), kCannotWrite);
    };
    long number = 1;
    for (std::optional<std::string> text; (text = script.next()); ++number) {
        const std::string where = "line " + std::to_string(number) + ": ";
        const ParsedLine parsed = parseLine(number == 1 ? withoutByteOrderMark(*text) : *text);
        if (const auto* error = std::get_if<Unreadable>(&parsed)) {
            return fail(out, where + error->what, kBadInput);
        }
        if (const auto* command = std::get_if<Command>(&parsed)) {
            const std::string problem = session.run(*command);
            if (out.flush(); output.error() != 0) {
                return outputFailed(where);
            }
            if (!problem.empty()) {
                return fail(out, where + problem, kCannotWrite);
            }
        }
    }
    if (script.error() != 0) {
        return fail(out, "cannot read " + scriptName + ": " + std::strerror(script.error()), kBadInput);
    }
    out.flush();
    return output.error() == 0 ? 0 : outputFailed("");
}

// Prints `text` and ends; a failed write of it is reported as any other.
int print(const std::string& text)
{
    DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    out << text;
    out.flush();
    if (output.error() != 0) {
        return fail(out, std::string("cannot write the output: ") + std::strerror(output.error()), kCannotWrite);
    }
    return 0;
}

int run(int argc, char** argv)
{
#if ZACKENSTERN_WITH_QT
    dropQtNotes();
#endif
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const Invocation invocation = parseArguments(arguments);
    if (const auto* wrong = std::get_if<WrongUse>(&invocation)) {
        std::cerr << kName << ": " << wrong->what << '\n';
        return kBadInput;
    }
    if (std::holds_alternative<ShowHelp>(invocation)) {
        return print(optionHilfe());
    }
    if (std::holds_alternative<ShowVersion>(invocation)) {
        return print(version());
    }
    const std::optional<std::string>& file = std::get<RunScript>(invocation).file;
    DescriptorOutput output(STDOUT_FILENO);
    if (!file) {
        LineReader script(STDIN_FILENO);
        return runScript(script, "standard input", output);
    }
    // A folder opens, and fails at the first read (EISDIR): one message and status either way.
    const int descriptor = ::open(file->c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        std::cerr << kName << ": cannot open " << shownInMessage(*file) << ": " << std::strerror(errno) << '\n';
        return kBadInput;
    }
    LineReader script(descriptor);
    const int status = runScript(script, shownInMessage(*file), output);
    ::close(descriptor);
    return status;
}

} // namespace
} // namespace zackenstern::headless

int main(int argc, char** argv)
{
    zackenstern::setExtendedPrecision();
    std::ios::sync_with_stdio(false);
    return zackenstern::headless::run(argc, argv);
}

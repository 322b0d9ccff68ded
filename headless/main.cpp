// zackenstern-headless: runs the program's engine without a window from a script of actions,
// read from standard input or from the file named by the only argument. See README.md.

#include "headless/Script.h"
#include "headless/Session.h"
#if ZACKENSTERN_WITH_QT
#include "headless/QtBild.h"
#endif
#include "platform/Precision.h"
#include "platform/UserSeparators.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace zackenstern::headless {
namespace {

constexpr const char* kName = "zackenstern-headless";
constexpr const char* kUsage = "usage: zackenstern-headless [SCRIPT]  (reads standard input without SCRIPT)";

int fail(const std::string& what, int status)
{
    std::cout.flush();
    std::cerr << kName << ": " << what << '\n';
    return status;
}

int runScript(std::istream& script)
{
#if ZACKENSTERN_WITH_QT
    QtBild bild;
#else
    RasterBild bild;
#endif
    Session session(std::cout, leseBenutzerTrennzeichen(), bild);
    std::string line;
    for (long number = 1; std::getline(script, line); ++number) {
        const ParsedLine parsed = parseLine(line);
        if (const auto* error = std::get_if<Unreadable>(&parsed)) {
            return fail("line " + std::to_string(number) + ": " + error->what, 2);
        }
        if (const auto* command = std::get_if<Command>(&parsed)) {
            if (const std::string problem = session.run(*command); !problem.empty()) {
                return fail("line " + std::to_string(number) + ": " + problem, 1);
            }
        }
    }
    if (script.bad()) {
        return fail("cannot read the script", 1);
    }
    std::cout.flush();
    return std::cout ? 0 : fail("cannot write the output", 1);
}

int run(int argc, char** argv)
{
    if (argc > 2) {
        return fail(kUsage, 2);
    }
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage << "\n\n" << hilfe();
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    if (argc == 2) {
        std::ifstream file(argv[1]);
        if (!file) {
            return fail("cannot open " + shownInMessage(argv[1]) + ": " + std::strerror(errno), 2);
        }
        return runScript(file);
    }
    return runScript(std::cin);
}

} // namespace
} // namespace zackenstern::headless

int main(int argc, char** argv)
{
    zackenstern::setExtendedPrecision();
    std::ios::sync_with_stdio(false);
    return zackenstern::headless::run(argc, argv);
}

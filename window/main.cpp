// Zackenstern: the Koch construction of a snowflake, step by step, with its exact figures.

#include "form/Startoptionen.h"
#include "window/Program.h"
#include "window/Start.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <variant>

namespace {

// Writes what the program answers instead of opening its window; a failed write of --help or
// --version (a full disk, a closed pipe) is told on standard error with its reason and ends
// with status 1.
int beenden(const zackenstern::Ende& ende)
{
    std::FILE* const ziel = ende.status == 0 ? stdout : stderr;
    std::fputs(ende.text.c_str(), ziel);
    std::fputc('\n', ziel);
    if (std::fflush(ziel) != 0 || std::ferror(ziel) != 0) {
        const int fehler = errno;
        std::fprintf(stderr, "zackenstern: die Ausgabe lässt sich nicht schreiben: %s\n", std::strerror(fehler));
        return 1;
    }
    return ende.status;
}

} // namespace

int main(int argc, char** argv)
{
    // Read before Qt starts, so that --help, --version and every bad argument are answered even
    // where no desktop runs. Qt's own options stay in argv for QApplication.
    const auto ansicht = zackenstern::startAnsicht(std::span<const char* const>(argv + 1, argv + argc));
    if (const auto* ende = std::get_if<zackenstern::Ende>(&ansicht)) {
        return beenden(*ende);
    }
    const auto& start_ansicht = std::get<zackenstern::StartAnsicht>(ansicht);

    zackenstern::Start start(argc, argv);
    zackenstern::Program program;
    program.window.setZoom(start_ansicht.zoom);
    if (start_ansicht.vollbild) {
        program.window.setVollbild(true);
    } else {
        program.window.show();
    }
    return start.application().exec();
}

// Zackenstern: the Koch construction of a snowflake, step by step, with its exact figures.

#include "form/Startoptionen.h"
#include "window/Program.h"
#include "window/Start.h"

#include <cstdio>
#include <span>
#include <string>
#include <variant>

int main(int argc, char** argv)
{
    // Read before Qt starts, so that a bad value is told even where no desktop runs.
    const auto ansicht = zackenstern::startAnsicht(std::span<const char* const>(argv + 1, argv + argc));
    if (const auto* fehler = std::get_if<std::string>(&ansicht)) {
        std::fprintf(stderr, "%s\n", fehler->c_str());
        return 2;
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

// Zackenstern: the Koch construction of a snowflake, step by step, with its exact figures.

#include "window/Program.h"
#include "window/Start.h"

int main(int argc, char** argv)
{
    zackenstern::Start start(argc, argv);
    zackenstern::Program program;
    program.window.show();
    return start.application().exec();
}

// The window tests need one QApplication for the whole run.

#include "window/Start.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The texts under test use German separators, whatever the caller's settings are.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    zackenstern::Start start(argc, argv);
    return RUN_ALL_TESTS();
}

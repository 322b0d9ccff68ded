// The window tests need one QApplication for the whole run.

#include "platform/Precision.h"
#include "window/Program.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    zackenstern::setExtendedPrecision();
    ::testing::InitGoogleTest(&argc, argv);
    // The texts under test use German separators, whatever the caller's settings are.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

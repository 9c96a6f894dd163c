#include "support/WebApplication.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a QApplication, headless unless told otherwise.
int main(int argc, char** argv)
{
    testsupport::prepareWebApplication();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Test entry: every test runs under a QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/Wiring.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    appwiring::wireProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

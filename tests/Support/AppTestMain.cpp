#include "Config/ProcessLocale.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    VennadelTest::isolateProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProcessLocale::ensureUtf8CharacterType();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

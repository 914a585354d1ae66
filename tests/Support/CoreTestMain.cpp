#include "Config/ProcessLocale.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    VennadelTest::isolateProcess();
    QCoreApplication app(argc, argv);
    ProcessLocale::ensureUtf8CharacterType();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

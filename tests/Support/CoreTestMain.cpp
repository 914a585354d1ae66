#include "Base/Background.h"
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
    // A test may leave work running; the process must not end under it.
    return Background::finish(RUN_ALL_TESTS(), std::chrono::seconds(5));
}

#include "Base/Background.h"
#include "Config/ProcessLocale.h"
#include "SupportFolderTest.h"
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
    // The application's tests start as a returning user, so that the welcome tour does not open over their windows.
    VennadelTest::SupportFolderTest::tourSeen = true;
    VennadelTest::SupportFolderTest::markTourSeen();
    // A test's tile may leave a worker running; the process must not end under it.
    return Background::finish(RUN_ALL_TESTS(), std::chrono::seconds(5));
}

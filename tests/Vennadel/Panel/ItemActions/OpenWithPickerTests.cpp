/*
 * Runs the panel's Open With command against a real desktop entry instead of a mock. A shell
 * script plays the application, a desktop entry points at it, and a mimeapps.list makes it the
 * default for plain text; these are on disk before the command runs. The digit typed into the
 * picker's field launches the row with that shortcut. The script then writes down its arguments,
 * which shows what was launched and with which file.
 */
#include "Support/App/DropTestSupport.h"

#include "AppPicker/AppPicker.h"
#include "Desktop/RecentApps.h"

#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using DropTest::TwoPanels;

// Open With… of the panel chooses the application in the picker (the type's default first) and launches its
// desktop entry with the chosen file; the application is then remembered as recently used.
TEST(OpenWithPicker, OpenWithChoosesAnApplicationForTheFileAndLaunchesIt)
{
    TwoPanels panels;
    const QString note = panels.tree.file("left/note.txt", "hello");
    panels.left->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.left->model()->rowOfName("note.txt") >= 0; }, 10000));
    panels.left->setCursorRow(panels.left->model()->rowOfName("note.txt"));
    // $0 is the script's own path, so the arguments land in record.out beside it, one per line.
    const QString record = panels.tree.file("record", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.out\"\n");
    QFile::setPermissions(record, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications/";
    QDir().mkpath(apps);
    const QString entry = apps + "vennadel-test-recorder.desktop";
    {
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + record.toUtf8()
                   + " --file %f\nMimeType=text/plain;\n");
    }
    const QString list = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Default Applications]\ntext/plain=vennadel-test-recorder.desktop;\n");
    }

    ASSERT_TRUE(panels.left->perform(Command::OpenWith));
    AppPicker *picker = panels.left->findChild<AppPicker *>();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->isReady(); }, 10000));
    // The checks below read index 1, so two rows must exist; what row 0 holds is not tested.
    ASSERT_GE(picker->rows().size(), 2);
    EXPECT_EQ(picker->rows()[1].app->name, "Recorder");
    EXPECT_EQ(picker->rows()[1].shortcut, "1");
    QTest::keyClicks(picker->field(), "1");
    QByteArray said;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        said = panels.tree.read("record.out");
        return !said.isEmpty();
    }, 10000));
    // --file is a literal word of Exec and %f becomes the path, hence two lines.
    EXPECT_EQ(said, "--file\n" + note.toUtf8() + "\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return RecentApps::all().value(0) == entry; }, 10000));
    QFile::remove(entry);
    QFile::remove(list);
}

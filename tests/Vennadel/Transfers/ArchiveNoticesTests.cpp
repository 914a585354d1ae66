/*
 * Checks the texts told to the user when an edited archive entry is saved back or fails to be: the
 * status line, the failure message and the alert. The alert is raised on a real window and
 * followed from its appearance to its end after OK.
 */
#include "Transfers/ArchiveNotices.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ArchiveNotices, NameTheEntryAndTheArchiveByTheirLastComponents)
{
    EXPECT_EQ(ArchiveNotices::savedStatus(QStringLiteral("/home/u/docs.zip"), QStringLiteral("folder/notes.txt")),
              QString::fromUtf8("Saved “notes.txt” in “docs.zip”"));
    EXPECT_EQ(ArchiveNotices::failureMessage(QStringLiteral("/home/u/docs.zip"), QStringLiteral("notes.txt")),
              QString::fromUtf8("The changes to “notes.txt” couldn't be saved in “docs.zip”."));
    // A name that is not UTF-8 is shown, not dropped.
    const QString odd = QStringLiteral("/tmp/a") + QChar(0xDCFF) + QStringLiteral(".zip");
    // U+DCFF is a lone surrogate, so the string isn't valid UTF-16; the check asks only that the
    // text after it survives.
    EXPECT_TRUE(ArchiveNotices::savedStatus(odd, QStringLiteral("x")).contains(QStringLiteral(".zip")));
}

TEST(ArchiveNotices, FailureAlertSaysTheErrorAndThatTheArchiveStaysAsItWas)
{
    QWidget window;
    window.show();
    const Error error(Error::NotUpdatable, QStringLiteral("/home/u/docs.rar"), QStringLiteral("This kind of archive can't be changed."));
    // The pointer turns null when the alert is deleted, which the last wait of the test relies on.
    QPointer<QMessageBox> alert =
        ArchiveNotices::showFailure(&window, QStringLiteral("/home/u/docs.rar"), QStringLiteral("a/b.txt"), error);
    ASSERT_TRUE(alert);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alert->isVisible(); }));
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
    EXPECT_EQ(alert->text(), QString::fromUtf8("The changes to “b.txt” couldn't be saved in “docs.rar”."));
    EXPECT_EQ(alert->informativeText(),
              QStringLiteral("This kind of archive can't be changed. The archive wasn't changed."));
    alert->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !alert; }));
}

} // namespace

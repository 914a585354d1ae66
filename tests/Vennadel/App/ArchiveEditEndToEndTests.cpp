// The real binary in a desktop session of its own: a text file inside a zip is opened for editing with F4, the
// configured editor (a script that appends to the file) saves it, and the zip then holds the edited text, read by
// another program. Ending the program removes its private extraction folder.
#include "Support/XSession.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using VennadelTest::XSession;

namespace {

TEST(ArchiveEditEndToEndTest, AnEntryEditedWithTheConfiguredEditorIsWrittenBackIntoTheZip)
{
    XSession session;
    // A machine without a desktop session or without bsdtar skips the test instead of failing it.
    if (!session.isRunning())
        GTEST_SKIP() << session.problem().toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("bsdtar")).isEmpty())
        GTEST_SKIP() << "bsdtar is not installed";
    const QString work = session.path(QStringLiteral("work"));
    const QString source = session.path(QStringLiteral("source"));
    const QString temporary = session.path(QStringLiteral("tmp"));
    // supportPath with an empty name is the support folder itself, which has to exist before
    // config.json can be opened in it.
    for (const QString &folder : { work, source, temporary, session.supportPath(QString()) })
        ASSERT_TRUE(QDir().mkpath(folder));
    // A process receives its environment when it starts, so this has to precede startWindow. It
    // brings the extraction folder to where the test can look for it.
    session.setVariable(QStringLiteral("TMPDIR"), temporary);
    QFile note(source + QStringLiteral("/note.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("hello");
    // Closing flushes the buffered text; bsdtar would otherwise pack an empty file.
    note.close();
    const QString archive = work + QStringLiteral("/b.zip");
    int code = -1;
    // The -a option picks the zip format from the archive's suffix, and -C makes the entry plain
    // "note.txt", without the folders above it.
    session.run(QStringLiteral("bsdtar"),
                { QStringLiteral("-a"), QStringLiteral("-cf"), archive, QStringLiteral("-C"), source,
                  QStringLiteral("note.txt") },
                &code);
    ASSERT_EQ(code, 0);
    const QString editor = session.path(QStringLiteral("edit.sh"));
    QFile script(editor);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Appends without a newline, so "hello" becomes exactly "hello edited". The quotes keep a path
    // with spaces in one piece.
    script.write("#!/bin/sh\nprintf ' edited' >> \"$1\"\n");
    // Linux refuses to execute a file that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(session.supportPath(QStringLiteral("config.json")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QJsonDocument(QJsonObject{ { "textEditor", editor } }).toJson());
    config.close();
    // Unpacks the entry to standard output on each call, so polling it sees the archive as it is
    // at that moment.
    const auto inside = [&] {
        return session.run(QStringLiteral("bsdtar"), { QStringLiteral("-xOf"), archive, QStringLiteral("note.txt") });
    };
    const auto extractionFolders = [&] {
        return QDir(temporary).entryList({ QStringLiteral("Vennadel-*") }, QDir::Dirs | QDir::NoDotAndDotDot);
    };

    QProcess app;
    const QString window = session.startWindow(app, QStringLiteral(VENNADEL_BINARY), { work });
    ASSERT_FALSE(window.isEmpty()) << session.evidence(QStringLiteral("archive-edit-start"));
    // Keys sent before the listing is complete could act on the wrong row.
    ASSERT_TRUE(session.waitForIdle(app.processId())) << session.evidence(QStringLiteral("archive-edit-listing"));
    // The cursor starts on "..": down to b.zip, into it, down to note.txt, edit.
    QString failed;
    ASSERT_TRUE(session.keys(window, { QStringLiteral("Down"), QStringLiteral("Return") }, &failed))
        << failed.toStdString();
    ASSERT_TRUE(session.waitForIdle(app.processId())) << session.evidence(QStringLiteral("archive-edit-entered"));
    ASSERT_TRUE(session.keys(window, { QStringLiteral("Down"), QStringLiteral("F4") }, &failed))
        << failed.toStdString();
    // Writing back goes on after the editor has ended, so the content is polled for up to 15
    // seconds.
    EXPECT_TRUE(session.waitUntil([&] { return inside() == QStringLiteral("hello edited"); }, 15000))
        << "the zip holds " << inside().toStdString() << session.evidence(QStringLiteral("archive-edit"));

    // Counted while the program still runs, since the folder is to disappear only when it ends.
    const QStringList folders = extractionFolders();
    ASSERT_EQ(folders.size(), 1) << folders.join(u' ').toStdString();
    // Only the bits of group and others are kept: mode 0700 leaves nothing, while 0750 would leave
    // read and execute for the group.
    EXPECT_EQ(QFile::permissions(temporary + u'/' + folders.first())
                  & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                     | QFile::ExeOther),
              QFile::Permissions()) << "the extraction folder is not private";
    // Sends SIGTERM, which the program can answer with an orderly quit. A kill would give it no
    // chance to remove the folder or to return 0.
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitCode(), 0) << session.log().toStdString();
    EXPECT_TRUE(extractionFolders().isEmpty()) << extractionFolders().join(u' ').toStdString();
}

} // namespace

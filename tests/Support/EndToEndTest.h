#pragma once

#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace VennadelTest {

// A test of the real binary (VENNADEL_BINARY, which the test executable that includes this defines) in a desktop
// session of its own, driven by keys: skipped when no session can be made; the session's home has work/ and the
// support folder; the program is ended with the test.
class EndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!session.isRunning())
            GTEST_SKIP() << session.problem().toStdString();
        QDir().mkpath(session.path(QStringLiteral("work")));
        QDir().mkpath(session.supportPath(QString()));
    }

    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished();
        }
    }

    // Writes the settings file the program reads at start.
    void configure(const QJsonObject &settings)
    {
        QFile config(session.supportPath(QStringLiteral("config.json")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QJsonDocument(settings).toJson());
    }

    // Starts the program and waits for its first window; empty, and a failure, when none appeared.
    QString start(const QStringList &arguments)
    {
        const QString window = session.startWindow(app, QStringLiteral(VENNADEL_BINARY), arguments);
        EXPECT_FALSE(window.isEmpty()) << "no window appeared" << evidence("no-window");
        return window;
    }

    // Types keys into the window, each taken in before the next; a failure, with what was seen, when one is not.
    void keys(const QString &window, const QStringList &sequence)
    {
        QString failed;
        ASSERT_TRUE(session.keys(window, sequence, &failed)) << failed.toStdString() << evidence("keys-not-taken");
    }

    // A key that ends the program: the program may close its window before xdotool is done with it, so xdotool's
    // answer does not count, only the program's end, which is waited for.
    bool quitWith(const QString &window, const QString &key = QStringLiteral("ctrl+q"))
    {
        session.key(window, key);
        const bool ended = app.waitForFinished(30000);
        EXPECT_TRUE(ended) << key.toStdString() << " did not end the program" << evidence("quit");
        return ended;
    }

    // Waits until the program has nothing more to do (a listing shown, a copy ended).
    void idle() { ASSERT_TRUE(session.waitForIdle(app.processId())) << evidence("busy"); }

    // What the session saw, named after the test and `what`.
    std::string evidence(const char *what) const
    {
        const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
        const QString name = test ? QString::fromUtf8(test->name()).left(40) + u'-' + QString::fromUtf8(what)
                                  : QString::fromUtf8(what);
        return session.evidence(name);
    }

    XSession session;
    QProcess app;
};

} // namespace VennadelTest

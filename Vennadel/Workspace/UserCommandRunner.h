#pragma once

#include "Config/UserCommand.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Runs the user's own commands for one window: in the background through the user's login shell, or handed to
// a new terminal. A background command is a child process of the application that runs to its end even when
// its window closes first; while the runner lives it reports the start, the end and a failure through
// `onMessage`, and calls the `onEnded` given to run().
class UserCommandRunner : public QObject
{
    Q_OBJECT

public:
    explicit UserCommandRunner(QObject *parent = nullptr);
    ~UserCommandRunner() override;

    // A message for the window's toast (translated): the text and a detail, which may be empty.
    std::function<void(const QString &message, const QString &detail)> onMessage;
    // A command that runs in a terminal: the expanded line to type into a new terminal tile opened in `folder`.
    std::function<void(const QString &line, const QString &folder)> onRunInTerminal;

    // Runs `command` for a panel whose placeholders come from `context` (none while the panel shows the inside
    // of an archive, which is refused with a message). `onEnded` runs on the main thread after a background
    // command ended, whatever its status, unless this runner is gone by then (the window reloads the panel).
    void run(const UserCommand &command, const std::optional<UserCommand::Context> &context,
             std::function<void()> onEnded = {});

    // How a background command ended.
    struct Ending
    {
        bool signalled = false;
        int status = 0; // the exit status, or the signal's number
        QStringList errorTail; // the last non-empty lines of its standard error
    };
    // The message and detail for an ending of the command named `name`.
    static std::pair<QString, QString> endingMessage(const QString &name, const Ending &ending);

    // The shell that runs background commands: $SHELL, else the user's shell in the password database, else
    // /bin/sh.
    static QString loginShell();

    // The last non-empty lines of a stream read in pieces, without keeping more than those lines.
    class Tail
    {
    public:
        static constexpr int lineCount = 6;
        static constexpr qsizetype maximumLineLength = 4096;

        void append(QByteArrayView bytes);
        // The kept lines, oldest first, decoded as UTF-8 with invalid bytes replaced.
        QStringList lines() const;

    private:
        void endLine();

        QList<QByteArray> m_lines;
        QByteArray m_partial;
    };

private:
    void message(const QString &text, const QString &detail = {});
};

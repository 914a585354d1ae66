#pragma once

#include "Base/Result.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The user's terminal emulator, for desktop entries that run in a terminal (Terminal=true): Debian's
// x-terminal-emulator when it is installed, else the program $TERMINAL names, else the first known terminal
// emulator found on PATH. Each is given the command as an argument vector (never a shell text) in its own way:
// "-e" and the arguments for most, "-x" for some, "--" for GNOME's, nothing for kitty and foot.
class TerminalEmulator
{
    Q_DECLARE_TR_FUNCTIONS(TerminalEmulator)

public:
    // The known terminal emulators by program name, in the order they are looked for.
    static const QStringList &knownPrograms();
    // Whether a program (a name or a path) is a terminal emulator this knows, x-terminal-emulator included.
    static bool isKnown(const QString &program);

    // The terminal emulator to use: its program, found on PATH (or the path $TERMINAL gives). Blocks on the file
    // system (PATH). Refused, with a text that says what was looked for, when there is none; `application` is the
    // name shown in it.
    static Result<QString> find(const QString &application);
    // The argument vector that runs `command` in a new window of the terminal emulator `terminal`.
    static QStringList wrap(const QString &terminal, const QStringList &command);
    // Both: the command in the user's terminal emulator.
    static Result<QStringList> wrap(const QStringList &command, const QString &application);
};

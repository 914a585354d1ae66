/*
 * Finds a terminal emulator and builds the argument vector that runs a command in it. One table
 * gives both the search order and the way each program takes its command; the program's base name
 * alone picks the row. The two-argument wrap that takes an application name chains the steps:
 * find, then wrap with the program found.
 */
#include "TerminalEmulator.h"

#include "Base/NativePath.h"

#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace {

enum class Style {
    Dash_e, // -e program arguments…
    Dash_x, // -x program arguments…
    DoubleDash, // -- program arguments…
    Direct, // program arguments…
};

// One row of the table; the name is compared exactly, without a folder.
struct Known
{
    const char *program;
    Style style;
};

// Only those that take the rest of their command line as the program and its arguments (not as one text that
// they split themselves).
constexpr Known known[] = {
    { "gnome-terminal", Style::DoubleDash },
    { "konsole", Style::Dash_e },
    { "xfce4-terminal", Style::Dash_x },
    { "mate-terminal", Style::Dash_x },
    { "terminator", Style::Dash_x },
    { "alacritty", Style::Dash_e },
    { "kitty", Style::Direct },
    { "foot", Style::Direct },
    { "urxvt", Style::Dash_e },
    { "rxvt-unicode", Style::Dash_e },
    { "st", Style::Dash_e },
    { "uxterm", Style::Dash_e },
    { "xterm", Style::Dash_e },
};

QString baseName(const QString &program)
{
    // Without a "/" lastIndexOf gives -1, so mid starts at 0 and returns the whole name.
    return program.mid(program.lastIndexOf(u'/') + 1);
}

Style styleOf(const QString &program)
{
    const QString name = baseName(program);
    for (const Known &terminal : known) {
        if (name == QLatin1String(terminal.program))
            return terminal.style;
    }
    return Style::Dash_e; // x-terminal-emulator, and the convention of the rest
}

// Gives the program to start, or an empty string when it cannot be executed. A name with a "/" is
// checked as it stands and returned unchanged; a bare name is searched on PATH.
QString executable(const QString &program)
{
    if (program.isEmpty())
        return {};
    if (program.contains(u'/'))
        return ::access(NativePath::encode(program).constData(), X_OK) == 0 ? program : QString();
    return QStandardPaths::findExecutable(program);
}

} // namespace

const QStringList &TerminalEmulator::knownPrograms()
{
    // Built once, on the first call, so the reference handed out stays valid for callers to keep.
    static const QStringList programs = [] {
        QStringList names;
        for (const Known &terminal : known)
            names.append(QLatin1String(terminal.program));
        return names;
    }();
    return programs;
}

bool TerminalEmulator::isKnown(const QString &program)
{
    const QString name = baseName(program);
    return name == u"x-terminal-emulator" || knownPrograms().contains(name);
}

Result<QString> TerminalEmulator::find(const QString &application)
{
    if (const QString found = executable(QStringLiteral("x-terminal-emulator")); !found.isEmpty())
        return found;
    // The whole value counts as one program name or path, not as a command line with options. When
    // it is unset or cannot be executed, the search goes on with the table.
    if (const QString found = executable(qEnvironmentVariable("TERMINAL").trimmed()); !found.isEmpty())
        return found;
    for (const QString &program : knownPrograms()) {
        if (const QString found = executable(program); !found.isEmpty())
            return found;
    }
    return Error(ENOENT, {},
                 tr("“%1” runs in a terminal, but no terminal emulator was found: install one (such as xterm), or "
                    "name yours in the TERMINAL environment variable.")
                     .arg(application));
}

// Each argument stays an element of its own, so spaces need no quoting: "/usr/bin/gnome-terminal"
// with { "vim", "a b" } gives { "/usr/bin/gnome-terminal", "--", "vim", "a b" }.
QStringList TerminalEmulator::wrap(const QString &terminal, const QStringList &command)
{
    switch (styleOf(terminal)) {
    case Style::Dash_e:
        return QStringList { terminal, QStringLiteral("-e") } + command;
    case Style::Dash_x:
        return QStringList { terminal, QStringLiteral("-x") } + command;
    case Style::DoubleDash:
        return QStringList { terminal, QStringLiteral("--") } + command;
    case Style::Direct:
        return QStringList { terminal } + command;
    }
    // Every style returns above; this covers a value outside the enumeration.
    return {};
}

Result<QStringList> TerminalEmulator::wrap(const QStringList &command, const QString &application)
{
    const Result<QString> terminal = find(application);
    if (!terminal)
        return terminal.error();
    return wrap(*terminal, command);
}

#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// The command-line tool is `vennadel` itself: with folder arguments it shows them in the running instance (a
// second start hands them over through D-Bus) or starts one. Installing it for the user puts a symbolic link
// "~/.local/bin/vennadel" to the installed binary; no privileges are needed.
class CommandLineTool
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineTool)

public:
    struct Outcome
    {
        bool installed = false;
        QString message;
        QString detail;
    };

    // "~/.local/bin/vennadel".
    static QString linkPath();
    // The running binary when it is installed (it lies in a "bin" folder whose "../share/applications" holds the
    // desktop entry); none when it runs from a build folder.
    static std::optional<QString> installedBinary();

    // Makes `link` a symbolic link to `binary`, creating its folder. A symbolic link already there is replaced
    // when it is ours (it points to a file named "vennadel"); anything else is left as it is and refused. The
    // link is made beside the final name and renamed over it, so no moment is without one.
    static Outcome install(const std::optional<QString> &binary, const QString &link);
};

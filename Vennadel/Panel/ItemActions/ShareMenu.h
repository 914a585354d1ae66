#pragma once

#include <QCoreApplication>
#include <QStringList>

class QAction;
class QObject;
class QWidget;

// The "Share" submenu as the desktop has it: e-mail with the files attached through xdg-email, when it is
// installed and every item is a file. Otherwise the submenu says why nothing can share.
class ShareMenu
{
    Q_DECLARE_TR_FUNCTIONS(ShareMenu)

public:
    // The entry carrying the submenu, for `paths` (`allFiles`: no folder among them).
    static QAction *make(const QStringList &paths, bool allFiles, QWidget *window, QObject *parent);
    // The argument vector that opens a new e-mail with `paths` attached.
    static QStringList emailArguments(const QStringList &paths);
    // Where xdg-email is, empty when it is not installed (a test may replace the answer).
    static QString emailTool();
    static void setEmailToolForTesting(const QString *path);
};

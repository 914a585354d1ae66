#pragma once

#include "Base/Error.h"

#include <QCoreApplication>
#include <QString>

class QMessageBox;
class QWidget;

// What a window tells after writing an edited file back into the archive it was opened from: a short status for
// the panels that show that archive, or an alert that the archive was not changed.
class ArchiveNotices
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveNotices)

public:
    // "Saved “<entry's name>” in “<archive's name>”".
    static QString savedStatus(const QString &archive, const QString &entryPath);
    // The alert's message and informative text for a failed write-back.
    static QString failureMessage(const QString &archive, const QString &entryPath);
    static QString failureDetails(const Error &error);
    // Shows the failure alert window-modal on `window` (opened, not waited for); application-modal without one.
    static QMessageBox *showFailure(QWidget *window, const QString &archive, const QString &entryPath,
                                    const Error &error);
};

#pragma once

#include "Operations/Conflict.h"
#include "Operations/TransferJob.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// The texts and measures of the transfers indicator, its popover and the conflict dialog, as plain rules.
class TransferTexts
{
    Q_DECLARE_TR_FUNCTIONS(TransferTexts)

public:
    // The indicator's width without and with jobs, and the popover's row and size measures.
    static constexpr int narrowWidth = 44;
    static constexpr int wideWidth = 300;
    static constexpr int popoverWidth = 380;
    static constexpr int rowHeight = 62;
    static constexpr int emptyHeight = 44;
    static constexpr int maximumHeight = 480;

    // The whole percentage not above the fraction: 0 to 100.
    static int percentage(double fraction);
    // The indicator's line for the first job: "Paused: <title>" while it is paused or its pause was asked for, else
    // "<title> – <n>%"; followed by "  (+<others>)" when other jobs are queued.
    static QString summary(const QString &title, const TransferJob::Snapshot &snapshot, int others);
    // A job's status line: the status, and " · " and the pace when there is one.
    static QString status(const QString &statusText, const std::optional<QString> &pace);
    // The bar has no known end while a running job has not measured its work yet.
    static bool isIndeterminate(const TransferJob::Snapshot &snapshot);
    static bool showsResume(const TransferJob::Snapshot &snapshot);
    // The popover's height for a number of jobs.
    static int popoverHeight(int jobs);

    // The conflict dialog's texts for one side, compared with the other side.
    static QString sizeText(const Conflict::Item &item);
    static QString dateText(const Conflict::Item &item);
    // The kind of item its name's suffix names ("PDF document"), or "Folder".
    static QString kindText(const Conflict::Item &item);
    // "Newer" when both dates are known and this one is later by 2 seconds or more; "Bigger" when both sizes are
    // known and this one is larger.
    static QStringList hints(const Conflict::Item &item, const Conflict::Item &other);
    // The length of the part of a proposed name that is selected first: the whole name of a folder, else the name
    // without its extension.
    static int stemLength(const QString &name, bool isDirectory);
    // The new name typed for a rename, trimmed of blanks and tabs, when it can name an item; nothing otherwise.
    static std::optional<QString> acceptedName(const QString &typed);
};

#pragma once

#include "AppEntry.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rows of the application picker. Without a query: "Recently Used", then "Apps for This File" (the type's
// default first, nothing twice, the recent ones left out), the first nine applications numbered 1 to 9 across
// both; with a query: at most 15 matches of every installed application, unnumbered.
class AppPickerRows
{
    Q_DECLARE_TR_FUNCTIONS(AppPickerRows)

public:
    struct Row
    {
        QString header; // a section title or a message: never chosen
        std::optional<AppEntry> app;
        QString shortcut; // "1" to "9", or empty
        bool isApp() const { return app.has_value(); }
    };

    static constexpr int searchLimit = 15;

    // The applications for a type: `defaultApp` first, then `associated` without it, each path once.
    static QList<AppEntry> forType(const std::optional<AppEntry> &defaultApp, const QList<AppEntry> &associated);
    static QList<Row> browse(const QList<AppEntry> &recent, const QList<AppEntry> &forType);
    static QList<Row> search(const QList<AppEntry> &installed, const QString &query, const QStringList &recent);
    // What an application row shows while the applications are still read.
    static QList<Row> looking();

    // The row whose number is `typed` exactly, if any.
    static std::optional<int> numbered(const QList<Row> &rows, const QString &typed);
    // The next application row from `row` by `step` (+1, -1), skipping the others; none past either end. With
    // `row` -1, moving down starts at the first row.
    static std::optional<int> next(const QList<Row> &rows, int row, int step);
};

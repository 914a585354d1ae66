#pragma once

#include "Base/Result.h"
#include "Support/FileProbe.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;

// The items other programs ask the application to show: command-line arguments, org.freedesktop.Application
// and org.freedesktop.FileManager1 requests. Only local items are accepted, named by an absolute path or a
// file:// URI of this machine; the path of a URI is decoded losslessly.
class OutsideRequest
{
    Q_DECLARE_TR_FUNCTIONS(OutsideRequest)

public:
    // The path an argument names, or why it is refused: a remote or other URI, a relative path, a name with a
    // line break, a NUL or bytes that are not UTF-8. The file system is not asked.
    static Result<QString> parse(const QString &argument);
    // As parse(), and the item must exist (checked on the calling thread: for the command line only).
    static Result<QString> path(const QString &argument);
    // A command-line argument: as path(), and a relative path ("." or "docs/a.txt", not a URI) names the item in
    // `workingFolder`, the folder the command was started in.
    static Result<QString> commandLinePath(const QString &argument, const QString &workingFolder);

    // One item of a request after its check: what the file probe said of it, none when its volume did not answer
    // in time (it may exist).
    struct Checked
    {
        QString path;
        std::optional<FileProbe::Answer> answer;
    };
    // Checks the items of `arguments` off the calling thread (through the file probe, so that an item on a hung
    // mount holds nobody up), then calls `done` on the thread of `context` unless `context` is gone by then: with
    // the items in order, or the refusals of every refused argument, one per line (the code is the last
    // refusal's). Malformed arguments are refused before anything is checked, and `done` runs at once then.
    static void check(const QStringList &arguments, QObject *context,
                      std::function<void(const Result<QList<Checked>> &)> done);

    // What one request shows: each folder once, in the order first named; a folder given itself (no item), or the
    // folder of the items given in it, the first of them under the cursor. Items of ShowItems are always shown in
    // their folder; otherwise only items the probe did not find to be folders. At most maximumFolders folders;
    // `leftOut` names the others.
    struct Shown
    {
        QString folder;
        QString item;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    struct Plan
    {
        QList<Shown> shown;
        QStringList leftOut;
    };
    static constexpr int maximumFolders = 4;
    static Plan plan(const QList<Checked> &items, bool itemsInTheirFolders);
    // The sentence for a plan that left folders out, naming the first few of them.
    static QString leftOutText(const Plan &plan);
};

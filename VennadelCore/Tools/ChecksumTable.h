#pragma once

#include "Tools/Checksum.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the checksum sheet decides without a screen: which files the chosen items stand for, the rows with their
// states, the status line, and what is copied and saved. Collecting reads the file system (any thread, blocking);
// the rest is plain.
class ChecksumTable
{
public:
    struct Row
    {
        QString path; // as shown and written: relative to the folder, or as the checksum file's line gives it
        QString file; // the file to hash (compute mode: its absolute path)
        int64_t size = 0; // the denominator of the progress; 0 when unknown
        std::optional<QString> expected; // the checksum file's digest (verify mode)
        std::optional<QString> checksum;
        std::optional<double> progress;
        bool failed = false;
        bool refused = false; // the line names something outside the folder, or no regular file
        bool finished() const { return checksum || failed; }
    };

    enum class State { Waiting, Computing, Done, Matches, Differs, Unreadable, Refused };

    // The regular files of the chosen items in their order: a folder stands for every regular file below it
    // (hidden ones too; links are neither followed nor listed), in natural order of their paths; an item that
    // is no folder stays as it is.
    static QStringList files(const QStringList &items);
    // `file` relative to `folder` when it lies inside it, else the whole (cleaned) path.
    static QString relativePath(const QString &folder, const QString &file);
    // The rows of a compute run: one per collected file with its size (read with lstat).
    static QList<Row> collect(const QStringList &items, const QString &folder);

    // The typed checksum: the field's text trimmed, none when nothing is left.
    static std::optional<QString> typed(const QString &text);
    // What a row shows; `typed` is the reference of rows without an expected checksum.
    static State state(const Row &row, const std::optional<QString> &typed);

    struct Status
    {
        enum class Kind { Computing, ChecksumOf, NoFileHasIt, Files, AllMatch, Matching };
        Status(Kind kind, qsizetype first = 0, qsizetype second = 0, qsizetype third = 0, QStringList paths = {})
            : kind(kind)
            , first(first)
            , second(second)
            , third(third)
            , paths(std::move(paths))
        {
        }
        Kind kind;
        qsizetype first = 0;
        qsizetype second = 0;
        qsizetype third = 0;
        QStringList paths; // for ChecksumOf
        friend bool operator==(const Status &, const Status &) = default;
    };
    static Status status(const QList<Row> &rows, bool verifying, const std::optional<QString> &typed);
    static bool canCopy(const QList<Row> &rows);
    static bool canSave(const QList<Row> &rows);

    // The lines of `selected` rows (all rows when none is selected) that have a checksum, in row order.
    static QList<Checksum::Line> lines(const QList<Row> &rows, const QList<int> &selected);
    // What Copy puts on the clipboard: one bare checksum, or the lines in checksum-file form.
    static QString copyText(const QList<Checksum::Line> &lines);
    // The proposed name of a saved checksum file: the only row's name, else "checksums", and the extension.
    static QString proposedName(const QList<Row> &rows, Checksum::Algorithm algorithm);
};

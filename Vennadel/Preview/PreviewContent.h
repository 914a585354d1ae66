#pragma once

#include "Files/ArchiveEntry.h"
#include "Tools/SyntaxHighlighter.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <atomic>
#include <optional>

// What the previewer shows for a path, worked out and read on a worker thread: the kind of preview and its
// material (a scaled picture, the first pages of a PDF, the first part of a text with its tokens), plus the
// facts a card shows (content type, size, modification time). No widgets here, so the choice can be tested
// without a screen.
struct PreviewContent
{
    enum class Kind {
        Missing, // nothing at the path, or not readable
        Folder,
        Image,
        Pdf,
        Audio,
        Video,
        Text,
        Archive, // its listing
        Other, // anything else: a card without a preview
    };

    struct Limits
    {
        qint64 codeBytes = 2097152; // source text is coloured up to this file size
        qint64 textBytes = 131072; // the part of a text file that is shown (more would stall the main thread)
        int imageSide = 2048; // pictures are decoded to fit in this square
        int pdfPages = 3;
        int pdfWidth = 900;
        qint64 archiveBytes = 268435456; // archives are listed up to this size (a compressed tar is read whole)
        int archiveEntries = 1000; // the entries of a listing that are kept
    };

    Kind kind = Kind::Missing;
    QString mimeType; // by name and content; empty when unknown
    qint64 size = -1;
    QDateTime modified;

    QImage image; // Image
    QList<QImage> pages; // Pdf: the first pages
    int pageCount = 0; // Pdf: of the whole document
    QString text; // Text: lines separated by "\n" only
    bool textCut = false; // Text: the file goes on after `text`
    std::optional<SyntaxHighlighter::Language> language; // Text: coloured when set
    QList<QList<SyntaxHighlighter::Token>> tokens; // Text: per line of `text`, when coloured
    ArchiveEntries entries; // Archive: the first entries, in the archive's order
    qint64 entryCount = 0; // Archive: of the whole listing

    // Works out the preview of `path` (the core's lossless form). Never opens anything but a regular file.
    static PreviewContent inspect(const QString &path, const Limits &limits);
    static PreviewContent inspect(const QString &path) { return inspect(path, Limits()); }

    // The count of the folder's entries ("." and ".." not counted); nothing when it cannot be read or when
    // `stop` became true meanwhile.
    static std::optional<qint64> countItems(const QString &folder, const std::atomic<bool> *stop = nullptr);

    // Lines of a text with every kind of line break turned into "\n".
    static QString normalizedLines(const QString &text);
};

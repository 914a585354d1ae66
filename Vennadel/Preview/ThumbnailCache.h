#pragma once

#include "Base/Result.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// The desktop's shared thumbnail cache: $XDG_CACHE_HOME/thumbnails/{normal,large,x-large,xx-large} for images of
// at most 128, 256, 512 and 1024 pixels a side, each named by the MD5 of the file's URI (in hex) plus ".png",
// carrying the URI and the file's modification time in the PNG's "Thumb::URI" and "Thumb::MTime" texts. An entry
// is valid only while both match the file. Files that could not be thumbnailed are recorded under
// fail/<program>-<version>/ so that they are not tried again while unchanged.
//
// Entries are written atomically (a temporary file in the same folder renamed over the entry), with mode 0600,
// in folders made with mode 0700. Every path here is in the core's lossless form and reached through its bytes.
// Thread-safe: the object holds only its paths.
class ThumbnailCache
{
public:
    enum class Flavor { Normal, Large, XLarge, XXLarge };

    // What the entry records about the file it was made from. `mtime` is in whole seconds since the epoch.
    struct Source
    {
        qint64 mtime = 0;
        qint64 size = -1; // written as "Thumb::Size" when known
        QString mimeType; // written as "Thumb::Mimetype" when known
    };

    // `root` is the "thumbnails" folder; `program` names our fail/ folder ("vennadel-1.0").
    explicit ThumbnailCache(QString root = defaultRoot(), QString program = defaultProgram());

    // $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails without it.
    static QString defaultRoot();
    // The application's name in lower case, "-" and its version ("vennadel-0" without a version).
    static QString defaultProgram();

    QString root() const { return m_root; }
    QString program() const { return m_program; }

    static int pixels(Flavor flavor);
    static QString folderName(Flavor flavor);
    // The smallest flavor whose images are at least `size` pixels a side (xx-large for anything larger).
    static Flavor flavorFor(int size);

    // The URI that names a file: its path's bytes percent-encoded ("file:///caf%E9.png").
    static QByteArray uri(const QString &path);
    // The entry's file name: the MD5 of the URI in lower-case hex, and ".png".
    static QString fileName(const QString &path);

    QString entryPath(const QString &path, Flavor flavor) const;
    QString failurePath(const QString &path) const;
    // True for files inside the cache itself, which are never thumbnailed.
    bool contains(const QString &path) const;

    // Whether an image read from the cache stands for the file with this URI and modification time.
    static bool isValid(const QImage &image, const QByteArray &uri, qint64 mtime);

    // The valid entry of `flavor` for the file, or nothing (missing, unreadable, or made from another file or
    // another version of it).
    std::optional<QImage> read(const QString &path, Flavor flavor, qint64 mtime) const;
    // Writes `image` (at most the flavor's size a side) as the file's entry with the standard texts.
    Result<void> write(const QString &path, Flavor flavor, const QImage &image, const Source &source) const;

    // Whether a failure is recorded for this version of the file, and recording one.
    bool hasFailed(const QString &path, qint64 mtime) const;
    Result<void> recordFailure(const QString &path, const Source &source) const;

    // The image `image` stamped with the standard texts for `path` (what write() stores).
    static QImage stamped(const QImage &image, const QString &path, const Source &source);

private:
    std::optional<QImage> readValid(const QString &entry, const QByteArray &uri, qint64 mtime) const;
    Result<void> store(const QString &folder, const QString &entry, const QImage &image) const;

    QString m_root;
    QString m_program;
};

/*
 * Checks how thumbnails are obtained over D-Bus for types the loader cannot read itself. A request
 * goes from ThumbnailLoader through ThumbnailService to a FakeThumbnailer on a private bus, which
 * writes the picture into the cache shared with the loader and then reports back by signals. The
 * second test runs the same path on a bus where nobody offers the service.
 */
#include "Base/FileUrl.h"
#include "Base/NativePath.h"
#include "Preview/ThumbnailLoader.h"
#include "Preview/ThumbnailService.h"
#include "Support/TempTree.h"
#include "Support/PrivateBus.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using VennadelTest::TempTree;

namespace {

// Far enough back that the test files do not count as just written.
constexpr qint64 longAgo = 1600000000;

void setMtime(const QString &path, qint64 seconds)
{
    // The first element is the access time, the second the modification time; both get whole
    // seconds with no fraction.
    const struct timespec times[2] = { { time_t(seconds), 0 }, { time_t(seconds), 0 } };
    ::utimensat(AT_FDCWD, NativePath::encode(path).constData(), times, 0);
}

} // namespace

// A thumbnailer service as the desktop's: it thumbnails videos into the shared cache (a yellow picture) and
// fails on files named "broken".
class FakeThumbnailer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.thumbnails.Thumbnailer1")

public:
    // Has to be given a cache with the loader's root, for the pictures are handed over through its
    // files and not over the bus.
    explicit FakeThumbnailer(ThumbnailCache cache)
        : m_cache(std::move(cache))
    {
    }

    // Grows by one per URI, while flavors grows by one per call of Queue. Comparing the two sizes
    // shows whether files were sent together.
    QStringList queued;
    QStringList flavors;

public Q_SLOTS:
    QStringList GetSupported(QStringList &mimeTypes)
    {
        // The two lists run in parallel: file goes with video/webm, file with video/mp4, sftp with
        // video/webm. QtDBus sends the returned list first and the reference parameter second.
        mimeTypes = { "video/webm", "video/mp4", "video/webm" };
        return { "file", "file", "sftp" };
    }

    uint Queue(const QStringList &uris, const QStringList &mimeTypes, const QString &flavor, const QString &,
               uint)
    {
        // Counting up before use makes the first handle 1.
        const uint handle = ++m_handle;
        queued += uris;
        flavors.append(flavor);
        QStringList made;
        QStringList failed;
        for (qsizetype i = 0; i < uris.size(); ++i) {
            // The URI is percent-encoded ASCII. Parsing it as encoded keeps a byte such as %E9
            // intact on the way back to a path.
            const std::optional<QString> path = FileUrl::toPath(QUrl::fromEncoded(uris.at(i).toLatin1()));
            if (!path || path->contains("broken") || !mimeTypes.at(i).startsWith("video/")) {
                failed.append(uris.at(i));
                continue;
            }
            // A 16:9 picture as wide as the large flavor, which makes the scaled size in the test
            // easy to predict.
            QImage image(256, 144, QImage::Format_RGB32);
            image.fill(Qt::yellow);
            // The entry must carry the file's own modification time, or the loader would take it
            // for stale.
            struct stat st;
            ::stat(NativePath::encode(*path).constData(), &st);
            if (m_cache.write(*path, ThumbnailCache::Flavor::Large, image, { qint64(st.st_mtim.tv_sec), -1, {} }))
                made.append(uris.at(i));
            else
                failed.append(uris.at(i));
        }
        // The zero timer holds the signals back until Queue has returned, so the caller gets the
        // handle before signals that refer to it. The lists are captured by value because the
        // locals are gone by then.
        QTimer::singleShot(0, this, [this, handle, made, failed] {
            if (!made.isEmpty())
                emit Ready(handle, made);
            if (!failed.isEmpty())
                emit Error(handle, failed, 1, "cannot");
            // Comes last, after the results of both kinds for this handle.
            emit Finished(handle);
        });
        return handle;
    }

Q_SIGNALS:
    void Ready(uint handle, const QStringList &uris);
    void Error(uint handle, const QStringList &failedUris, int errorCode, const QString &message);
    void Finished(uint handle);

private:
    ThumbnailCache m_cache;
    uint m_handle = 0;
};

TEST(ThumbnailService, TypesQtCannotReadAreThumbnailedByTheDesktopsService)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";
    TempTree tree;
    const ThumbnailCache cache(tree.path("cache/thumbnails"), "vennadel-test");
    FakeThumbnailer fake(cache);
    QDBusConnection serviceSide = bus.connect();
    // The object is registered before the name, so whoever sees the name appear finds the object
    // behind it. Exporting the signals is needed for the results to reach the bus.
    ASSERT_TRUE(serviceSide.registerObject("/org/freedesktop/thumbnails/Thumbnailer1", &fake,
                                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(serviceSide.registerService("org.freedesktop.thumbnails.Thumbnailer1"));

    ThumbnailService service(bus.connect());
    QSignalSpy known(&service, &ThumbnailService::availabilityKnown);
    // The service's abilities are asked for over the bus, so supports has nothing to go by until
    // this signal.
    ASSERT_TRUE(known.wait());
    EXPECT_TRUE(service.isAvailable());
    EXPECT_TRUE(service.supports("video/webm"));
    EXPECT_TRUE(service.supports("video/mp4"));
    EXPECT_FALSE(service.supports("text/plain"));

    // The byte \xE9 alone is not valid UTF-8. The name has to survive path, URI, bus and path
    // again for the thumbnail to be found.
    const QString clip = tree.file(NativePath::decode("clip-\xE9.webm"), QByteArray(512, '\x1a'));
    const QString broken = tree.file("broken.webm", QByteArray(512, '\x1a'));
    const QString text = tree.file("notes.txt", "words");
    for (const QString &path : { clip, broken, text })
        setMtime(path, longAgo);
    ThumbnailLoader loader(nullptr, cache);
    loader.setService(&service);
    QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);
    QSignalSpy unavailable(&loader, &ThumbnailLoader::thumbnailUnavailable);
    loader.request({ clip, broken, text }, 160, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.pending() == 0; }));

    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.first().at(0).toString(), clip);
    const QImage image = ready.first().at(2).value<QImage>();
    // 256 by 144 fitted into 160 gives 144 * 160 / 256 = 90 rows.
    EXPECT_EQ(image.size(), QSize(160, 90));
    EXPECT_EQ(image.pixelColor(80, 45), QColor(Qt::yellow));
    QSet<QString> refused;
    for (const QList<QVariant> &signal : unavailable)
        refused.insert(signal.at(0).toString());
    // One is refused by the thumbnailer, the other has a type it does not list; both end in the
    // same signal.
    EXPECT_EQ(refused, (QSet<QString> { broken, text }));
    // The two videos went for the flavor of the size (in one request when both come back from the readers in one
    // turn of the event loop, which a loaded machine may split); the text file never went.
    ASSERT_FALSE(fake.flavors.isEmpty());
    EXPECT_LE(fake.flavors.size(), 2);
    EXPECT_EQ(fake.flavors.count("large"), fake.flavors.size());
    EXPECT_EQ(fake.queued.size(), 2);
    EXPECT_TRUE(fake.queued.contains(QString::fromLatin1(ThumbnailCache::uri(clip))));
}

TEST(ThumbnailService, ABusWithoutTheServiceThumbnailsNothingElse)
{
    PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "no dbus-daemon";
    ThumbnailService service(bus.connect());
    QSignalSpy known(&service, &ThumbnailService::availabilityKnown);
    // The signal comes when the service is absent too, so waiting for it does not depend on the
    // outcome.
    ASSERT_TRUE(known.wait());
    EXPECT_FALSE(service.isAvailable());
    EXPECT_FALSE(service.supports("video/webm"));

    TempTree tree;
    const QString clip = tree.file("clip.webm", QByteArray(512, '\x1a'));
    ThumbnailLoader loader(nullptr, ThumbnailCache(tree.path("cache/thumbnails"), "vennadel-test"));
    loader.setService(&service);
    QSignalSpy unavailable(&loader, &ThumbnailLoader::thumbnailUnavailable);
    loader.request({ clip }, 128, 1);
    ASSERT_TRUE(unavailable.wait());
    // The refused file must also leave the count of pending work, or a caller waiting for zero
    // would wait on.
    EXPECT_EQ(loader.pending(), 0);
}

#include "ThumbnailServiceTests.moc"

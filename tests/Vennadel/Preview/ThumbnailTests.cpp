/*
 * Tests the thumbnail cache on disk and the loader built on it. The cache tests fix entry names,
 * flavors, validity, permissions and the texts stored in the PNG. The loader tests first call make
 * directly, which looks in the cache, reads the picture and stores the result, and then go through
 * request, whose workers report by signals. Most sources are plain colours, so that one pixel
 * tells where a thumbnail came from, and files meant to be cached get an old modification time
 * first.
 */
#include "Base/NativePath.h"
#include "Preview/ThumbnailCache.h"
#include "Preview/ThumbnailLoader.h"
#include "Support/TempTree.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using VennadelTest::TempTree;
using Flavor = ThumbnailCache::Flavor;
using Outcome = ThumbnailLoader::Made::Outcome;

namespace {

constexpr qint64 longAgo = 1600000000; // 2020-09-13

// Encodes a one-colour picture in memory, so a test can write it to a file whole, cut it short or
// replace it with another colour.
QByteArray png(int width, int height, QColor colour = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// ASSERT_EQ needs a function returning void. A failure leaves this helper but not the test that
// called it.
void setMtime(const QString &path, qint64 seconds)
{
    const struct timespec times[2] = { { time_t(seconds), 0 }, { time_t(seconds), 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, NativePath::encode(path).constData(), times, 0), 0);
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    if (::stat(NativePath::encode(path).constData(), &st) != 0)
        return 0;
    // The mask drops the file type and keeps the permission bits: 0100600 becomes 0600. A file
    // that cannot be examined gives 0, which matches none of the modes expected below.
    return st.st_mode & 07777;
}

bool exists(const QString &path)
{
    struct stat st;
    return ::stat(NativePath::encode(path).constData(), &st) == 0;
}

// A cache in its own temporary folder, and the files it thumbnails beside it.
struct Fixture
{
    // Declared before the cache, whose initializer asks it for a path; members are built in the
    // order of their declaration.
    TempTree tree;
    ThumbnailCache cache { tree.path("cache/thumbnails"), QStringLiteral("vennadel-test") };
};

} // namespace

// The name of an entry follows from the exact bytes of the URI, so one character escaped
// differently would give another hash, and entries of other programs would no longer be found.
TEST(ThumbnailCache, NamesAnEntryByTheMd5OfTheUriOfTheNamesBytes)
{
    struct Case
    {
        QString path;
        QByteArray uri;
    };
    const Case cases[] = {
        { "/home/jens/photos/me.png", "file:///home/jens/photos/me.png" },
        { "/tmp/a b#1.png", "file:///tmp/a%20b%231.png" },
        { QString::fromUtf8("/tmp/caf\xC3\xA9.png"), "file:///tmp/caf%C3%A9.png" },
        { NativePath::decode("/tmp/caf\xE9.png"), "file:///tmp/caf%E9.png" },
        // As GLib escapes them, so that other programs of the desktop share the entries.
        { "/tmp/[draft];1.png", "file:///tmp/%5Bdraft%5D%3B1.png" },
        { "/tmp/a!$&'()*+,:=@~_-.png", "file:///tmp/a!$&'()*+,:=@~_-.png" },
        { "/tmp/^`{|}<>?\"%\\.png", "file:///tmp/%5E%60%7B%7C%7D%3C%3E%3F%22%25%5C.png" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ThumbnailCache::uri(c.path), c.uri) << c.path.toStdString();
    // Written out in full rather than computed, so that a change to the escaping or the hash
    // cannot pass unnoticed.
    EXPECT_EQ(ThumbnailCache::fileName("/home/jens/photos/me.png"), "c6ee772d9e49320e97ec29a7eb5b1697.png");
    EXPECT_EQ(ThumbnailCache::fileName(NativePath::decode("/tmp/caf\xE9.png")), "baa15aa4b50c0205d6b6cfd81769b8d4.png");
    // The byte \xE9 and the character é are two files, with two entries.
    EXPECT_NE(ThumbnailCache::fileName(NativePath::decode("/tmp/caf\xE9.png")),
              ThumbnailCache::fileName(QString::fromUtf8("/tmp/caf\xC3\xA9.png")));

    // The root is given with a trailing slash, yet the paths below have single slashes.
    const ThumbnailCache cache("/c/thumbnails/", "vennadel-2");
    EXPECT_EQ(cache.entryPath("/home/jens/photos/me.png", Flavor::Large),
              "/c/thumbnails/large/c6ee772d9e49320e97ec29a7eb5b1697.png");
    // Failures are kept per program, under the name given to the cache, while the entries above
    // are shared and carry no such name.
    EXPECT_EQ(cache.failurePath("/home/jens/photos/me.png"),
              "/c/thumbnails/fail/vennadel-2/c6ee772d9e49320e97ec29a7eb5b1697.png");
    EXPECT_TRUE(cache.contains("/c/thumbnails/normal/x.png"));
    // A plain comparison of prefixes would accept this one, as it begins with the same text as the
    // root.
    EXPECT_FALSE(cache.contains("/c/thumbnails-old/x.png"));
}

TEST(ThumbnailCache, FlavorsAndTheSizesTheyServe)
{
    // Upper bounds are inclusive: 128 is still normal and 129 needs large. Sizes beyond the
    // largest flavor's 1024 pixels, such as 4000, get that flavor all the same.
    const std::pair<int, Flavor> cases[] = {
        { 1, Flavor::Normal },   { 80, Flavor::Normal },   { 128, Flavor::Normal },  { 129, Flavor::Large },
        { 160, Flavor::Large },  { 256, Flavor::Large },   { 257, Flavor::XLarge },  { 512, Flavor::XLarge },
        { 513, Flavor::XXLarge }, { 4000, Flavor::XXLarge },
    };
    for (const auto &[size, flavor] : cases)
        EXPECT_EQ(ThumbnailCache::flavorFor(size), flavor) << size;
    EXPECT_EQ(ThumbnailCache::folderName(Flavor::XLarge), "x-large");
    EXPECT_EQ(ThumbnailCache::folderName(Flavor::XXLarge), "xx-large");
    EXPECT_EQ(ThumbnailCache::pixels(Flavor::XXLarge), 1024);
}

TEST(ThumbnailCache, AnEntryIsValidOnlyForItsOwnUriAndModificationTime)
{
    Fixture f;
    const QString photo = f.tree.file(NativePath::decode("photo-\xE9.png"), png(10, 10));
    const QString other = f.tree.file("other.png", png(10, 10));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The time is the caller's word, not read from the file: the photo was written just now, yet
    // the entry is found under 1700000000.
    ASSERT_TRUE(f.cache.write(photo, Flavor::Normal, image, { 1700000000, 123, "image/png" }).ok());

    EXPECT_TRUE(f.cache.read(photo, Flavor::Normal, 1700000000).has_value());
    // The time must be equal, not merely no older, so a file restored from a backup with an
    // earlier date makes the entry stale as well.
    EXPECT_FALSE(f.cache.read(photo, Flavor::Normal, 1700000001).has_value()) << "a newer file";
    EXPECT_FALSE(f.cache.read(photo, Flavor::Normal, 1699999999).has_value()) << "an older file";
    EXPECT_FALSE(f.cache.read(photo, Flavor::Large, 1700000000).has_value()) << "another flavor";

    // An entry under the other file's name that records this file's URI belongs to no one.
    ASSERT_EQ(::rename(NativePath::encode(f.cache.entryPath(photo, Flavor::Normal)).constData(),
                       NativePath::encode(f.cache.entryPath(other, Flavor::Normal)).constData()),
              0);
    // Here name and time fit, and the URI stored inside is what gives the entry away.
    EXPECT_FALSE(f.cache.read(other, Flavor::Normal, 1700000000).has_value());

    const QByteArray uri = ThumbnailCache::uri(photo);
    struct Case
    {
        const char *what;
        QString uriText;
        QString mtimeText;
        bool valid;
    };
    // The texts are compared strictly: "1700000000.5" is not cut to its whole seconds and
    // "+1700000000" is not read as a number. The decoded URI fails since the photo's name holds a
    // byte that the real one writes as %E9.
    const Case cases[] = {
        { "both match", QString::fromLatin1(uri), "1700000000", true },
        { "no modification time", QString::fromLatin1(uri), QString(), false },
        { "a time with a fraction", QString::fromLatin1(uri), "1700000000.5", false },
        { "a time with a sign", QString::fromLatin1(uri), "+1700000000", false },
        { "no URI", QString(), "1700000000", false },
        { "the URI decoded", NativePath::displayText(QStringLiteral("file://") + photo), "1700000000", false },
    };
    for (const Case &c : cases) {
        // Works on a fresh copy, so that texts set for one case do not carry over to the next.
        QImage stamped = image;
        // A null string means the text is left out of the image.
        if (!c.uriText.isNull())
            stamped.setText("Thumb::URI", c.uriText);
        if (!c.mtimeText.isNull())
            stamped.setText("Thumb::MTime", c.mtimeText);
        EXPECT_EQ(ThumbnailCache::isValid(stamped, uri, 1700000000), c.valid) << c.what;
    }
}

// Thumbnails can reveal the contents of files others may not read, hence modes 0600 for the entry
// and 0700 for both the flavor's folder and the root.
TEST(ThumbnailCache, WritesPrivateFilesInPrivateFoldersWithTheStandardTexts)
{
    Fixture f;
    const QString photo = f.tree.file("photo.png", png(300, 150));
    QImage image(300, 150, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(f.cache.write(photo, Flavor::Normal, image, { 1700000000, 4567, "image/png" }).ok());

    const QString entry = f.cache.entryPath(photo, Flavor::Normal);
    EXPECT_EQ(modeOf(entry), 0600u);
    EXPECT_EQ(modeOf(f.tree.path("cache/thumbnails/normal")), 0700u);
    EXPECT_EQ(modeOf(f.tree.path("cache/thumbnails")), 0700u);

    // Read by another program's means: a plain PNG reader and the image's texts.
    QImageReader reader(QString::fromUtf8(NativePath::encode(entry)));
    EXPECT_EQ(reader.format(), "png");
    // The texts are looked at after decoding, so they must really be in the file and not just in
    // the image given to write.
    const QImage read = reader.read();
    EXPECT_EQ(read.text("Thumb::URI"), QString::fromLatin1(ThumbnailCache::uri(photo)));
    EXPECT_EQ(read.text("Thumb::MTime"), "1700000000");
    EXPECT_EQ(read.text("Thumb::Size"), "4567");
    EXPECT_EQ(read.text("Thumb::Mimetype"), "image/png");
    EXPECT_EQ(read.text("Software"), "vennadel-test");
    // The larger side decides: 300 by 150 becomes 128 by 64.
    EXPECT_EQ(read.size(), QSize(128, 64)) << "fitted to the flavor";

    // Only the entry is left in the folder: the temporary it was written through is gone.
    const QStringList names = QDir(f.tree.path("cache/thumbnails/normal")).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(names, QStringList { ThumbnailCache::fileName(photo) });
}

TEST(ThumbnailLoader, MakesAThumbnailOfAPngAndCachesIt)
{
    Fixture f;
    const QString photo = f.tree.file(NativePath::decode("caf\xE9.png"), png(400, 200, Qt::red));
    // Without an old time the entry would not be written and the second call could not find it.
    setMtime(photo, longAgo);

    const ThumbnailLoader::Made made = ThumbnailLoader::make(photo, 100, f.cache);
    ASSERT_EQ(made.outcome, Outcome::Made);
    // What comes back has the size asked for, 100 by 50, while the entry below has the flavor's
    // size, 128 by 64. Other sizes up to 128 can then be served from the same entry.
    EXPECT_EQ(made.image.size(), QSize(100, 50));
    EXPECT_EQ(made.image.pixelColor(50, 25), QColor(Qt::red));

    const std::optional<QImage> entry = f.cache.read(photo, Flavor::Normal, longAgo);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->size(), QSize(128, 64));

    const ThumbnailLoader::Made again = ThumbnailLoader::make(photo, 100, f.cache);
    EXPECT_EQ(again.outcome, Outcome::FromCache);
    EXPECT_EQ(again.image.size(), QSize(100, 50));

    // Touching the file makes the entry stale: the picture is read again.
    setMtime(photo, longAgo + 60);
    // The new time is still long past, so it is the mismatch with the recorded one that counts,
    // not the file's youth.
    EXPECT_EQ(ThumbnailLoader::make(photo, 100, f.cache).outcome, Outcome::Made);
}

TEST(ThumbnailLoader, APictureOfOneBitPerPixelIsScaledSmoothlyNotDithered)
{
    // Black and white columns one pixel wide: scaled down smoothly they are grey, dithered they stay black and white.
    QImage stripes(512, 256, QImage::Format_Mono);
    // Odd columns get index 1 and even ones index 0. At 512 to 100 about five columns fall on one
    // pixel, so an average lies near the middle of the range.
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, uint(x % 2));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(stripes.save(&buffer, "PNG"));
    Fixture f;
    const QString picture = f.tree.file("stripes.png", bytes);
    setMtime(picture, longAgo);
    const auto grey = [](const QImage &image) {
        // Pure black has lightness 0 and pure white 255, both outside the bounds; a dithered pixel
        // would be one or the other.
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        return middle.lightness() > 60 && middle.lightness() < 200;
    };

    const ThumbnailLoader::Made made = ThumbnailLoader::make(picture, 100, f.cache);
    ASSERT_EQ(made.outcome, Outcome::Made);
    EXPECT_TRUE(grey(made.image)) << made.image.pixelColor(50, 25).name().toStdString();
    const std::optional<QImage> entry = f.cache.read(picture, Flavor::Normal, longAgo);
    ASSERT_TRUE(entry.has_value());
    // The entry is checked apart from the returned image, because it is scaled to another size.
    EXPECT_TRUE(grey(*entry)) << entry->pixelColor(64, 32).name().toStdString();
    EXPECT_GE(entry->depth(), 24) << "the shared entry is in full colour";
}

TEST(ThumbnailLoader, TurnsAPictureUprightAsItsOrientationSays)
{
    Fixture f;
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        // Stores the pixels as 200 by 100 with a note to turn them by 90 degrees. Upright that is
        // 100 by 200, which fits into 128 as 64 by 128; ignoring the note would give 128 by 64.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        ASSERT_TRUE(writer.write(image));
    }
    const QString photo = f.tree.file("portrait.jpg", jpeg);
    const ThumbnailLoader::Made made = ThumbnailLoader::make(photo, 128, f.cache);
    ASSERT_EQ(made.outcome, Outcome::Made);
    EXPECT_EQ(made.image.size(), QSize(64, 128));
}

TEST(ThumbnailLoader, UsesALargerEntryOfAnotherProgramWhenTheSizeItNeedsIsMissing)
{
    Fixture f;
    const QString photo = f.tree.file("photo.png", png(600, 600, Qt::red));
    setMtime(photo, longAgo);
    // Same root, different program name: it shares the flavors' folders with the fixture's cache.
    const ThumbnailCache other(f.cache.root(), QStringLiteral("another-viewer-3"));
    QImage large(256, 256, QImage::Format_RGB32);
    large.fill(Qt::yellow);
    // The entry is yellow and the photo red, so the colour shows which of them was used. Size 100
    // calls for the normal flavor, which is missing, and the 256 pixel entry is scaled down for
    // it.
    ASSERT_TRUE(other.write(photo, Flavor::Large, large, { longAgo, -1, {} }).ok());

    const ThumbnailLoader::Made made = ThumbnailLoader::make(photo, 100, f.cache);
    ASSERT_EQ(made.outcome, Outcome::FromCache);
    EXPECT_EQ(made.image.size(), QSize(100, 100));
    EXPECT_EQ(made.image.pixelColor(50, 50), QColor(Qt::yellow));
}

TEST(ThumbnailLoader, MakesAThumbnailOfThePdfsFirstPage)
{
    Fixture f;
    const QString pdf = f.tree.path("document.pdf");
    {
        // The PDF is complete once painter and writer are gone, hence the inner scope. The painter
        // is declared second and so destroyed first, while its device still exists.
        QPdfWriter writer(QString::fromUtf8(NativePath::encode(pdf)));
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, writer.width(), writer.height() / 2), Qt::black);
        writer.newPage();
        // Fills the second page with blue, to tell it from the first.
        painter.fillRect(QRect(0, 0, writer.width(), writer.height()), Qt::blue);
    }
    setMtime(pdf, longAgo);

    const ThumbnailLoader::Made made = ThumbnailLoader::make(pdf, 256, f.cache);
    ASSERT_EQ(made.outcome, Outcome::Made);
    EXPECT_EQ(made.image.height(), 256);
    // 256 * 210 / 297 is 181 in whole numbers; two pixels either way allow for rounding of the
    // page size.
    EXPECT_NEAR(made.image.width(), 256 * 210 / 297, 2) << "A4 upright";
    // The first page: black above, white paper below.
    EXPECT_LT(qGray(made.image.pixel(made.image.width() / 2, 40)), 40);
    // Row 220 lies in the lower half, which starts at 128. This check also rules out the second
    // page: its blue has a grey value of 39, dark enough for the check above but far from 215.
    EXPECT_GT(qGray(made.image.pixel(made.image.width() / 2, 220)), 215);

    const std::optional<QImage> entry = f.cache.read(pdf, Flavor::Large, longAgo);
    // Size 256 is the upper bound of the large flavor, so the entry is there and not under normal.
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->text("Thumb::Mimetype"), "application/pdf");
}

// A thumbnail of a file that changed midway could show old contents under the new time. The
// outcome is Changed in such a case, with no image and nothing stored.
TEST(ThumbnailLoader, AFileChangedWhileItIsReadGivesNoThumbnailAndNoEntry)
{
    Fixture f;
    const QString photo = f.tree.file("photo.png", png(200, 200, Qt::red));
    setMtime(photo, longAgo);

    struct Change
    {
        const char *what;
        std::function<void()> change;
    };
    // The cases differ in what gives the change away. Touching leaves the contents alone and moves
    // the time by one second; replacing keeps path and time, so the file itself has to be
    // recognised as another one.
    const Change changes[] = {
        { "rewritten in place", [&] { f.tree.file("photo.png", png(200, 200, Qt::blue)); } },
        { "only touched", [&] { setMtime(photo, longAgo + 1); } },
        { "replaced at its path",
          [&] {
              const QString fresh = f.tree.file("fresh.png", png(200, 200, Qt::blue));
              // Gives the replacement the same time as the original, so comparing times would find
              // no difference.
              setMtime(fresh, longAgo);
              ::rename(NativePath::encode(fresh).constData(), NativePath::encode(photo).constData());
          } },
    };
    for (const Change &c : changes) {
        // Undoes the change of the previous case. The time is set after writing, since writing
        // moves it.
        f.tree.file("photo.png", png(200, 200, Qt::red));
        setMtime(photo, longAgo);
        // The change is passed into make and runs in the course of the call.
        const ThumbnailLoader::Made made = ThumbnailLoader::make(photo, 128, f.cache, c.change);
        EXPECT_EQ(made.outcome, Outcome::Changed) << c.what;
        EXPECT_TRUE(made.image.isNull()) << c.what;
        for (Flavor flavor : { Flavor::Normal, Flavor::Large })
            EXPECT_FALSE(exists(f.cache.entryPath(photo, flavor))) << c.what;
        // A change is no failure: a record here would keep the file from being tried again.
        EXPECT_FALSE(exists(f.cache.failurePath(photo))) << c.what;
    }
}

TEST(ThumbnailLoader, KnowsWhatItCannotThumbnail)
{
    Fixture f;
    const QString text = f.tree.file("notes.txt", "just some words\n");
    // The first 60 bytes include the PNG signature, 8 bytes, and the header chunk, 25 bytes. The
    // file is recognised as a picture but cannot be decoded to its end.
    const QString broken = f.tree.file("broken.png", png(50, 50).left(60));
    // A folder with the name of a picture shows that the name alone does not decide.
    const QString folder = f.tree.folder("folder.png");
    // A good picture, refused for its place: thumbnails of the cache's own files would add entries
    // to the folder being shown.
    const QString inCache = f.tree.file("cache/thumbnails/normal/0123.png", png(20, 20));
    for (const QString &path : { text, broken, inCache })
        setMtime(path, longAgo);

    EXPECT_EQ(ThumbnailLoader::make(text, 128, f.cache).outcome, Outcome::Unsupported);
    EXPECT_EQ(ThumbnailLoader::make(folder, 128, f.cache).outcome, Outcome::Unsupported);
    EXPECT_EQ(ThumbnailLoader::make(inCache, 128, f.cache).outcome, Outcome::Unsupported);
    EXPECT_EQ(ThumbnailLoader::make(f.tree.path("missing.png"), 128, f.cache).outcome, Outcome::Unreadable);
    // Being unsupported is not recorded, in contrast to the damaged picture below.
    EXPECT_FALSE(exists(f.cache.failurePath(text)));

    // A damaged picture is recorded as a failure, and not decoded again while it is unchanged.
    EXPECT_EQ(ThumbnailLoader::make(broken, 128, f.cache).outcome, Outcome::Failed);
    EXPECT_TRUE(f.cache.hasFailed(broken, longAgo));
    EXPECT_EQ(modeOf(f.cache.failurePath(broken)), 0600u);
    EXPECT_EQ(modeOf(f.tree.path("cache/thumbnails/fail/vennadel-test")), 0700u);
    f.tree.file("broken.png", png(50, 50));
    // The failure was recorded for the earlier time, so the new one makes it void and the mended
    // file is tried again.
    setMtime(broken, longAgo + 5);
    EXPECT_EQ(ThumbnailLoader::make(broken, 128, f.cache).outcome, Outcome::Made) << "mended";
}

// Entries record whole seconds. If a file were written again within the second of its thumbnail,
// the time would still match and the old picture would pass for valid.
TEST(ThumbnailLoader, AYoungFileIsThumbnailedButNotCached)
{
    Fixture f;
    // The time is left as it is, which makes the file a moment old.
    const QString photo = f.tree.file("photo.png", png(64, 64));
    EXPECT_EQ(ThumbnailLoader::make(photo, 128, f.cache).outcome, Outcome::Made);
    EXPECT_FALSE(exists(f.cache.entryPath(photo, Flavor::Normal)));
}

TEST(ThumbnailLoader, AnnouncesThumbnailsOnTheMainThreadAndKeepsThemInMemory)
{
    Fixture f;
    const QString a = f.tree.file("a.png", png(300, 300, Qt::red));
    const QString b = f.tree.file("b.png", png(300, 150, Qt::green));
    const QString text = f.tree.file("c.txt", "words");
    ThumbnailLoader loader(nullptr, f.cache);
    QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);
    QSignalSpy unavailable(&loader, &ThumbnailLoader::thumbnailUnavailable);

    // The arguments after the paths are the size, 120, and the generation, 1.
    loader.request({ a, b, text }, 120, 1);
    // Waits with a running event loop, which the workers' results need to be announced on this
    // thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.pending() == 0; }));
    ASSERT_EQ(ready.count(), 2);
    QSet<QString> paths;
    for (const QList<QVariant> &signal : ready) {
        paths.insert(signal.at(0).toString());
        EXPECT_EQ(signal.at(1).toInt(), 120);
    }
    // Compared as a set, since several workers may finish in any order.
    EXPECT_EQ(paths, (QSet<QString> { a, b }));
    ASSERT_EQ(unavailable.count(), 1);
    EXPECT_EQ(unavailable.first().at(0).toString(), text);
    EXPECT_EQ(loader.cached(b, 120).size(), QSize(120, 60));
    // The memory is kept by path and size: the picture held at 120 is not scaled down to answer
    // for 60.
    EXPECT_TRUE(loader.cached(b, 60).isNull()) << "another size";

    // Asking again for what is in memory does no work.
    loader.request({ a, b }, 120, 1);
    // Checked without running the event loop, so nothing may have been queued even for a moment.
    EXPECT_EQ(loader.pending(), 0);
}

TEST(ThumbnailLoader, ANewerGenerationDropsTheOlderRequests)
{
    Fixture f;
    QStringList older;
    for (int i = 0; i < 30; ++i)
        older.append(f.tree.file(QStringLiteral("old-%1.png").arg(i), png(400, 400)));
    const QString newer = f.tree.file("new.png", png(50, 50));
    ThumbnailLoader loader(nullptr, f.cache);
    // Two at a time, so that what was made before the newer generation came is what those two could begin,
    // however many threads the machine has and however slowly this thread runs.
    loader.setMaxWorkers(2);
    QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);

    loader.request(older, 128, 5);
    // The last of the older files is asked for again under the new generation, so it must survive
    // when the rest is dropped.
    loader.request({ newer, older.last() }, 128, 6);
    loader.request(older, 128, 4); // stale: ignored
    EXPECT_EQ(loader.generation(), 6u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.pending() == 0; }));

    QSet<QString> announced;
    for (const QList<QVariant> &signal : ready)
        announced.insert(signal.at(0).toString());
    // An older file already being made may still be finished, but is not announced.
    EXPECT_EQ(announced, (QSet<QString> { newer, older.last() }));
    // Most of the older requests were dropped before they were made.
    int made = 0;
    for (const QString &path : older)
        made += loader.cached(path, 128).isNull() ? 0 : 1;
    // The two workers' first items and the file asked for again make about three of thirty; ten
    // leaves room for a slow machine.
    EXPECT_LT(made, 10);
}

TEST(ThumbnailLoader, MakesTheLatestAskedItemsFirstInTheirOrder)
{
    Fixture f;
    QStringList earlier;
    for (int i = 0; i < 8; ++i)
        earlier.append(f.tree.file(QStringLiteral("e-%1.png").arg(i), png(500, 500)));
    const QString first = f.tree.file("first.png", png(30, 30));
    const QString second = f.tree.file("second.png", png(30, 30));
    ThumbnailLoader loader(nullptr, f.cache);
    // With a single worker, the order of the announcements is the order in which the items were
    // made.
    loader.setMaxWorkers(1);
    QStringList announced;
    QObject::connect(&loader, &ThumbnailLoader::thumbnailReady,
                     [&](const QString &path, int, const QImage &) { announced.append(path); });

    // Scrolled on within the same listing: the rows now visible come before those that were.
    loader.request(earlier, 128, 1);
    // The generation is the same, so the earlier items are kept and merely moved back. One of them
    // is asked for again and has to move forward.
    loader.request({ second, first, earlier.last() }, 128, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader.pending() == 0; }));
    // Eight earlier files and two new ones; the one asked for twice is announced once.
    ASSERT_EQ(announced.size(), 10);
    const qsizetype secondAt = announced.indexOf(second);
    EXPECT_LE(secondAt, 2) << "at most the ones being made before it";
    // The order is that of the request, second before first, which neither the names nor the order
    // of creation would give.
    EXPECT_EQ(announced.indexOf(first), secondAt + 1);
    EXPECT_EQ(announced.indexOf(earlier.last()), secondAt + 2);
}

TEST(ThumbnailLoader, NamesTheTypesWorthAskingFor)
{
    // An image/ prefix is not enough, as the last case shows, and PDF counts although it has none.
    const std::pair<const char *, bool> cases[] = {
        { "image/png", true },        { "image/jpeg", true },      { "image/svg+xml", true },
        { "image/x-portable-pixmap", true }, { "application/pdf", true }, { "text/plain", false },
        { "inode/directory", false }, { "application/zip", false }, { "image/x-no-such-format", false },
    };
    for (const auto &[type, worth] : cases)
        EXPECT_EQ(ThumbnailLoader::canThumbnail(type), worth) << type;
    // An alias is known by its real name.
    EXPECT_TRUE(ThumbnailLoader::canThumbnail("image/pjpeg"));
}

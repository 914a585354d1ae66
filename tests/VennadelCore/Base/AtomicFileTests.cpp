#include "Base/AtomicFile.h"

#include "Base/NativePath.h"
#include "Base/ProcessTag.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using VennadelTest::TempTree;

namespace {

// The tag of a process that is gone: this one's, with another start time.
QString goneTag()
{
    QString tag = ProcessTag::current();
    tag.replace(tag.size() - 16, 16, QStringLiteral("00000000000000ff"));
    return tag;
}

void setModified(const QString &path, time_t when)
{
    const struct timespec times[2] = { { when, 0 }, { when, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, NativePath::encode(path).constData(), times, 0), 0);
}

} // namespace

TEST(AtomicFile, TemporariesOfASaveCutShortAreRemovedWhenTheirWriterIsGone)
{
    TempTree tree;
    const QString random = QStringLiteral("0123abcd");
    const QString old32(32, u'a');
    struct Case
    {
        QString name;
        bool modifiedBeforeBoot;
        bool removed;
    };
    const Case cases[] = {
        { "config.json.tmp-" + goneTag() + random, false, true }, // its writer was killed
        { "windows.json.tmp-" + ProcessTag::current() + random, false, false }, // its writer runs: this process
        { "favorites.json.tmp-" + old32, true, true }, // the untagged form, left before this boot
        { "history.json.tmp-" + old32, false, false }, // the untagged form, of this boot: its writer may run
        { "notes.tmp-mine", true, false }, // no temporary of ours
        { ".tmp-" + goneTag() + random, true, false }, // no target before it
        { "config.json", true, false },
    };
    for (const Case &c : cases) {
        const QString path = tree.file(c.name, "x");
        if (c.modifiedBeforeBoot)
            setModified(path, 1000000000);
    }
    tree.folder("Mounts.tmp-" + goneTag() + random); // a folder is never a temporary of a save
    const Result<QStringList> removed = AtomicFile::removeAbandoned(NativePath::encode(tree.root()));
    ASSERT_TRUE(removed) << removed.error().text().toStdString();
    QStringList expected;
    for (const Case &c : cases) {
        EXPECT_EQ(tree.exists(c.name), !c.removed) << c.name.toStdString();
        if (c.removed)
            expected.append(tree.path(c.name));
    }
    EXPECT_TRUE(tree.exists("Mounts.tmp-" + goneTag() + random));
    QStringList got = *removed;
    got.sort();
    expected.sort();
    EXPECT_EQ(got, expected);

    // What replace() leaves while it writes carries this process's tag: not removed while this process runs.
    const QByteArray target = NativePath::encode(tree.path("saved.json"));
    ASSERT_TRUE(AtomicFile::replace(target, "{}", tree.path("saved.json"), {}).ok());
    EXPECT_EQ(tree.read("saved.json"), "{}");
}

/*
 * Checks how permissions, ownership, times and flags are summarised and changed, first as plain
 * computation on values and then on real files. The file tests fill an AttributeChange with just
 * the fields to alter, pass it to AttributeEditor::apply with a list of paths, and read modes and
 * attributes back. The returned failures do not tell the whole story, since a stopped run also
 * returns an empty list, so the disk is checked as well. Tests that need root or a settable
 * immutable flag skip themselves where they cannot run.
 */
#include "Tools/AttributeEditor.h"
#include "Tools/AttributeSummary.h"

#include "Base/NativePath.h"
#include "Support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <stop_token>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using VennadelTest::TempTree;

namespace {

// The path must exist and be readable, because the result is dereferenced directly.
FileAttributes attributes(const QString &path)
{
    return *FileAttributes::read(path);
}

// Uses lstat, so a link yields its own mode and not its target's. The mask 07777 drops the file
// type and keeps the nine access bits plus set-user-ID, set-group-ID and sticky.
mode_t modeOf(const QString &path)
{
    struct stat info;
    ::lstat(NativePath::encode(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(AttributeSummary, StatesOwnerAndGroup)
{
    FileAttributes a, b, c;
    // Owner write is set in 0644 twice but not in 0444, which gives Mixed; owner read is set in
    // all three, which gives On. With no files at all the state is Off.
    a.permissions = 0644, b.permissions = 0644, c.permissions = 0444;
    a.owner = 501, b.owner = 0, c.owner = 0;
    EXPECT_EQ(AttributeSummary({}).state(PermissionBit::OwnerWrite), AttributeState::Off);
    EXPECT_EQ(AttributeSummary({ a, b, c }).state(PermissionBit::OwnerWrite), AttributeState::Mixed);
    EXPECT_EQ(AttributeSummary({ a, b, c }).state(PermissionBit::OwnerRead), AttributeState::On);
    EXPECT_FALSE(AttributeSummary({ a, b }).owner());
    // Owner 0 is root and a real answer, so it must stay distinct from the missing value given for
    // differing owners or for no files.
    EXPECT_EQ(AttributeSummary({ b, c }).owner(), 0u);
    EXPECT_FALSE(AttributeSummary({}).group());
    a.flags = flagMask(FileFlag::NoDump);
    EXPECT_EQ(AttributeSummary({ a, b }).state(FileFlag::NoDump), AttributeState::Mixed);
}

TEST(AttributeChange, AppliesOnlyTheGivenBits)
{
    AttributeChange change;
    EXPECT_TRUE(change.isEmpty());
    change.permissions = { { PermissionBit::OthersRead, false }, { PermissionBit::SetUID, true } };
    EXPECT_FALSE(change.isEmpty());
    // Worked through: 0644 without others-read (04) is 0640, and adding set-user-ID (04000) gives
    // 04640. Group read is not named in the change and stays.
    EXPECT_EQ(change.permissionsFrom(0644), 04640);
    change.flags = { { FileFlag::NoDump, true } };
    // 0x8000 stands for a bit the change does not mention: it is carried over, and no-dump adds
    // 0x1.
    EXPECT_EQ(change.flagsFrom(0x8000), 0x8001u);
    // The editor's mask is not the kernel's: no-dump is 0x1 here, while FS_NODUMP_FL is 0x40.
    // Converting there and back must lose neither flag.
    EXPECT_EQ(linuxFromFlags(flagsFromLinux(FS_IMMUTABLE_FL | FS_NODUMP_FL)), uint32_t(FS_IMMUTABLE_FL | FS_NODUMP_FL));
    EXPECT_FALSE(isFlagAvailable(FileFlag::Hidden));
}

TEST(AttributeEditor, TimesOwnerAndSetUidAfterChown)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give files away";
    TempTree tree;
    const QString file = tree.file("f");
    ::chmod(NativePath::encode(file).constData(), 04755);
    const FileAttributes before = attributes(file);
    AttributeChange change;
    change.owner = 12345;
    // The small second number checks that the part below one second is stored too and not rounded
    // away.
    change.modified = FileAttributes::Time { 1000000000, 500 };
    EXPECT_TRUE(AttributeEditor::apply(change, { file }, false).isEmpty());
    const FileAttributes after = attributes(file);
    EXPECT_EQ(after.owner, 12345u);
    // Only the owner and the modification time were given, so the group and the access time must
    // come out as they were.
    EXPECT_EQ(after.group, before.group);
    EXPECT_EQ(after.modified, (FileAttributes::Time { 1000000000, 500 }));
    EXPECT_EQ(after.accessed, before.accessed);
    EXPECT_EQ(after.permissions, 04755); // Linux cleared set-user-ID on chown; it is put back
}

TEST(AttributeEditor, SymbolicLinksAreNeverFollowed)
{
    TempTree tree;
    const QString target = tree.file("target");
    ::chmod(NativePath::encode(target).constData(), 0600);
    const QString link = tree.symlink("link", target);
    AttributeChange change;
    change.permissions = { { PermissionBit::OthersRead, true } };
    change.modified = FileAttributes::Time { 1234, 0 };
    // Linux cannot change the mode of a link itself, yet no failure is reported: the permission
    // part is passed over while the time is set on the link. Had the link been followed, the
    // target would have become 0604 and taken the time 1234.
    EXPECT_TRUE(AttributeEditor::apply(change, { link }, false).isEmpty());
    EXPECT_EQ(modeOf(target), 0600u);
    EXPECT_EQ(attributes(link).modified.seconds, 1234);
    EXPECT_NE(attributes(target).modified.seconds, 1234);
}

TEST(AttributeEditor, RecursiveWalkAndFailures)
{
    TempTree tree;
    const QString folder = tree.folder("d");
    tree.file("d/.hidden");
    tree.file("d/sub/x");
    const QString outside = tree.file("outside");
    ::chmod(NativePath::encode(outside).constData(), 0600);
    // The link points back to the root of the tree, so entering it would lead to "outside",
    // turning its 0600 into 0620, and into the same folders again.
    tree.symlink("d/sub/out", tree.root()); // a link inside: changed as an item, not entered
    const QString topLink = tree.symlink("toplink", folder);
    AttributeChange change;
    change.permissions = { { PermissionBit::GroupWrite, true } };
    EXPECT_TRUE(AttributeEditor::apply(change, { topLink }, true).isEmpty());
    EXPECT_FALSE(modeOf(tree.path("d/sub/x")) & 020); // the top link's folder is not entered
    // The missing path gives one failure and does not keep the folder beside it from being
    // changed, as the loop below confirms.
    EXPECT_TRUE(AttributeEditor::apply(change, { folder, tree.path("gone") }, true).size() == 1);
    for (const char *path : { "d", "d/.hidden", "d/sub", "d/sub/x" })
        EXPECT_TRUE(modeOf(tree.path(path)) & 020) << path;
    EXPECT_EQ(modeOf(outside), 0600u);
    // With the missing path first, its failure carries that very path and the system's own text
    // for ENOENT.
    const auto failures = AttributeEditor::apply(change, { tree.path("gone"), folder }, false);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].path, tree.path("gone"));
    EXPECT_EQ(failures[0].message, QString::fromLocal8Bit(strerror(ENOENT)));
    AttributeChange created;
    created.created = FileAttributes::Time { 1, 0 };
    // A creation time cannot be set on Linux; asking for it is reported and not silently ignored.
    EXPECT_EQ(AttributeEditor::apply(created, { outside }, false).size(), 1);
    std::stop_source stopped;
    stopped.request_stop();
    AttributeChange others;
    // A bit that no earlier call has set is needed here: group write is already on, so it could
    // not show whether the stopped run touched anything.
    others.permissions = { { PermissionBit::OthersWrite, true } };
    EXPECT_EQ(AttributeEditor::apply(others, { folder }, true, stopped.get_token()).size(), 0);
    for (const char *path : { "d", "d/.hidden", "d/sub", "d/sub/x" })
        EXPECT_FALSE(modeOf(tree.path(path)) & 02) << path; // stopped before the first item
}

TEST(AttributeEditor, NamesThatAreNotUtf8ReachTheirOwnItem)
{
    // Each name is created beside the item a lossy conversion of it would reach; only the named one changes.
    const std::pair<QByteArray, QByteArray> cases[] = {
        { "caf\xE9", "caf\xEF\xBF\xBD" }, // a Latin-1 byte beside U+FFFD's UTF-8
        { "\xFF\xFE", "??" },
        { "d\xC3(", "d\xEF\xBF\xBD(" },
    };
    // The first pass hands over the names directly; the second gives only the folder, so the walk
    // has to read the names from disk and carry their bytes through unchanged. A new tree for each
    // pass starts the modes at 0600 again.
    for (const bool recursive : { false, true }) {
        TempTree tree;
        const QString folder = tree.folder("f");
        for (const auto &[name, lossy] : cases) {
            tree.file(QStringLiteral("f/") + NativePath::decode(lossy));
            const QString path = tree.file(QStringLiteral("f/") + NativePath::decode(name));
            ASSERT_EQ(::chmod(NativePath::encode(path).constData(), 0600), 0);
            ::chmod(NativePath::encode(tree.path(QStringLiteral("f/") + NativePath::decode(lossy))).constData(), 0600);
        }
        AttributeChange change;
        change.permissions = { { PermissionBit::GroupRead, true } };
        change.modified = FileAttributes::Time { 1000000000, 0 };
        QStringList paths;
        for (const auto &[name, lossy] : cases)
            paths << tree.path(QStringLiteral("f/") + NativePath::decode(name));
        const auto failures = AttributeEditor::apply(change, recursive ? QStringList { folder } : paths, recursive);
        EXPECT_TRUE(failures.isEmpty()) << (failures.isEmpty() ? "" : failures[0].path.toStdString());
        for (const auto &[name, lossy] : cases) {
            const QString path = tree.path(QStringLiteral("f/") + NativePath::decode(name));
            EXPECT_EQ(modeOf(path), 0640u) << name.toStdString();
            EXPECT_EQ(attributes(path).modified.seconds, 1000000000) << name.toStdString();
            // The recursive pass covers the whole folder, so the neighbours rightly change too,
            // from 0600 to 0640. In the direct pass they must keep 0600, otherwise a converted
            // name has hit the wrong file.
            EXPECT_EQ(modeOf(tree.path(QStringLiteral("f/") + NativePath::decode(lossy))), recursive ? 0640u : 0600u)
                << lossy.toStdString();
        }
    }
}

TEST(AttributeEditor, FlagsAreNeverAskedOfSpecialFiles)
{
    // A flag change reaches a FIFO (or a device) only as a failure line: it is never opened, so no ioctl goes to
    // a driver and nothing blocks.
    TempTree tree;
    const QString fifo = tree.path("pipe");
    ASSERT_EQ(::mkfifo(NativePath::encode(fifo).constData(), 0600), 0);
    AttributeChange change;
    change.flags = { { FileFlag::NoDump, true } };
    change.permissions = { { PermissionBit::GroupRead, true } };
    // The pipe has no writer, so an ordinary blocking open for reading would make this call hang
    // instead of fail.
    const auto failures = AttributeEditor::apply(change, { fifo }, false);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].message, QString::fromLocal8Bit(strerror(EOPNOTSUPP)));
    EXPECT_EQ(modeOf(fifo), 0640u); // everything else still applies
    // Reading reports the flags as unavailable, which is different from reporting them all as off.
    EXPECT_FALSE(attributes(fifo).flagsAvailable);
}

TEST(AttributeEditor, ImmutableIsClearedLastAfterTheFailedChmod)
{
    TempTree tree;
    const QString file = tree.file("f");
    // The flag is set through the ioctl directly, so the preparation does not rely on the editor
    // under test. Whether it can be set depends on the file system and on privileges, so the test
    // simply tries.
    const int fd = ::open(NativePath::encode(file).constData(), O_RDONLY);
    int flags = 0;
    const bool supported = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // FS_IOC_SETFLAGS replaces the whole set, so the flags just read are kept and the new one is
    // added.
    int locked = flags | FS_IMMUTABLE_FL;
    const bool settable = supported && ::ioctl(fd, FS_IOC_SETFLAGS, &locked) == 0;
    ::close(fd);
    if (!settable)
        GTEST_SKIP() << "the file system or the process can't set the immutable flag";
    EXPECT_EQ(attributes(file).flags & flagMask(FileFlag::SystemImmutable), flagMask(FileFlag::SystemImmutable));
    AttributeChange change;
    change.permissions = { { PermissionBit::OthersWrite, true } };
    change.flags = { { FileFlag::SystemImmutable, false } };
    // The chmod meets a file that is still immutable and fails with EPERM; only then is the flag
    // cleared. In the reverse order the chmod would succeed and there would be no failure. The
    // clearing must work despite the failure, also because an immutable file cannot be deleted
    // with the tree.
    const auto failures = AttributeEditor::apply(change, { file }, false);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].message, QString::fromLocal8Bit(strerror(EPERM)));
    EXPECT_EQ(attributes(file).flags & flagMask(FileFlag::SystemImmutable), 0u);
}

TEST(AttributeEditor, FolderSwappedForALinkDuringTheWalkIsNotFollowed)
{
    // Someone who can write inside the tree replaces a folder by a link to a folder outside it while the walk
    // runs. The walk reports each item just before it changes it; the test swaps there, just before d/a/sub,
    // after d/a was changed and listed.
    struct Case
    {
        const char *name;
        const char *swapped; // renamed to "moved" and replaced by a link to its outside twin
        const char *twin;
        bool entered; // the swapped folder was already entered (the link is then never reached)
    };
    const Case cases[] = { { "the folder being walked", "d/a", "outside", true },
                           { "the next folder to walk", "d/a/sub", "outside/sub", false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        tree.file("d/a/sub/x");
        tree.file("outside/sub/x");
        // All three start at 0700, so a group-write change that strayed outside would show as
        // 0720.
        const char *outside[] = { "outside", "outside/sub", "outside/sub/x" };
        for (const char *path : outside)
            ::chmod(NativePath::encode(tree.path(path)).constData(), 0700);
        int polls = 0;
        // Called by the walk before each item. The swap happens exactly once, at the third call;
        // the count may go on, since in the first case d/a/sub/x still follows.
        auto swap = [&](const QString &) {
            if (++polls == 3) { // before d, d/a, then d/a/sub
                const QByteArray from = NativePath::encode(tree.path(c.swapped));
                EXPECT_EQ(::rename(from.constData(), NativePath::encode(tree.path("moved")).constData()), 0);
                EXPECT_EQ(::symlink(NativePath::encode(tree.path(c.twin)).constData(), from.constData()), 0);
            }
        };
        AttributeChange change;
        change.permissions = { { PermissionBit::GroupWrite, true } };
        change.modified = FileAttributes::Time { 1234, 0 };
        // The empty stop token never asks for a stop. The swap is not a failure in either case, so
        // the list must be empty.
        EXPECT_EQ(AttributeEditor::apply(change, { tree.path("d") }, true, {}, swap),
                  QList<AttributeEditor::Failure> {});
        EXPECT_GE(polls, 3);
        for (const char *path : outside) {
            EXPECT_EQ(modeOf(tree.path(path)), 0700u) << path;
            EXPECT_NE(attributes(tree.path(path)).modified.seconds, 1234) << path;
        }
        if (c.entered) {
            // The folder that was entered is still changed wherever it went; the link in its place is not.
            EXPECT_TRUE(modeOf(tree.path("moved/sub")) & 020);
            EXPECT_TRUE(modeOf(tree.path("moved/sub/x")) & 020);
            // d/a was dealt with at the second call, before the swap, so the link now at that path
            // was never an item of the walk and keeps its own time.
            EXPECT_NE(attributes(tree.path(c.swapped)).modified.seconds, 1234);
        } else {
            // The link reached in the folder's place is changed as an item and not entered.
            EXPECT_EQ(attributes(tree.path(c.swapped)).modified.seconds, 1234);
            // The real folder left the tree before the walk entered it, so the x inside it stays
            // unchanged at its new place.
            EXPECT_FALSE(modeOf(tree.path("moved/x")) & 020);
        }
    }
}

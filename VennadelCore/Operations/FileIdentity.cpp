/*
 * Asks statx about the item itself, not a link's target, and turns any failure into the invalid
 * identity.
 */
#include "Operations/FileIdentity.h"

#include "Base/NativePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

FileIdentity FileIdentity::of(const QString &path)
{
    struct statx st;
    if (::statx(AT_FDCWD, NativePath::encode(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &st) != 0)
        return {};
    FileIdentity identity;
    identity.device = makedev(st.stx_dev_major, st.stx_dev_minor);
    identity.inode = st.stx_ino;
    // The mask tells which fields were filled in; without a birth time born stays 0, and the
    // comparison then rests on device and inode.
    if (st.stx_mask & STATX_BTIME)
        identity.born = qint64(st.stx_btime.tv_sec) * 1'000'000'000 + st.stx_btime.tv_nsec;
    return identity;
}

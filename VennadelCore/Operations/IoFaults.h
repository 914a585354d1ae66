#pragma once

#include <QByteArray>

#include <functional>

// A seam for faults that a test machine cannot produce on demand (a full disk, a file that root cannot read, a
// server that went away). The engine asks `check` before each of these calls; an installed injector answers an
// errno value to fail the call with, or 0 to let it run. Nothing is installed in the application.
class IoFaults
{
public:
    enum class Call {
        OpenSource, // opening a file to copy or compare it
        CopyData, // writing a chunk of a copy
        CreateTarget, // creating a file, folder or link of a copy
        ListFolder, // listing a folder for a deletion
        Remove, // unlinking a file or removing a folder
        Rename, // renaming or moving an item
        ChangeOwner, // giving a copy the owner and group of its original
        VerifyRead, // reading a file and its copy to compare them
        Flush, // writing a copied file or folder through to the disk
        ReadMountTable, // reading the table of mounted file systems (a fault leaves it empty)
        KernelCopy, // one copy_file_range call of a copy (EXDEV, EOPNOTSUPP: the kernel does not copy there)
        KernelCopyLimit, // not an errno: a positive answer caps the bytes one copy_file_range call moves
    };
    using Injector = std::function<int(Call call, const QByteArray &path)>;

    static void install(Injector injector);
    static void reset() { install({}); }
    // The errno to fail with, or 0.
    static int check(Call call, const QByteArray &path);
};
